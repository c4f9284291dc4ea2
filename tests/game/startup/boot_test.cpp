/*
 * Boots the whole game against simulated device services and checks what the player, the save and
 * the service log see. Play feeds script lines to the running game and Boot runs it to the home
 * screen; tests that need their own data folder or locale build a separate Driver. The startup
 * steps depend on one another: consent comes before the game clock moves, remote values replace
 * stored ones, and only then do ads and store prompts follow.
 */
#include "support/boot_test.h"

#include "engine/audio/audio_device.h"
#include "engine/ui/graphics.h"
#include "game/foundation/pref_data.h"
#include "game/startup/consent.h"
#include "game/startup/remote_mirror.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(BootTest, AFirstStartWaitsOutTheWindowWithNoAdAndThenShowsTheBanner) {
    // The loading window closes at about 11 seconds: the game is still in Boot at 10.9 and home by
    // 11.3.
    Play("wait 10.9");
    EXPECT_TRUE(Shows("Loading..."));
    EXPECT_GT(InitGame::Instance->process->Fill(), 0.98f);
    EXPECT_EQ(Scenes::CurrentName(), "Boot");

    Play("wait 0.4");
    EXPECT_FALSE(Shows("Loading..."));
    EXPECT_EQ(Scenes::CurrentName(), "MainMenu");
    EXPECT_THAT(Logged("^(ad|store) "), IsEmpty());

    Play("wait 2");
    EXPECT_THAT(Logged("^ad "), ElementsAre("ad banner"));
    EXPECT_EQ(m_local.ads.Visible(AdFormat::Banner)->bannerSize, BannerSize::Adaptive);
    EXPECT_EQ(m_game.saved.GetInt("count_open_app"), 1);
}

TEST_F(BootTest, ALaterStartShowsTheAppOpenAdAndIsHomeAfterFourSeconds) {
    Boot();
    // With consent set to manual, a form asked for again would freeze this second start. Reaching
    // home in four seconds shows that the first answer was kept.
    Play("device consent manual\nrestart\nlog");
    Boot();
    EXPECT_NEAR(Time::Now(), 4, 0.2);
    EXPECT_EQ(m_game.saved.GetInt("count_open_app"), 2);
    Play("wait 5");
    EXPECT_THAT(Logged("^ad |aoa"), ElementsAre("ad app_open", "analytics ads_aoa_show_success", "ad banner"));
}

TEST_F(BootTest, OfflineItBootsOnStoredValuesAndCatchesUpWhenTheConnectionComes) {
    // A stored count of 5 makes this a later start, yet without a connection it takes the full 11
    // seconds instead of 4. The capping time of 77 differs from the served 10, so the checks can
    // tell which source was used.
    Play("set count_open_app int 5\nset on_off_no_internet int 0\nset inter_capping_time int 77\ndevice offline");
    Boot();
    EXPECT_NEAR(Time::Now(), 11, 0.2);
    Play("wait 5");
    EXPECT_TRUE(*CMPManager::Initialized);
    EXPECT_EQ(PrefData::inter_capping_time.Get(), 77);
    EXPECT_THAT(Logged("^(ad|analytics) "), IsEmpty());

    Play("device online\nwait 1.5");
    EXPECT_EQ(PrefData::inter_capping_time.Get(), 10);
    EXPECT_THAT(Logged("^analytics"),
                ElementsAre("analytics ads_inters_load_success", "analytics ads_rewarded_load_success"));
}

TEST_F(BootTest, ASaveFullOfNonsenseStillReachesHomeAndIsLeftAsItWas) {
    // Mixes wrong types, out-of-range indexes and malformed lists. Each must be tolerated when
    // read and not overwritten by a repaired value. A start normally adds one to count_open_app,
    // so at INT32_MAX it has to stay put rather than overflow.
    const StoredValues nonsense = {{"user_money", "lots"},
                                   {"user_bonus_money", INFINITY},
                                   {"user_rebirth", INT32_MIN},
                                   {"user_cur_skin", 999},
                                   {"user_cur_brainrot_skin", -3},
                                   {"user_cur_glove", 999},
                                   {"language_index", 99},
                                   {"setting_sensitivity", "fast"},
                                   {"user_brainrot_skin_list", "?"},
                                   {"user_had_brainrot_collection", ":;_;9999:-1_"},
                                   {"user_last_time", "0/0/0"},
                                   {"user_base_brainrot_slot_0", "999_999"},
                                   {"user_map_1_checkpoint", INT32_MAX},
                                   {"count_open_app", INT32_MAX}};
    for (const auto& [key, value] : nonsense) m_game.saved.Set(key, value);
    // Kept out of the nonsense list, so the final comparison does not require it to stay
    // unchanged.
    m_game.saved.Set("user_skin_list", "0");
    Boot();
    Play("wait 3\ntap Settings\nwait 1\nrestart");
    EXPECT_THAT(m_game.saved.All(), testing::IsSupersetOf(nonsense));
}

