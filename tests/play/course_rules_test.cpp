/*
 * Checks the rules of the checkpoint courses and of the modes that share their end screens: when a
 * run may end, when a checkpoint counts, and how pads, tiles, glass and the guide line behave.
 * Each test enters a course from a saved checkpoint and then either fires game events directly or
 * drops the player onto something. Results are read from the screens, the save and the log, which
 * gives only what was written since it was last read. Many tests therefore read it once before the
 * step that they measure.
 */
#include <set>

#include "engine/core/format.h"
#include "engine/physics/collider.h"
#include "engine/render/flat_views.h"
#include "game/courses/course_popups.h"
#include "game/courses/guidance_line.h"
#include "game/courses/obstacles.h"
#include "game/courses/skin_zone.h"
#include "game/courses/tower.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/data_controller.h"
#include "game/modes/hide_and_seek/hide_manager.h"
#include "game/modes/race/race_manager.h"
#include "game/startup/game_manager.h"
#include "support/play_test.h"

namespace kv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct CourseRules : PlayTest {
    static Generic_AIManager& Course() { return First<Generic_AIManager>(); }
    static GameRunState State() { return First<GenericUIManager>().State(); }

    void EnterAt(int gameId, int checkpoint) {
        // The checkpoint is written after the restart and before entering, which is when the
        // course reads it. EnterAt(1, 3) sets user_map_1_checkpoint to 3 and enters game 1.
        Play(Format("restart\n device remote inter_ad_on_off false\n set user_map_{0}_checkpoint int {1}\n enter {0}",
                    gameId, checkpoint));
    }
    static void Reach(int index) {
        CheckPoint& checkpoint = *Course().m_checkpointList[index];
        // Raises the event without moving the player, so a test can jump to any checkpoint at
        // once. HopOnto goes through the trigger volume instead.
        checkpoint.m_checkpointReachedEvent(checkpoint);
    }
    static void DropOnto(const Component& piece) { Course().m_player->SetCharacterPosition(piece.Position() + kUp); }
    /// Drops the player into a checkpoint's volume from just above it, as a jump from the deck before it would.
    void HopOnto(int index) {
        const Object& checkpoint = Course().m_checkpointList[index]->Self();
        // Forward is the way up out of a checkpoint here, so the player starts 5 units above it
        // and has 1.5 seconds to fall in.
        Course().m_player->SetCharacterPosition(checkpoint.Position() + checkpoint.Forward() * 5.0f, -checkpoint.Up());
        Play("wait 1.5");
    }

    static std::set<int> CheckpointsWithPads() {
        std::set<int> found;
        for (const Ref<SkinZone>& pad : Course().m_skinPads.m_skinZones) {
            if (!pad->Self().IsActive()) continue;
            const auto away = [&](const Ref<CheckPoint>& one) { return Distance(one->Position(), pad->Position()); };
            // A pad is counted for the checkpoint nearest to it. Two pads at the same checkpoint
            // give one entry, and the set keeps the indices in rising order.
            found.insert(Course().GetCheckpointIndex(std::ranges::min(Course().m_checkpointList, {}, away).Get()));
        }
        return found;
    }
};

TEST_F(CourseRules, AModeEndsOnlyWhileItRuns) {
    using enum GameRunState;
    const struct {
        GameRunState asked;
        int level;
        GameRunState result;
        testing::Matcher<std::string> log;
    } steps[] = {
        {LOSE, -1, LOSE, AllOf(HasSubstr("fail_game_1_cp_7"), Not(HasSubstr("_lv_")))},
        {WIN, 0, LOSE, Not(HasSubstr("_game_1"))},
        {RUNNING, 0, RUNNING, Not(HasSubstr("_game_1"))},
        {WIN, 0, WIN, HasSubstr("complete_game_1_lv_0")},
        {WIN, 0, WIN, Not(HasSubstr("_game_1"))},
        {LOSE, 0, WIN, Not(HasSubstr("_game_1"))},
    };
    Play("enter 1\n wait 1\n log");
    auto& screen = First<GenericUIManager>();
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        screen.SetGameEndState(step.asked, step.level, 7);
        EXPECT_THAT(Play("wait 0.1\n log"), step.log);
        // Exactly one of the three screens may be up, the one for the resulting state.
        EXPECT_EQ(screen.uiDeep->IsActive(), step.result == RUNNING);
        EXPECT_EQ(screen.m_winMenu->IsActive(), step.result == WIN);
        EXPECT_EQ(screen.m_loseMenu->IsActive(), step.result == LOSE);
    }
}

