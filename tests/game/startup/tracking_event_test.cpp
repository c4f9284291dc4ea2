/*
 * Checks the exact event names sent to the analytics and attribution services, when events are
 * dropped, and how the log file is written and bounded. The tests on the booted game read the
 * service log through Logged, which hands over the lines added since the previous call. The last
 * test uses a ServiceLog of its own on a temporary folder.
 */
#include "game/startup/tracking_event.h"

#include "support/boot_test.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

using testing::ElementsAre;
using TrackingEventTest = BootTest;

TEST_F(TrackingEventTest, ModeReportsHaveTheirExactNames) {
    Boot();
    using T = TrackingEvent;
    // The order matters, because the mode started last is remembered: starting 2 again reports a
    // replay, and 7 after 1 a start. Passing true reports a replay of 1 even though 2 came before
    // it. A level of -1 leaves the level out, whereas 0 is a real level and gives lv_0.
    const std::pair<std::function<void()>, Lines> cases[] = {
        {[] { T::LogStartMiniGame(2); }, {"start_game_2"}},
        {[] { T::LogStartMiniGame(2); }, {"replay_game_2"}},
        {[] { GameManager::Instance->BackToMenu(), T::LogStartMiniGame(1, true); }, {"replay_game_1"}},
        {[] { T::LogStartMiniGame(7); }, {"start_game_7"}},
        {[] { T::LogStartMiniGame(5, false, 2); }, {"start_game_5", "start_game_5_level_2"}},
        {[] { T::LogStartMiniGame(5, true, 0); }, {"replay_game_5", "replay_game_5_level_0"}},
        {[] { T::LogFailMiniGame(1, -1, 4); }, {"fail_game_1_cp_4"}},
        {[] { T::LogFailMiniGame(1, 0, 4); }, {"fail_game_1_cp_4", "fail_game_1_lv_0_cp_4"}},
        {[] { T::LogCompleteMiniGame(3, -1); }, {"complete_game_3"}},
        {[] { T::LogCompleteMiniGame(3, 2); }, {"complete_game_3", "complete_game_3_lv_2"}},
        {[] { T::LogCompleteMiniGame(4, 0, "Hunter"); }, {"complete_game_4_lv_0_Hunter"}},
        {[] { T::LogCheckPoint(1, -1, 6); }, {"obtain_game_1_cp_6"}},
        {[] { T::LogCheckPoint(1, 2, 6); }, {"obtain_game_1_lv_2_cp_6"}},
        {[] { T::LogItemReward("rw_item_in_map_", "Speed Coil"); }, {"rw_item_in_map_speed coil"}},
    };
    // Empties the log of what the boot wrote, so the first case sees only its own events.
    Logged();
    // Taken by copy, since the prefix is inserted into the names while the table is const.
    for (auto [report, names] : cases) {
        report();
        for (std::string& name : names) name.insert(0, "analytics ");
        EXPECT_EQ(Logged("^analytics"), names);
    }
}

TEST_F(TrackingEventTest, EachServiceDropsEventsWhileItIsDown) {
    m_local.analytics.available = false;
    Play("wait 1");
    TrackingEvent::LogAnalytics("lost");
    TrackingEvent::LogAttribution("sent", {{"game", 3}});
    m_local.attribution.stopped = true;
    TrackingEvent::LogAttribution("lost");
    EXPECT_THAT(Logged(), ElementsAre("attribution sent game=3"));
    EXPECT_FALSE(*InitGame::config_loaded);
}

TEST_F(TrackingEventTest, EngagementIsReportedEveryFiveMinutesEvenWithAdsOff) {
    // 720 seconds are twelve minutes, enough for the marks at 5 and 10 but not for one at 15.
    Play("device remote on_off_ads 0\nwait 720");
    EXPECT_THAT(Logged("engage|^ad "),
                ElementsAre("analytics user_engage_duration_5m", "analytics user_engage_duration_10m"));
}

TEST(ServiceLog, WritesAJsonLineAnEventAndStaysWithinItsSize) {
    const TempFolder temp;
    const DataFolder folder(temp.path);
    ServiceLog log(folder, false);
    log.Record("analytics", "a \"b\"", {{"game", 3}, {"value", 0.5}});
    EXPECT_EQ(temp.Read("events.jsonl"),
              R"({"service":"analytics","name":"a \"b\"","parameters":{"game":3,"value":0.5}})"
              "\n");

    // Comes to about 2 MB in all. The last byte is not valid UTF-8, so the writer must also cope
    // with text that JSON cannot hold as it stands.
    for (int i = 0; i < 500; ++i) log.Record("analytics", std::string(4000, 'a') + "\xff");
    size_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(temp.path)) bytes += file.file_size();
    EXPECT_LE(bytes, 2 * ServiceLog::kMaxFileBytes);
}

}  // namespace
}  // namespace kv