TEST_F(BootTest, TheConsentFormFreezesTheBootUntilItIsAnswered) {
    Play("device consent manual\nwait 30");
    // Thirty seconds were played but game time has hardly moved, because the boot is held while
    // the form is open.
    EXPECT_LT(Time::Now(), 0.2);
    EXPECT_TRUE(audio::IsPaused());
    EXPECT_FALSE(m_local.ads.Privacy());
    EXPECT_FALSE(m_local.notifications.WasPermissionAsked());

    Play("tap \"Don't allow\"");
    Boot();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(audio::IsPaused());
    EXPECT_TRUE(m_local.notifications.WasPermissionAsked());
    EXPECT_TRUE(*CMPManager::RequireCmp);
    EXPECT_FALSE(m_local.ads.Privacy().value().consentGiven);

    // Reopening the form later must let the player turn the refusal given above into a consent.
    ConsentPrompt::ShowPrivacyOptionsForm();
    Play("wait 0.1\ntap Allow\nwait 0.1");
    EXPECT_TRUE(m_local.ads.Privacy()->consentGiven);
}

TEST_F(BootTest, AFailedConsentStepCountsAsARefusalAndAdsStillStart) {
    Play("device consent error\nwait 14");
    EXPECT_FALSE(*CMPManager::RequireCmp);
    EXPECT_FALSE(m_local.ads.Privacy().value().consentGiven);
    EXPECT_THAT(Logged("^ad "), ElementsAre("ad banner"));
}

TEST_F(BootTest, TheConsentAnswerIsRememberedInTheDataFolder) {
    const TempFolder folder;
    // This driver is a temporary that is destroyed at the end of the statement, so the next one
    // opens the folder after it has gone. The second is set to manual and would freeze at a form,
    // so its boot relies on the stored answer.
    Driver({.data = folder.path}).Run("device consent grant\nwait 1");
    Driver game({.data = folder.path});
    game.Run("device consent manual");
    Boot(game);
    EXPECT_TRUE(game.device.ads.Privacy().value().consentGiven);
}

TEST_F(BootTest, EveryRemoteValueLandsUnderItsOwnStoredKey) {
    // Two of these stored keys end in a space and the third has a different name altogether. They
    // must match character for character, or the values would be looked up under keys that hold
    // nothing.
    const std::map<std::string, std::string> renamed = {{"open_ads_capping_time", "open_ads_capping_time "},
                                                        {"ads_break_time", "ads_break_time "},
                                                        {"on_off_checkpoint_popup", "skin_popup_on_off"}};
    StoredValues expected;
    int number = 1000;
    for (const auto& [key, fallback] : DefaultRemoteValues()) {
        const bool* flag = std::get_if<bool>(&fallback);
        // Serves something other than the default for each key. Flags are inverted and the rest
        // get their own number from 1001 up, so two non-flag values written under each other's
        // keys would show.
        const int changed = flag ? !*flag : ++number;
        m_local.remoteConfig.Serve(key, std::to_string(changed));
        const bool isText = std::holds_alternative<std::string>(fallback);
        // The served value is text in each case, but only keys whose default is text are expected
        // back as text. The others, flags included, are expected as integers.
        expected[renamed.contains(key) ? renamed.at(key) : key] =
            isText ? StoredValue(std::to_string(changed)) : changed;
    }
    Play("wait 1");
    // Pins the number of remote keys. It also fails if two of them were mapped to one stored key,
    // since the map would then hold fewer entries.
    EXPECT_EQ(expected.size(), 32u);
    EXPECT_THAT(m_game.saved.All(), testing::IsSupersetOf(expected));
}

TEST_F(BootTest, TheRemoteFileIsAppliedWholeOrNotAtAll) {
    const struct {
        const char* file;
        bool fetched;
        int capping;
        const char* bannerUnit;
    } cases[] = {
        {R"({"on_off_ads": true, "inter_capping_time": 5, "later_key": [1]})", true, 5, ""},
        {R"({"on_off_ads": 1, "banner_ad_id": "new"})", true, 0, "new"},
        {R"({"inter_capping_time": 5})", true, 77, "old"},
        {R"({"on_off_ads": true, "inter_capping_time": )", false, 77, "old"},
        {R"({"on_off_ads": true, "inter_capping_time": "5"})", false, 77, "old"},
        {R"({"on_off_ads": true, "inter_capping_time": 5000000000})", false, 77, "old"},
        {R"({"on_off_ads": "yes"})", false, 77, "old"},
        {R"({"on_off_ads": true, "banner_ad_id": null})", false, 77, "old"},
        {"[]", false, 77, "old"},
        {"", false, 77, "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const TempFolder folder;
        folder.Write("remote_config.json", c.file);
        Driver game({.data = folder.path});
        // Has to be paired with GetCapturedStderr within each round, as only one capture can be
        // open at a time.
        testing::internal::CaptureStderr();
        game.Run("set inter_capping_time int 77\nset banner_ad_id text old\nwait 1");
        // A rejected file is reported in exactly one line, and an accepted one prints nothing.
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), c.fetched ? 0 : 1);
        EXPECT_EQ(*InitGame::config_loaded, c.fetched);
        EXPECT_EQ(PrefData::inter_capping_time.Get(), c.capping);
        EXPECT_EQ(PrefData::banner_ad_id.Get(), c.bannerUnit);
    }
}

