/*
 * Plays two courses through scripted commands and simulated time, then checks their checkpoints,
 * bots, ads and purchases. One fixture takes a game id and a seed and has the pilot and the bots
 * run the whole way; the other stays on course 1 and stages short scenes there. Progress lives in
 * the save under keys such as user_map_1_checkpoint, so a test can write that key before entering
 * to start at a given checkpoint, and read it afterwards. Saved values outlast the restart
 * command, while references into a scene have to be fetched again after it.
 */
#include "content/tables/mini_games.h"
#include "engine/character/state_controller.h"
#include "engine/core/format.h"
#include "game/characters/player_data_setter.h"
#include "game/characters/shield_component.h"
#include "game/courses/course_hud.h"
#include "game/courses/skin_zone.h"
#include "game/foundation/data_controller.h"
#include "support/bot_watch.h"
#include "support/play_test.h"

namespace kv {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Visit {
    int gameId;
    int seed;
};

struct Courses : PlayTest, testing::WithParamInterface<Visit> {
    Courses() : PlayTest(GetParam().seed) {}
};

INSTANTIATE_TEST_SUITE_P(SkyAndWalls, Courses,
                         testing::Values(Visit{1, 1}, Visit{1, 2}, Visit{1, 3}, Visit{12, 1}, Visit{12, 2},
                                         Visit{12, 3}));

TEST_P(Courses, AreWonByThePilotOverARelaunchAndThenRestartAsAReplay) {
    const int id = GetParam().gameId;
    const std::string key = Format("user_map_{}_checkpoint", id);
    m_game.Enter(id);
    const int last = First<G3_AIManager>().LastIndex();
    // Indices start at 0, so the table's count has to be one more than the last index.
    EXPECT_EQ(last + 1, ModeEntries()[id].maxCheckPoint);
    EXPECT_THAT(Play("log"), HasSubstr(Format("start_game_{}", id)));
    // Leaves off as soon as checkpoint 3 is saved, so the relaunch has a half-played course to
    // resume.
    m_game.Autoplay(200, [&] { return m_game.saved.GetInt(key) == 3; });
    m_game.Home();
    m_game.Wait(1);
    Play("restart");

    m_game.Enter(id);
    EXPECT_EQ(First<G3_AIManager>().CurrentIndex(), 3);
    ASSERT_EQ(m_game.Autoplay(900), Outcome::Won);
    EXPECT_THAT(Play("log"), HasSubstr(Format("complete_game_{}", id)));
    m_game.Home();
    // A win leaves the last index in the save; the next entry is what starts over from 0.
    EXPECT_EQ(m_game.saved.GetInt(key), last);

    m_game.Enter(id);
    EXPECT_EQ(First<G3_AIManager>().CurrentIndex(), 0);
    EXPECT_THAT(Play("log"), HasSubstr(Format("replay_game_{}", id)));
}

TEST_P(Courses, HaveBotsThatPassEveryStretchNeverStandStuckAndSometimesFall) {
    m_game.Enter(GetParam().gameId);
    auto& course = First<G3_AIManager>();
    const BotWatch bots(m_game, course);
    for (int stretch = 0; stretch < course.LastIndex(); ++stretch) {
        m_game.Autoplay(200, [&] { return course.CurrentIndex() >= stretch; });
        m_game.WaitUntil(180, [&] { return bots.HasPassed(stretch); });
        EXPECT_TRUE(bots.HasPassed(stretch)) << "stretch " << stretch;
    }
    EXPECT_LT(bots.LongestStandstill(), 30);
    EXPECT_GT(bots.Deaths(), 0) << "bots should sometimes fail";
}

struct SkyCourse : PlayTest {
    /// Runs off the side of the checkpoint and waits to be back on it.
    void Die() {
        const PlayerRespawn& player = First<PlayerRespawn>();
        Play("stick 1 0");
        // A failed ASSERT in here leaves just Die, and the calling test goes on.
        ASSERT_TRUE(m_game.WaitUntil(10, [&] { return player.isDead; }));
        // The stick is centred before the wait, or the respawned player would run straight off
        // again.
        Play("stick 0 0\n wait 5");
        ASSERT_FALSE(player.isDead);
    }
};

TEST_F(SkyCourse, ShowsItsProgressAtHome) {
    Play("enter 1");
    m_game.Autoplay(60, [] { return First<G3_AIManager>().CurrentIndex() == 2; });
    // With 19 as the last index, checkpoint 2 is 2 / 19 = 10.526 percent: 11% here, 10.53 at home.
    EXPECT_THAT(Play("wait 0.1\n ui"), HasSubstr("Progress: 11%"));
    EXPECT_THAT(Play("home\n ui"), HasSubstr("10.53"));
}

TEST_F(SkyCourse, RestartsFromAStoredCheckpointOutsideTheCourse) {
    // Below the first index, the last index itself and far beyond it: none can be resumed, so the
    // save goes back to 0.
    for (int stored : {-4, 19, 1000}) {
        Play(Format("restart\n set user_map_1_checkpoint int {}\n enter 1", stored));
        EXPECT_EQ(Play("get user_map_1_checkpoint"), "0\n") << stored;
    }
}

TEST_F(SkyCourse, OffersTheSkipAtTheThirdDeathAndNeverCountsAPlacementAsReaching) {
    Play("set user_map_1_checkpoint int 2\n enter 1\n wait 1");
    Die();
    Die();
    EXPECT_FALSE(First<SkipPopup>().isShow);
    Die();
    const std::string log = Play("log");
    EXPECT_THAT(log, HasSubstr("fail_game_1_lv_0_cp_2"));
    // The player was put at checkpoint 2 by the save and by respawning, which must not be logged
    // as obtaining it.
    EXPECT_THAT(log, Not(HasSubstr("obtain_game")));

    const std::string afterSkip = Play("tap SkipStage\n wait 6\n log");
    EXPECT_THAT(afterSkip, HasSubstr("rw_game_1_skip_cp_2"));
    // The first and the last match coincide when the line occurs no more than once.
    EXPECT_EQ(afterSkip.find("analytics obtain_game_1_cp_3"), afterSkip.rfind("analytics obtain_game_1_cp_3"));
    EXPECT_LT(Distance(m_game.Player()->Position(), First<G3_AIManager>().m_checkpointList[3]->Position()), 1);
}

TEST_F(SkyCourse, GivesNothingForAnAdClosedEarly) {
    Play("device ads close\n enter 1\n wait 1\n log");
    for (const char* perk : {"Skip", "Jetpack", "Shield"}) {
        EXPECT_THAT(Play(Format("tap {}\n wait 5\n log", perk)), HasSubstr("ad rewarded")) << perk;
    }
    const SkinZone& pad = First<SkinZone>();
    WalkOnto(pad.Self());
    Play("wait 5");
    EXPECT_THAT(Play("log"), HasSubstr("ad rewarded"));
    EXPECT_FALSE(DataController::IsSkinOwned(pad.SkinId()));
    EXPECT_EQ(First<G3_AIManager>().CurrentIndex(), 0);
    EXPECT_FALSE(ShieldComponent::IsOn());
    // Jump is out of reach during a jetpack flight, so reaching it shows that no flight was
    // granted.
    EXPECT_TRUE(Hands::CanReach("Jump"));
}

TEST_F(SkyCourse, TheJetpackFliesUntilItsTimeIsUp) {
    Play("device remote inter_ad_on_off false\n enter 1\n wait 1\n tap Jetpack\n wait 4\n hold \"Jet Pack\" 2");
    EXPECT_GT(m_game.Player()->Position().y, 8);
    EXPECT_FALSE(Hands::CanReach("Jump"));
    Play("wait 73");
    EXPECT_TRUE(Hands::CanReach("Jump"));
}

TEST_F(SkyCourse, TheShieldStopsKillBlocksForThreeMinutesAnAd) {
    Play("device remote inter_ad_on_off false\n set user_map_1_checkpoint int 2\n enter 1\n wait 1");
    // Two ads give 2 x 180 = 360 seconds. Counted from the first tap, the shield is still on at 5
    // + 5 + 1.5 + 345 = 356.5 and must have run out after the further 15, at 371.5.
    Play("tap Shield\n wait 5\n tap Shield\n wait 5\n stick 0 1\n wait 1.5");
    const PlayerRespawn& player = First<PlayerRespawn>();
    EXPECT_FALSE(player.isDead);
    Play("stick 0 0\n wait 345");
    EXPECT_TRUE(ShieldComponent::IsOn());
    Play("wait 15\n stick 0 -1\n wait 0.3\n stick 0 1");
    EXPECT_TRUE(m_game.WaitUntil(2, [&] { return player.isDead; }));
}

TEST_F(SkyCourse, ASkinPadSellsItsSkinWithOrWithoutItsDisplay) {
    for (const char* display : {"true", "false"}) {
        Play(Format("restart\n device remote on_off_iconads_checkpoint_skin {}\n enter 1\n wait 1", display));
        const SkinZone& pad = First<SkinZone>();
        // Purchases outlast a restart, so the second pass needs a pad whose skin was not sold in
        // the first.
        ASSERT_FALSE(DataController::IsSkinOwned(pad.SkinId()));
        WalkOnto(pad.Self());
        Play("wait 5");
        EXPECT_TRUE(DataController::IsSkinOwned(pad.SkinId()));
        EXPECT_EQ(PlayerDataSetter::Instance->m_currentPlayerSkin, pad.SkinId());
    }
}

TEST_F(SkyCourse, TheSkinMeterFillsAtEachCheckpointAndSellsItsSkin) {
    Play("device remote on_off_checkpoint_popup true\n enter 1");
    const int offered = PlayerDataSetter::Instance->CurrentPopupSkin();
    m_game.Autoplay(60, [] { return First<G3_AIManager>().CurrentIndex() == 2; });
    EXPECT_THAT(Play("wait 1\n ui"), HasSubstr("\"30%\""));
    Play("device ads close\n tap GetSkin\n wait 5");
    EXPECT_FALSE(DataController::IsSkinOwned(offered));
    Play("device ads reward\n tap GetSkin\n wait 6");
    EXPECT_EQ(DataController::UserCurSkin.Get(), offered);
    EXPECT_TRUE(Hands::CanReach("Stick"));
}

}  // namespace
}  // namespace kv