// The mode plays on behind the loading screen for the second that the home screen takes to load, and whatever ends
// in that second is reported under the mode's own game id.
TEST_F(CourseRules, AnEndAsThePlayerHeadsHomeIsReportedForItsOwnGame) {
    const auto screen = [](GameRunState state, int level, int cp) {
        // The arguments are captured by value, because the returned lambda runs long after this
        // call is over.
        return [=] { First<GenericUIManager>().SetGameEndState(state, level, cp); };
    };
    const auto hideAndSeek = [] { return HunterSeeker_BaseGameManager::Current().CheckGameState(GameState::Playing); };
    const struct {
        int gameId;
        const char* start;
        std::function<bool()> ready;
        std::function<void()> end;
        const char* report;
    } cases[] = {
        {1, "", {}, screen(GameRunState::WIN, 0, 0), "complete_game_1_lv_0"},
        {6, "tap \"Map 1\"", {}, screen(GameRunState::LOSE, 2, 3), "fail_game_6_lv_2_cp_3"},
        {7, "", {}, screen(GameRunState::LOSE, 0, 0), "fail_game_7_lv_0_cp_0"},
        {4, "", hideAndSeek, [] { HunterSeeker_BaseGameManager::Current().EndGame(true); }, "complete_game_4_lv_0_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameId);
        Play(Format("restart\n device remote inter_ad_on_off false\n enter {}\n {}\n wait 1", c.gameId, c.start));
        // An empty function tests as false, so cases without a condition go straight on.
        if (c.ready) {
            ASSERT_TRUE(m_game.WaitUntil(30, c.ready));
        }
        Play("log\n tap Pause");
        ASSERT_TRUE(m_game.WaitUntil(3, [] { return Hands::CanReach("Home"); }));
        Play("tap Home");
        // The index turns to -1 as soon as the player is heading home, while the mode still runs.
        // Ending it only now makes sure that the report cannot take its id from that index.
        ASSERT_TRUE(m_game.WaitUntil(5, [] { return GameManager::MiniGameIndex() == -1; }));
        c.end();
        const std::string log = Play("wait 3\n log");
        EXPECT_THAT(log, AllOf(HasSubstr(c.report), Not(HasSubstr("_game_-1"))));
    }
}

struct EveryCourse : CourseRules, testing::WithParamInterface<int> {
    void Enter() {
        Play(
            Format("restart\n device remote inter_ad_on_off false\n device remote on_off_checkpoint_popup true\n"
                   " set user_map_{0}_checkpoint int 2\n enter {0}",
                   GetParam()));
        // The instance exists only in the race, which starts after a map is chosen. In the other
        // courses it is null and the player can move at once.
        if (const auto race = G10_AIManager::m_instance) {
            Play("tap \"Map 1\"");
            ASSERT_TRUE(m_game.WaitUntil(30, [&] { return race->HasStarted(); }));
        }
        Play("wait 1");
    }
};

// The plain course, the slap course, the shooter course and the race.
INSTANTIATE_TEST_SUITE_P(WithCheckpoints, EveryCourse, testing::Values(1, 9, 11, 6));

TEST_P(EveryCourse, CountsACheckpointOnceUntilTheProgressHasMoved) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    const int current = Course().CurrentIndex();
    const auto obtained = [&](int index) {
        // The line break at the end belongs to the search text: without it, checkpoint 1 would
        // also be found in the events of 10 and 11.
        const std::string log = Play("log"), event = Format("analytics obtain_game_{}_cp_{}\n", GetParam(), index);
        int count = 0;
        for (size_t at = log.find(event); at != std::string::npos; at = log.find(event, at + 1)) ++count;
        return count;
    };
    const Clip& sound = AudioManager::Instance->clips.m_checkpointReached;
    // Null in a course whose screen is of another type, and the checks of the skin meter are then
    // left out.
    const HC_UIManager* screen = dynamic_cast<const HC_UIManager*>(BaseUIManager::Instance.Get());
    const int heard = sound->TimesPlayed();

    // Called for its side effect of emptying the log, so that entering the course is not counted
    // below.
    obtained(current);
    for (int hop = 0; hop < 7; ++hop) HopOnto(current);
    EXPECT_EQ(obtained(current), 0);
    EXPECT_EQ(sound->TimesPlayed(), heard);
    if (screen) {
        EXPECT_FALSE(screen->m_skinPopup->isShow) << "the skin meter moved";
    }

    // The next one counts, and so does the one before, which takes the progress back.
    HopOnto(current + 1);
    EXPECT_EQ(obtained(current + 1), 1);
    EXPECT_EQ(sound->TimesPlayed(), heard + 1);
    if (screen) {
        EXPECT_TRUE(screen->m_skinPopup->isShow);
    }
    HopOnto(current);
    EXPECT_EQ(obtained(current), 1);
    EXPECT_EQ(Course().CurrentIndex(), current);
}

TEST_F(CourseRules, AWinnerWhoIsKnockedAboutNeitherFailsNorLosesProgress) {
    EnterAt(1, 0);
    const int last = Course().LastIndex();
    Reach(last);
    // While a course runs, an earlier checkpoint takes the progress back. After the win it must
    // not, so the save still has to hold the last one.
    Reach(last - 1);
    for (int death = 0; death < 3; ++death) {
        // Each death gets 2 seconds, in which a course that was still running would log a failure.
        Course().m_player->KillCharacter();
        EXPECT_THAT(Play("wait 2\n log"), Not(HasSubstr("fail_game")));
    }
    EXPECT_FALSE(First<SkipPopup>().isShow);
    EXPECT_EQ(m_game.saved.GetInt("user_map_1_checkpoint"), last);
}