TEST_F(BootTest, AnOutdatedOrUnreadableVersionGoesToTheStoreWhateverTheDecimalMark) {
    const struct {
        const char *installed, *minimum, *forced;
        // Versions are compared as decimal numbers, so 1.10 means 1.1 and falls below 1.9. Neither
        // 1.0.3 nor soon reads as a number, and both lead to the store. With forced at 0, even 1.0
        // against 2.0 is let through.
        bool asksStore;
    } cases[] = {{"1.2", "1.0", "1", false},  {"1.2", "1.2", "1", false}, {"1.10", "1.9", "1", true},
                 {"1.0.3", "1.0", "1", true}, {"1.2", "soon", "1", true}, {"1.0", "2.0", "0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.installed) + " against " + c.minimum);
        // German writes decimals with a comma, so parsing that followed the locale would misread
        // 1.2.
        Driver game({.locale = "de_DE"});
        game.device.device.app.version = c.installed;
        game.device.store.update = StoreService::UpdateInfo::Available;
        game.device.remoteConfig.Serve("app_update_min_version", c.minimum);
        game.device.remoteConfig.Serve("app_update_on_off", c.forced);
        // Nothing may be asked of the store while loading still runs; the request is due between
        // 10 and 12 seconds.
        EXPECT_THAT(game.Run("wait 10\nlog"), testing::Not(testing::HasSubstr("store ")));
        EXPECT_EQ(game.Run("wait 2\nlog").find("store start_immediate_update") != std::string::npos, c.asksStore);
    }
}

TEST_F(BootTest, EveryWayOutReplacesTheThirteenReminders) {
    using namespace std::chrono;
    const local_days today(2031y / March / 4);
    const auto& pending = m_local.notifications.Pending();
    // Lists the fire times in order of reminder id, as whole hours after the test day's midnight.
    // A reminder that moves to another day keeps its place in the list.
    const auto hoursFromMidnight = [&] {
        std::vector<long> list;
        for (const auto& [id, reminder] : pending) list.push_back(floor<hours>(reminder.fireTime - today).count());
        return list;
    };
    Play("wait 1");
    EXPECT_THAT(pending, IsEmpty());

    m_local.device.SetClock(today + 5h);
    // Goes to the background twice, so reminders that were added instead of replaced would come to
    // 26.
    Play("device background\ndevice foreground\nwait 1\ndevice background\ndevice foreground");
    EXPECT_THAT(hoursFromMidnight(), ElementsAre(6, 18, 42, 78, 138, 186, 234, 282, 354, 426, 546, 618, 714));
    EXPECT_EQ(pending.at(1),
              (Notification{"Kelvaro", "Let's play now!🎮🕹", "icon_0", "icon_1", today + 6h, true}));

    m_local.device.SetClock(today + 18h);
    Play("device background\ndevice foreground");
    // A reminder moves one day on once its time of day has passed. At 18:00 the 6 o'clock ones go
    // from 6 to 30 and from 78 to 102, while those set for 18:00 stay. At 19:30 these move as
    // well, 18 to 42 and 714 to 738.
    EXPECT_THAT(hoursFromMidnight(), ElementsAre(30, 18, 42, 102, 138, 186, 234, 282, 354, 426, 546, 618, 714));

    m_local.device.SetClock(today + 19h + 30min);
    m_game.Quit();
    EXPECT_THAT(hoursFromMidnight(), ElementsAre(30, 42, 66, 102, 162, 210, 258, 306, 378, 450, 570, 642, 738));
}

TEST_F(BootTest, ASceneChangeTakesASecondAndTheWayHomeForgetsTheGame) {
    Boot();
    Scenes::Register("Mode", [](Object&) {});
    std::vector<std::string> seen;
    // Declared after the list and therefore destroyed before it, which matters because the
    // callbacks hold the list by reference.
    const Tracked listener;
    GameManager::onSceneLoaded.Listen(listener, [&] { seen.push_back(Scenes::CurrentName()); });
    GameManager::onMiniGameLeft.Listen(listener, [&](int game) { seen.push_back(std::to_string(game)); });

    GameManager::Instance->PlayMiniGame("Mode", 4);
    Play("wait 0.95");
    EXPECT_EQ(Scenes::CurrentName(), "MainMenu");
    Play("wait 0.15");
    EXPECT_EQ(GameManager::MiniGameIndex(), 4);
    for (int trip = 0; trip < 2; ++trip) {
        GameManager::Instance->BackToMenu();
        // The index is cleared at once, a second before the menu scene loads.
        EXPECT_EQ(GameManager::MiniGameIndex(), -1);
        Play("wait 1.1");
    }
    // The first trip home reports leaving game 4 and then loads the menu. On the second the index
    // is already -1, so only the scene load is heard.
    EXPECT_THAT(seen, ElementsAre("Mode", "4", "MainMenu", "MainMenu"));
}

}  // namespace
}  // namespace kv
