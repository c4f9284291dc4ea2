/*
 * Drives the complete game as a player would, through the Driver, and judges mostly by what is
 * left in the save. One test plays all modes in a single run and relaunches; three more run once
 * per mode and mistreat it with random input, interruptions and damaged storage. The last kills a
 * playing process and lets a new one read what it had saved.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/tables/mini_games.h"
#include "drive/stats.h"
#include "engine/core/format.h"
#include "game/foundation/data_controller.h"
#include "support/play_test.h"

namespace kv {
namespace {

// Mode ids run from 0 to 12. The parameterised tests take their range from this constant, and the
// long tour checks it against the table.
constexpr int kModes = 13;

using LongTour = PlayTest;

TEST_F(LongTour, PlaysEveryModeInOneRunAndKeepsTheProgressOverARelaunch) {
    ASSERT_EQ(ModeEntries().size(), kModes);
    for (int id = 0; id < kModes; ++id) {
        const ModeEntry& mode = ModeEntries()[id];
        const bool hasEnd = mode.maxCheckPoint > 0;
        Outcome outcome = Outcome::Lost;
        // Starts as Lost so that the first go takes place, and only a loss earns another, up to
        // eight. Any other outcome that is not a win ends the tries, which fails a mode with
        // checkpoints.
        for (int go = 0; go < 8 && outcome == Outcome::Lost; ++go) {
            m_game.Enter(id);
            outcome = m_game.Autoplay(hasEnd ? 2400 : 150);
        }
        EXPECT_TRUE(hasEnd ? outcome == Outcome::Won : outcome != Outcome::Lost) << mode.name;
    }
    m_game.Home();
    const int64_t money = DataController::UserMoney.Get();
    // A copy, so it still holds the old values after the restart.
    const StoredValues before = m_game.saved.All();

    Play("restart\n home");
    EXPECT_EQ(DataController::UserMoney.Get(), money);
    for (int id = 0; id < kModes; ++id) {
        // A mode without checkpoints has no progress of this kind to compare.
        if (ModeEntries()[id].maxCheckPoint == 0) continue;
        const std::string key = Format("user_map_{}_checkpoint", id);
        EXPECT_GT(m_game.saved.GetInt(key), 0) << key;
        EXPECT_EQ(*m_game.saved.Find(key), before.at(key)) << key;
    }
    EXPECT_GT(m_game.saved.GetInt("user_slaps"), 0);
    EXPECT_NE(m_game.saved.GetText("user_had_brainrot_collection"), "");
}

/// Each of these passes if the driver never complains: no absent reference, no lost position, and a way home.
struct RoughHandling : PlayTest, testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(EveryMode, RoughHandling, testing::Range(0, kModes));

TEST_P(RoughHandling, AMonkeyWithEveryKindOfAd) {
    for (const char* ads : {"reward", "close", "fail", "none"}) {
        m_game.Enter(GetParam());
        // The twelve seconds of autoplay bring the monkey into a running game. Ads pay again
        // before the next round, so that entering a mode and going home do not depend on the kind
        // under test.
        Play(Format("autoplay 12\n device ads {}\n monkey 25\n device ads reward", ads));
    }
    m_game.Home();
}

TEST_P(RoughHandling, InterruptionsAtAnyMomentLeaveNothingBehind) {
    std::optional<Census> atHome;
    for (float seconds : {0.1f, 3.0f, 9.0f, 21.0f}) {
        m_game.Enter(GetParam());
        m_game.Autoplay(seconds);
        Play("device background\n wait 2\n device foreground\n wait 0.5\n device offline\n wait 2\n device online");
        Play("home\n wait 15\n home\n wait 1");
        const Census now = Census::Take();
        // Without a baseline the census is compared with itself and passes. The 0.1 second round
        // sets none, the one of 3 seconds sets the first, and those of 9 and 21 are each held
        // against the round before.
        EXPECT_EQ(now.bodies, atHome.value_or(now).bodies);
        EXPECT_EQ(now.listeners, atHome.value_or(now).listeners);
        // The rate-us popup comes and goes by the second trip.
        if (seconds > 1) atHome = now;
    }
}

TEST_P(RoughHandling, EveryStoredKeyDamaged) {
    std::vector<std::string> keys{
        "user_money",         "user_bonus_money",  "user_rebirth",      "user_look_time",    "user_name",
        "first_time_open",    "user_last_time",    "user_cur_skin",     "user_skin_list",    "user_cur_glove",
        "slap_step",          "user_slaps",        "lava_map_progress", "race_map_progress", "count_open_app",
        "language_index",     "user_last_tower_x", "user_last_tower_y", "user_last_tower_z", "tower_fall_unreported",
        "setting_sensitivity"};
    keys.insert(keys.end(), {"user_had_brainrot_collection", "user_brainrot_skin_list", "user_cur_brainrot_skin",
                             "user_base_brainrot_walking", "user_base_brainrot_on_show"});
    for (const char* family :
         {"user_map_{}_checkpoint", "user_map_{}_completed", "user_map_{}_last_tower_x", "user_map_{}_last_tower_y",
          "user_map_{}_last_tower_z", "user_map_{}_tower_fall_unreported", "user_glove_{}",
          "user_base_brainrot_slot_{}", "user_locked_slot_{}", "user_tutorial_brainrot_{}"}) {
        // Ten families with 13 indices each give 130 keys, on top of the 26 named above.
        for (int index = 0; index < kModes; ++index) keys.push_back(FormatWith(family, index));
    }
    // Whole numbers, floats and texts, so that keys also meet values of a type they do not expect.
    // One text holds a byte that is not valid UTF-8, and another the largest signed 64-bit number,
    // where adding one overflows.
    const StoredValue kDamage[] = {-7,
                                   2147483647,
                                   -3.5f,
                                   3e38f,
                                   NAN,
                                   std::string("9_9;;<color=\xff"),
                                   std::string("9223372036854775807"),
                                   std::string("-5")};
    for (const StoredValue& damage : kDamage) {
        // The game must be down while its storage is overwritten, so that the next launch reads
        // the damage and the old run cannot write over it.
        m_game.Quit();
        for (const std::string& key : keys) m_game.saved.Set(key, damage);
        // Only a tower that was fallen from reads its saved spot.
        Play("set tower_fell int 1\n set user_map_3_tower_fell int 1");
        // With float damage these two modes get a sound checkpoint back while their saved
        // positions stay broken.
        if (std::holds_alternative<float>(damage))
            Play("set user_map_3_checkpoint int 2\n set user_map_8_checkpoint int 2");
        m_game.Enter(GetParam());
        m_game.Autoplay(12);
        // A comparison with NaN is false, so a position that is not a number fails here just like
        // one that is far away.
        EXPECT_LT(Length(m_game.Player()->Position()), 1000);
    }
    m_game.Home();
}

TEST(KilledInPlay, TheSaveHoldsTheLastCheckpointInACommaLocale) {
    // The process id keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / Format("kelvaro-killed-{}", getpid());
    const Driver::Options options{.data = folder, .locale = "de_DE"};
    if (fork() == 0) {
        Driver game(options);
        game.Enter(1);
        game.Autoplay(120, [&] { return game.saved.GetInt("user_map_1_checkpoint") == 3; });
        // SIGKILL cannot be caught, so no destructor or exit handler gets to save: the checkpoint
        // must be stored already. It also keeps the child from running on into the parent's
        // checks.
        raise(SIGKILL);
    }
    int status = 0;
    wait(&status);
    EXPECT_TRUE(WIFSIGNALED(status));
    // The temporary Driver is gone at the end of this statement, before its folder is removed.
    EXPECT_THAT(Driver(options).Run("home\n wait 1\n ui"), testing::HasSubstr("15,79"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kv