TEST_F(CourseRules, ASkipToTheTopOfATowerWinsEvenAfterTheFallPopupHasOpened) {
    EnterAt(8, 0);
    auto& tower = First<Tower_AIManager>();
    // Starts one checkpoint below the top, so that a single skip reaches it.
    tower.TeleportCheat(tower.LastIndex() - 1);
    Play("wait 2");
    tower.SkipCheckpoint();
    // The popup opens after the skip but before the win has come, and must not keep the win from
    // coming.
    tower.ShowPopup();
    Play("wait 20");
    EXPECT_EQ(State(), GameRunState::WIN);
}

TEST_F(CourseRules, SkinPadsStayTwoCheckpointsAheadWithSkinsThatAreNotOwned) {
    EnterAt(1, 0);
    // Pads stand at every second checkpoint, up to two ahead: 0, 2 and 4 at the start. After
    // checkpoint 4 the farthest is 6, and at 5 it is still 6, as 7 has none.
    EXPECT_THAT(CheckpointsWithPads(), ElementsAre(0, 2, 4));
    Reach(4);
    EXPECT_EQ(*CheckpointsWithPads().rbegin(), 6);

    EnterAt(1, 3);
    Reach(4);
    Reach(5);
    EXPECT_THAT(CheckpointsWithPads(), ElementsAre(2, 4, 6));
    std::set<int> shown;
    for (const Ref<SkinZone>& pad : All<SkinZone>()) {
        if (!pad->Self().IsActive()) continue;
        EXPECT_FALSE(DataController::IsSkinOwned(pad->SkinId()));
        // insert reports false for an id that is already in the set, so this also fails when two
        // pads offer the same skin.
        EXPECT_TRUE(shown.insert(pad->SkinId()).second);
    }
}

TEST_F(CourseRules, ATileHoldsUntilItHasFadedAndComesBack) {
    EnterAt(1, 0);
    const CustomFade& tile = First<CustomFade>();
    DropOnto(tile);
    ASSERT_TRUE(m_game.WaitUntil(2, [&] { return tile.IsFading(); }));
    // The first look comes 0.2 seconds before the fade is over and the second 0.2 seconds after,
    // so the tile has to give way between them.
    m_game.Wait(tile.m_fadeDuration - 0.2f);
    EXPECT_TRUE(tile.m_collider->IsEnabled());
    m_game.Wait(0.4f);
    EXPECT_FALSE(tile.m_collider->IsEnabled());
    // Takes the player away from the tile, so that no new touch starts another fade while it comes
    // back.
    Course().TeleportPlayerToCheckpoint(0);
    m_game.Wait(tile.m_restoreDuration);
    EXPECT_TRUE(tile.m_collider->IsEnabled());
    EXPECT_FALSE(tile.IsFading());
}

TEST_F(CourseRules, GlassBreaksAtATouchAndComesBackUnlessItIsNeverRestored) {
    EnterAt(1, 0);
    CustomBreak& pane = First<CustomBreak>();
    // The order matters: with 1 second the pane is back within the 1.2 seconds waited and can be
    // broken again, while after -1 it stays broken.
    for (float seconds : {1.0f, -1.0f}) {
        pane.m_restoreDuration = seconds;
        DropOnto(pane);
        ASSERT_TRUE(m_game.WaitUntil(2, [&] { return !pane.m_collider->IsEnabled(); }));
        Course().TeleportPlayerToCheckpoint(0);
        m_game.Wait(1.2f);
        EXPECT_EQ(pane.m_collider->IsEnabled(), seconds >= 0);
    }
}

TEST_F(CourseRules, TheGuideLineLeadsToTheFirstCheckpointAndEndsThere) {
    EnterAt(1, 0);
    const GuidanceLine& line = First<GuidanceLine>();
    const LineView& view = line.Get<LineView>();
    // Counted before the run, to be compared once the first checkpoint has been reached.
    const size_t points = line.checkPoints.size();
    Play("wait 1");
    ASSERT_FALSE(view.m_points.empty());
    // The line starts at the player, within 1 unit as he may be moving, and ends almost exactly at
    // the end point.
    EXPECT_LT(Distance(view.m_points.front(), m_game.Player()->Position()), 1);
    EXPECT_LT(Distance(view.m_points.back(), line.endPoint->Position()), 0.01f);
    // The pilot stops as soon as the first checkpoint counts. The short wait after it gives the
    // line a moment to switch itself off.
    m_game.Autoplay(60, [] { return Course().CurrentIndex() == 1; });
    Play("wait 0.1");
    EXPECT_LT(line.checkPoints.size(), points);
    EXPECT_FALSE(view.IsEnabled());
    EXPECT_EQ(line.checkPointNumber, 1);
}

}  // namespace
}  // namespace kv
