#include <map>

#include "content/tables/mini_games.h"
#include "engine/character/character_actor.h"
#include "engine/character/state_controller.h"
#include "engine/core/format.h"
#include "engine/physics/queries.h"
#include "game/bots/follow_waypoints.h"
#include "game/bots/waypoint.h"
#include "game/characters/shield_component.h"
#include "game/courses/obstacles.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/tags.h"
#include "game/modes/climb/climb_manager.h"
#include "game/modes/climb/returning_bot.h"
#include "game/modes/tower/mine.h"
#include "game/modes/tower/red_light.h"
#include "game/modes/tower/rope.h"
#include "game/modes/tower/switches.h"
#include "game/modes/tower/tower_manager.h"
#include "game/slap/glove_shelf.h"
#include "game/slap/slap_action.h"
#include "game/startup/game_manager.h"
#include "support/bot_watch.h"
#include "support/play_test.h"

namespace kv {
namespace {

using testing::HasSubstr;

constexpr int kKelvaro = 3, kClimb = 8;

struct TowerTest : PlayTest {
    static Tower_AIManager& Tower() { return First<Tower_AIManager>(); }
    static GameRunState State() { return Tower().m_hcUI->State(); }
    static float Height() { return Tower().m_player->Position().y; }
    static float HeightOf(int checkpoint) { return Tower().m_checkpointList[checkpoint]->Position().y; }
    /// The highest deadly block that lies a long fall below that checkpoint; null when there is none.
    static const Object* HighestKillBlockBelow(int checkpoint) {
        const Object* found = nullptr;
        for (const Ref<BoxCollider>& box : All<BoxCollider>()) {
            const Object& o = box->Self();
            if (!o.HasTag(tags::kKillBlock) || !o.IsActive() || o.Position().y > HeightOf(checkpoint) - 14) continue;
            if (!found || o.Position().y > found->Position().y) found = &o;
        }
        return found;
    }
    /// Lets the player drop onto that block from as high as a long fall allows, and says where the block is.
    void DropOntoAKillBlockBelow(int checkpoint, Vec3& block) {
        const Object* found = HighestKillBlockBelow(checkpoint);
        ASSERT_TRUE(found);
        block = found->Position();
        Tower().m_player->SetCharacterPosition(block + kUp * std::min(9.0f, HeightOf(checkpoint) - 9 - block.y));
    }
    /// No bot about, ever: high up they start beside the player, and may slap it.
    void KeepBotsAway() {
        m_game.everyFrame = [] {
            Tower_AIManager* tower = Kelvaro_AIManager::m_instance.Get();
            if (!tower) tower = G7_AIManager::m_instance.Get();
            if (!tower) return;
            for (const Ref<AIRespawn>& bot : tower->m_aiList) bot->Self().SetActive(false);
        };
    }

    void Enter(int gameId) {
        m_game.Enter(gameId);
        ASSERT_TRUE(m_game.WaitUntil(12, [] { return Hands::CanReach("Jump"); }));
        Play("wait 0.5");
    }
    /// Standing on that checkpoint, with no fall to settle.
    void EnterAt(int gameId, int checkpoint) {
        Play(
            Format("restart\n device remote inter_ad_on_off false\n set user_map_{0}_checkpoint int {1}\n"
                   " set user_map_{0}_tower_fell int 0\n set tower_fell int 0",
                   gameId, checkpoint));
        Enter(gameId);
    }
    /// What a kill leaves: the store as the last frame ended, without what quitting writes.
    void Crash() {
        const StoredValues atCrash = m_game.saved.All();
        m_game.Quit();
        for (const auto& [key, value] : atCrash) m_game.saved.Set(key, value);
    }
    std::string FellIn(int game) {
        return Play(Format("get {}tower_fell", game == kClimb ? "" : Format("user_map_{}_", game)));
    }
    Vec3 SavedSpotIn(int game) const {
        const std::string prefix = game == kClimb ? "user_" : Format("user_map_{}_", game);
        const Vec3 none{-1, -20, -1};  // what the game reads where nothing is stored
        Vec3 spot;
        for (const int axis : {0, 1, 2})
            spot[axis] = m_game.saved.GetFloat(Format("{}last_tower_{}", prefix, "xyz"[axis]), none[axis]);
        return spot;
    }
    /// Leaves the bots out of a test about something else.
    static void SendBotsAway() {
        Tower().StopRoutines();
        for (const auto& bot : Tower().m_aiList) bot->Self().SetActive(false);
    }
    /// Walks off the checkpoint, away from the keep.
    void Fall() {
        const auto& controller = Tower().m_player->Get<StateController>();
        m_game.hands.Stick(controller.StickToward(Flat(controller.Position())));
        ASSERT_TRUE(m_game.WaitUntil(10, [] { return State() == GameRunState::LOSE; }));
        Play("stick 0 0\n wait 0.5");
    }
    /// Steps off a checkpoint and drops back into it from just above, as a jump onto it would.
    void HopOnto(int index) {
        const Object& checkpoint = Tower().m_checkpointList[index]->Self();
        Tower().m_player->SetCharacterPosition(checkpoint.Position() + checkpoint.Forward() * 5.0f, -checkpoint.Up());
        Play("wait 1.5");
    }
    /// Sets the player down on the highest corner of the tower that lies a counted fall below the current checkpoint
    /// and away from every checkpoint, as a fall down the middle of the tower would.
    void LandHalfwayDown() {
        const Tower_AIManager& tower = Tower();
        const float corner = Length(Flat(tower.m_checkpointList.front()->Position()));
        const float below = HeightOf(tower.CurrentIndex()) - tower.m_maxYDiff - 1;
        const WaypointScript* landing = nullptr;
        for (const Ref<WaypointScript>& spot : WaypointManager::m_instance->m_waypointScripts) {
            const Vec3 at = spot->Position();
            const auto isNear = [&](const Ref<CheckPoint>& checkpoint) {
                return Distance(checkpoint->Position(), at) < 5;
            };
            if (std::abs(Length(Flat(at)) - corner) > 0.5f || at.y > below ||
                std::ranges::any_of(tower.m_checkpointList, isNear))
                continue;
            if (!landing || at.y > landing->Position().y) landing = spot.Get();
        }
        ASSERT_TRUE(landing);
        tower.m_player->SetCharacterPosition(landing->Position() + kUp * 0.5f);
        ASSERT_TRUE(m_game.WaitUntil(2, [] { return State() == GameRunState::LOSE; }));
        Play("wait 0.5");
    }
};

struct Towers : TowerTest, testing::WithParamInterface<int> {
    std::string Fell() { return FellIn(GetParam()); }
    Vec3 SavedSpot() const { return SavedSpotIn(GetParam()); }
    /// The highest checkpoint that is not the top: walking off it is the longest fall there is.
    int HighCheckpoint() const { return GetParam() == kClimb ? 6 : 8; }
    /// Walks off the edge, away from the keep, and lets go of the stick once in the air.
    void WalkOff() {
        const auto& controller = Tower().m_player->Get<StateController>();
        const float edge = Length(Flat(controller.Position())) + 2;
        ASSERT_TRUE(m_game.WaitUntil(3, [&] {
            // The camera may still be settling.
            m_game.hands.Stick(controller.StickToward(Flat(controller.Position())));
            return !Tower().m_player->character->IsGrounded() && Length(Flat(controller.Position())) > edge;
        }));
        m_game.hands.Stick({});
    }
    /// Walks off the ledge and falls until a metre past where the drop is sure to count.
    void DropPastTheSureMoment(Vec3 ledge) {
        ASSERT_NO_FATAL_FAILURE(WalkOff());
        ASSERT_TRUE(m_game.WaitUntil(3, [&] { return Height() < ledge.y - Tower().m_maxYDiff - 1; }));
    }
    /// Buys the jetpack through its ad and holds its button.
    void HoldTheJetpack() {
        m_game.hands.Tap("Jetpack");
        ASSERT_TRUE(m_game.WaitUntil(8, [] { return Hands::CanReach("Jet Pack"); }));
        m_game.hands.Hold("Jet Pack");
    }
    /// With the jetpack held, straight up until above the ledge, then over it; lets go of both.
    bool FlyOnto(Vec3 ledge) {
        const auto& controller = Tower().m_player->Get<StateController>();
        const bool over = m_game.WaitUntil(20, [&] {
            const Vec3 way = Height() < ledge.y + 1 ? Vec3{0} : Flat(ledge - controller.Position());
            m_game.hands.Stick(controller.StickToward(way) * std::min(1.0f, Length(way)));
            return Height() > ledge.y + 1.5f && Length(way) < 0.5f;
        });
        m_game.hands.Hold("Jet Pack", false);
        m_game.hands.Stick({});
        return over;
    }
};

INSTANTIATE_TEST_SUITE_P(Both, Towers, testing::Values(kKelvaro, kClimb));

TEST_P(Towers, AreClimbedToTheTopByThePilot) {
    Enter(GetParam());
    EXPECT_EQ(Tower().LastIndex() + 1, ModeEntries()[GetParam()].maxCheckPoint);
    ASSERT_EQ(m_game.Autoplay(2400), Outcome::Won);
    EXPECT_THAT(Play("log"), HasSubstr(Format("complete_game_{}", GetParam())));
    Enter(GetParam());
    EXPECT_EQ(Tower().CurrentIndex(), 0);
}

TEST_P(Towers, HaveBotsThatPassEveryStretchAndNeverStandStuck) {
    for (int stretch = 0; stretch + 1 < ModeEntries()[GetParam()].maxCheckPoint; ++stretch) {
        EnterAt(GetParam(), stretch);
        const BotWatch bots(m_game, Tower());
        EXPECT_TRUE(m_game.WaitUntil(600, [&] { return bots.HasPassed(stretch); })) << "stretch " << stretch;
        Play("wait 40");
        EXPECT_LT(bots.LongestStandstill(), 30) << "stretch " << stretch;
    }
}

TEST_P(Towers, ALongFallOffersTheWayBackAndOtherwiseLeavesThePlayerWhereItLanded) {
    EnterAt(GetParam(), 2);
    SendBotsAway();
    Fall();
    Play("device ads close\n tap Return\n wait 3");
    EXPECT_LT(Height(), 1);
    Play("device ads reward\n tap Return\n wait 4.5");
    EXPECT_EQ(State(), GameRunState::RUNNING);
    EXPECT_NEAR(Height(), HeightOf(2), 0.5f);

    Fall();
    Play("wait 9");
    EXPECT_EQ(State(), GameRunState::LOSE);
    Play("wait 1");
    EXPECT_EQ(State(), GameRunState::RUNNING);
    const Vec3 landed = m_game.Player()->Position();
    // Older saves hold these names: the climb's carry no game id.
    const std::string saved = GetParam() == kClimb ? "" : Format("user_map_{}_", GetParam());
    EXPECT_EQ(Play(Format("get {}tower_fell", GetParam() == kClimb ? "" : saved)), "1\n");
    for (const int axis : {0, 1, 2}) {
        const std::string key = Format("{}last_tower_{}", saved.empty() ? "user_" : saved, "xyz"[axis]);
        EXPECT_NEAR(std::stof(Play("get " + key)), landed[axis], 0.5f) << key;
    }

    // The spot serves every start until the fall is settled: a start of its own settles nothing.
    for (int start = 0; start < 2; ++start) {
        Play("restart");
        Enter(GetParam());
        EXPECT_LT(Distance(m_game.Player()->Position(), landed), 0.5f) << start;
    }
}

TEST_P(Towers, ADeathLeadsToTheBottomButKeepsTheCheckpoint) {
    EnterAt(GetParam(), 4);
    Tower().m_player->KillCharacter();
    Play("wait 2\n tap Close\n wait 1");
    EXPECT_EQ(State(), GameRunState::RUNNING);
    EXPECT_NEAR(Height(), HeightOf(0), 0.5f);
    EXPECT_EQ(Play(Format("get user_map_{}_checkpoint", GetParam())), "4\n");
}

TEST_P(Towers, AfterADeathTheNextStartIsAtTheBottomUnlessTheWayBackWasBought) {
    const struct {
        bool fellFirst;    // halfway down, and bought the way back, before the death
        const char* then;  // after the death, before leaving
        int touched;       // the checkpoint stepped onto last, if any
        bool atCheckpoint;
    } cases[] = {
        {false, "wait 0.2", -1, false},  // still dead
        {false, "wait 2\n tap Close\n wait 1", -1, false},
        {false, "wait 2\n tap Close\n wait 1", 0, false},
        {true, "wait 2\n tap Close\n wait 1", 0, false},  // the fall has left the bottom out of the count
        {false, "wait 2\n device ads close\n tap Return\n wait 4", -1, false},
        {false, "wait 2\n device ads reward\n tap Return\n wait 4.5", -1, true},
        {false, "wait 2\n device ads reward\n tap Return\n wait 4.5", 4, true},
    };
    for (const auto& [fellFirst, then, touched, atCheckpoint] : cases) {
        SCOPED_TRACE(Format("{}{}, then checkpoint {}", fellFirst ? "after a fall, " : "", then, touched));
        EnterAt(GetParam(), 4);
        SendBotsAway();
        if (fellFirst) {
            ASSERT_NO_FATAL_FAILURE(LandHalfwayDown());
            Play("device ads reward\n tap Return\n wait 4.5");
        }
        Tower().m_player->KillCharacter();
        Play(then);
        if (touched >= 0) HopOnto(touched);
        // The climb's bottom checkpoint counts like any other, unless a fall has left it far below, and takes the
        // progress back there.
        const bool restarts = GetParam() == kClimb && touched == 0 && !fellFirst;
        EXPECT_EQ(Fell(), restarts || atCheckpoint ? "0\n" : "1\n");
        Play("device ads reward\n restart");
        Enter(GetParam());
        EXPECT_EQ(Tower().CurrentIndex(), restarts ? 0 : 4);
        EXPECT_NEAR(Height(), HeightOf(atCheckpoint ? 4 : 0), 1);
        // A start settles nothing: whoever leaves again at once comes back there again.
        Play("restart");
        Enter(GetParam());
        EXPECT_NEAR(Height(), HeightOf(atCheckpoint ? 4 : 0), 1);
    }
}

TEST_P(Towers, AfterACountedFallTheNextStartIsWhereThePlayerLeftUnlessTheWayBackWasBought) {
    const struct {
        const char* then;  // after the fall, before leaving
        int touched;       // the checkpoint stepped onto last
        bool atCheckpoint;
    } cases[] = {
        {"tap Close\n wait 1", 0, false},
        {"device ads reward\n tap Return\n wait 4.5", 2, true},
    };
    for (const auto& [then, touched, atCheckpoint] : cases) {
        SCOPED_TRACE(then);
        EnterAt(GetParam(), 2);
        SendBotsAway();
        Fall();
        Play(then);
        HopOnto(touched);
        // A fall to the ground leaves the climb's bottom checkpoint in the count, which takes the progress back.
        const bool restarts = GetParam() == kClimb && touched == 0;
        EXPECT_EQ(Fell(), restarts || atCheckpoint ? "0\n" : "1\n");
        const Vec3 left = m_game.Player()->Position();
        Play("restart");
        Enter(GetParam());
        EXPECT_EQ(Tower().CurrentIndex(), restarts ? 0 : 2);
        EXPECT_LT(Distance(m_game.Player()->Position(), left), 1);
        EXPECT_NEAR(Height(), HeightOf(atCheckpoint ? 2 : 0), 1);
        Play("restart");
        Enter(GetParam());
        EXPECT_LT(Distance(m_game.Player()->Position(), left), 1);
    }
}

TEST_P(Towers, AWayBackIsSavedInTheFrameThatTheAdPaysForIt) {
    const struct {
        bool dies;         // rather than falls
        const char* then;  // with the popup open; the popup then closes, one way or another
        bool bought;
    } cases[] = {
        {false, "device ads reward\n tap Return", true},
        {true, "device ads reward\n tap Return", true},
        {false, "tap Close", false},
        {true, "tap Close", false},
        {false, "device ads close\n tap Return", false},
        {true, "device ads close\n tap Return", false},
        {false, "device ads fail\n tap Return", false},
        {true, "device ads fail\n tap Return", false},
        {false, "", false},  // it counts down
        {true, "", false},
    };
    for (const auto& [dies, then, bought] : cases) {
        SCOPED_TRACE(Format("after a {}: {}", dies ? "death" : "fall", then));
        EnterAt(GetParam(), 2);
        SendBotsAway();
        if (dies) {
            Tower().m_player->KillCharacter();
            ASSERT_TRUE(m_game.WaitUntil(2, [] { return State() == GameRunState::LOSE; }));
            Play("wait 0.5");
        } else {
            ASSERT_NO_FATAL_FAILURE(Fall());
        }
        const Vec3 left = m_game.Player()->Position();
        Play(then);
        ASSERT_TRUE(m_game.WaitUntil(11, [] { return State() == GameRunState::RUNNING; }));
        Crash();
        EXPECT_EQ(Fell(), bought ? "0\n" : "1\n");
        Enter(GetParam());
        EXPECT_EQ(Tower().CurrentIndex(), 2);
        if (bought) {
            EXPECT_NEAR(Height(), HeightOf(2), 1);
        } else {
            EXPECT_LT(Distance(m_game.Player()->Position(), left), 1);
        }
    }
}

// What is bought while the player lies dead, by the return on the popup of an earlier fall that is still open or by a
// skip, is where it comes back to; what is not paid leaves the bottom. Either way the next death costs the way back.
TEST_P(Towers, AWayBackOrSkipBoughtWhileThePlayerLiesDeadIsWhereItComesBack) {
    const struct {
        const char* then;  // within the second before it comes back
        int checkpoint;    // where it comes back, and the next start is
    } cases[] = {
        {"device ads reward\n tap Return", 2},
        {"device ads reward\n tap Skip", 3},
        {"device ads close\n tap Return", 0},
        {"device ads fail\n tap Return", 0},
    };
    const auto alive = [] { return !Tower().m_player->isDead && !Tower().m_player->m_isRespawning; };
    for (const auto& [then, checkpoint] : cases) {
        SCOPED_TRACE(then);
        EnterAt(GetParam(), 2);
        SendBotsAway();
        // The popup hides the skip.
        if (std::string_view(then).ends_with("Return")) {
            ASSERT_NO_FATAL_FAILURE(Fall());
        }
        Tower().m_player->KillCharacter();
        Play(then);
        ASSERT_TRUE(m_game.WaitUntil(10, alive));
        Play("wait 0.5");
        EXPECT_NEAR(Height(), HeightOf(checkpoint), 1);
        EXPECT_EQ(State(), checkpoint == 0 ? GameRunState::LOSE : GameRunState::RUNNING);
        Crash();
        EXPECT_EQ(Fell(), checkpoint == 0 ? "1\n" : "0\n");
        Enter(GetParam());
        EXPECT_NEAR(Height(), HeightOf(checkpoint), 1);
        SendBotsAway();
        Tower().m_player->KillCharacter();
        ASSERT_TRUE(m_game.WaitUntil(2, alive));
        EXPECT_NEAR(Height(), HeightOf(0), 1);
        EXPECT_EQ(Fell(), "1\n");
    }
}

TEST_P(Towers, AQuitAtAnyMomentOfTheWayBackFromADeathLeadsToTheBottom) {
    std::vector<int> quit, killed;  // the frames after the death at which leaving would give the way back
    for (int frame = 0; frame <= 2 * 60; ++frame) {
        EnterAt(GetParam(), 4);
        SendBotsAway();
        const Vec3 bottom = Tower().m_checkpointList.front()->Position();
        const auto costsTheWayBack = [&] { return Fell() == "1\n" && Distance(SavedSpot(), bottom) < 1; };
        Tower().m_player->KillCharacter();
        for (int step = 0; step < frame; ++step) m_game.Frame();
        const StoredValues atKill = m_game.saved.All();
        m_game.Quit();
        if (!costsTheWayBack()) quit.push_back(frame);
        for (const auto& [key, value] : atKill) m_game.saved.Set(key, value);
        if (!costsTheWayBack()) killed.push_back(frame);
    }
    EXPECT_THAT(quit, testing::IsEmpty());
    EXPECT_THAT(killed, testing::IsEmpty());
    Enter(GetParam());
    EXPECT_EQ(Tower().CurrentIndex(), 4);
    EXPECT_NEAR(Height(), HeightOf(0), 1);
}

TEST_P(Towers, ReportEachDeathAndEachCountedFallOnce) {
    const std::string failed = Format("analytics fail_game_{}_cp_2\n", GetParam());
    const std::string inLevel = Format("analytics fail_game_{}_lv_0_cp_2\n", GetParam());
    const auto reports = [&] {
        const std::string log = Play("log");
        int count = 0;
        for (const std::string& line : {failed, inLevel}) {
            for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
        }
        return count;
    };
    EnterAt(GetParam(), 2);
    SendBotsAway();
    Play("log");
    Tower().m_player->KillCharacter();
    Play("wait 0.5\n restart");
    EXPECT_EQ(reports(), 2) << "a death that is left at once";

    EnterAt(GetParam(), 2);
    SendBotsAway();
    Play("log");
    Tower().m_player->KillCharacter();
    Play("wait 0.1");
    EXPECT_EQ(reports(), 2) << "a death";
    Play("wait 1.9");
    EXPECT_EQ(State(), GameRunState::LOSE);
    EXPECT_EQ(reports(), 0) << "the popup that the death opens";
    Tower().m_player->KillCharacter();
    Play("wait 2");
    EXPECT_EQ(reports(), 2) << "a death while the popup is open";

    Play("device ads reward\n tap Return\n wait 4.5\n log");
    ASSERT_EQ(State(), GameRunState::RUNNING);
    Fall();
    EXPECT_EQ(reports(), 2) << "a counted fall";
}

// Until the next physics step the last ground is still the ledge, and leaving then must not save it.
TEST_P(Towers, LeavingInTheFrameOfACountedLandingComesBackWhereItLanded) {
    EnterAt(GetParam(), 2);
    SendBotsAway();
    const auto& controller = Tower().m_player->Get<StateController>();
    m_game.hands.Stick(controller.StickToward(Flat(controller.Position())));
    ASSERT_TRUE(m_game.WaitUntil(10, [] { return State() == GameRunState::LOSE; }));
    const Vec3 landed = m_game.Player()->Position();
    m_game.Quit();
    EXPECT_EQ(Fell(), "1\n");
    EXPECT_LT(Distance(SavedSpot(), landed), 1) << "saved at height " << SavedSpot().y;
    Enter(GetParam());
    EXPECT_LT(Distance(m_game.Player()->Position(), landed), 1) << "came back at height " << Height();
}

// A fall from high up lasts seconds. Once it has dropped far enough to be sure to count, leaving must not undo it.
TEST_P(Towers, LeavingDuringALongFallComesBackAtTheBottomOfIt) {
    KeepBotsAway();
    EnterAt(GetParam(), HighCheckpoint());
    ASSERT_NO_FATAL_FAILURE(WalkOff());
    const float ledge = Height();
    int frames = 0;  // from walking off to landing
    for (; frames < 10 * 60 && State() != GameRunState::LOSE; ++frames) m_game.Frame();
    ASSERT_EQ(State(), GameRunState::LOSE);
    const Vec3 landed = m_game.Player()->Position();
    const Vec3 checkpoint = Tower().m_checkpointList[HighCheckpoint()]->Position();
    const float sure = ledge - Tower().m_maxYDiff;  // below this the drop counts whatever comes next
    ASSERT_GT(ledge - landed.y, 40);

    std::vector<int> moments;
    for (int frame = 0; frame < frames - 1; frame += 10) moments.push_back(frame);
    moments.push_back(frames - 1);  // the last frame in the air
    std::vector<std::string> free, early;
    int sureMoments = 0;
    for (const int frame : moments) {
        for (const bool killed : {false, true}) {
            EnterAt(GetParam(), HighCheckpoint());
            ASSERT_NO_FATAL_FAILURE(WalkOff());
            for (int step = 0; step < frame; ++step) m_game.Frame();
            ASSERT_FALSE(Tower().m_player->character->IsGrounded()) << frame;
            const float height = Height();
            killed ? Crash() : m_game.Quit();
            Enter(GetParam());
            const Vec3 at = m_game.Player()->Position();
            const std::string what = Format("{} at frame {} of {} (height {:.1f}): came back at height {:.1f}",
                                            killed ? "killed" : "left", frame, frames, height, at.y);
            if (height < sure - 0.5f) {
                ++sureMoments;
                if (Distance(at, landed) > 2) free.push_back(what);
            } else if (height > sure + 0.5f) {
                // A drop of a few metres may yet end on a ledge or be flown out of: it is no fall yet.
                if (Distance(at, checkpoint) > 1.5f) early.push_back(what);
            }
        }
    }
    EXPECT_GT(sureMoments, 10);
    EXPECT_THAT(free, testing::IsEmpty());
    EXPECT_THAT(early, testing::IsEmpty());
}

// A drop that the jetpack flies the player out of before it lands is no fall, and the save is as it was before it:
// after an earlier fall that stands, that fall's.
TEST_P(Towers, AJetpackThatLiftsThePlayerOutOfAFallLeavesTheSaveAsBeforeIt) {
    KeepBotsAway();
    for (const bool fellFirst : {false, true}) {
        SCOPED_TRACE(fellFirst ? "from where an earlier fall landed" : "from the checkpoint");
        EnterAt(GetParam(), HighCheckpoint());
        if (fellFirst) {
            ASSERT_NO_FATAL_FAILURE(LandHalfwayDown());
            Play("tap Close\n wait 1");
        }
        const std::string fellBefore = Fell();
        const Vec3 spotBefore = SavedSpot();
        ASSERT_EQ(fellBefore, fellFirst ? "1\n" : "0\n");
        const Vec3 ledge = m_game.Player()->Position();

        ASSERT_NO_FATAL_FAILURE(DropPastTheSureMoment(ledge));
        EXPECT_EQ(Fell(), "1\n") << "a drop that is sure to count";
        EXPECT_LT(SavedSpot().y, 1) << "the ground below";

        ASSERT_NO_FATAL_FAILURE(HoldTheJetpack());
        Play("wait 0.3");
        ASSERT_LT(Height(), ledge.y - Tower().m_maxYDiff);
        EXPECT_EQ(Fell(), "1\n") << "flying far below the checkpoint, the player has not got back";
        ASSERT_TRUE(FlyOnto(ledge)) << "flown to height " << Height();
        ASSERT_TRUE(m_game.WaitUntil(3, [] { return Tower().m_player->character->IsGrounded(); }));
        Play("wait 0.5");
        EXPECT_LT(Distance(m_game.Player()->Position(), ledge), 1);
        EXPECT_EQ(State(), GameRunState::RUNNING);
        EXPECT_EQ(Fell(), fellBefore);
        EXPECT_LT(Distance(SavedSpot(), spotBefore), 0.01f);

        Crash();
        Enter(GetParam());
        const Vec3 checkpoint = Tower().m_checkpointList[HighCheckpoint()]->Position();
        EXPECT_LT(Distance(m_game.Player()->Position(), fellFirst ? ledge : checkpoint), 1.5f);
    }
}

TEST_F(TowerTest, BotsStartBesideAHighCheckpointAndAtTheBottomBelowIt) {
    for (const int checkpoint : {5, 3}) {
        SCOPED_TRACE(checkpoint);
        std::map<const AIRespawn*, Ref<WaypointScript>> starts;
        m_game.everyFrame = [&] {
            const auto tower = Kelvaro_AIManager::m_instance;
            if (!tower) return;
            for (const Ref<AIRespawn>& bot : tower->m_aiList) {
                if (bot->Self().IsActive() && !starts.contains(bot.Get()))
                    starts[bot.Get()] = bot->m_followAI->m_spawnWaypoint;
            }
        };
        EnterAt(kKelvaro, checkpoint);
        Play("wait 25");
        m_game.everyFrame = {};

        const Tower_AIManager& tower = Tower();
        ASSERT_EQ(starts.size(), tower.m_aiList.size());
        const auto waypointOf = [&](int index) { return tower.m_checkpointList[index]->m_wp; };
        for (const auto& [bot, start] : starts) {
            if (checkpoint > 3) {
                EXPECT_TRUE(start == waypointOf(checkpoint - 1) || start == waypointOf(checkpoint));
            } else {
                EXPECT_EQ(start, WaypointManager::m_instance->m_waypointScripts.front()) << "the bottom";
            }
            EXPECT_TRUE(bot->Get<SlapAction>().m_currentGA);
        }
    }
}

TEST_F(TowerTest, QuittingInTheIntroKeepsTheSavedSpot) {
    Play("set user_map_3_last_tower_y float 33\n enter 3\n wait 3\n restart");
    EXPECT_EQ(Play("get user_map_3_last_tower_y"), "33\n");
}

TEST_F(TowerTest, AReturningBotGoesBackToAWaypointItHasBeenAt) {
    EnterAt(kClimb, 0);
    auto& bot = First<AIReturnAutoFindWaypointBehaviour>();
    Play("wait 30");
    const float limit = HeightOf(Tower().LastIndex());
    WaypointScript& unreachable = NewObject("Far", bot.Position() + kUp * limit).Add<WaypointScript>();
    bot.ForceSetDes(&unreachable);
    bot.Get<FallDeath_RespawnAddon>().SetEnabled(false);
    Play("wait 5.1");
    EXPECT_NE(bot.CurrentWaypoint(), &unreachable);
}

TEST_F(TowerTest, TheAttackButtonSlapsWithAPlainGloveAndOnlyFiresAPower) {
    Enter(kKelvaro);
    SendBotsAway();
    PlayerSlapAction& action = *PlayerSlapAction::m_instance;
    for (const auto& [glove, slaps] : {std::pair{"Classic", true}, {"Gravity", false}}) {
        SCOPED_TRACE(glove);
        for (const Ref<GloveShelf>& shelf : ShelfManager::Instance->m_shelves) {
            if (shelf->m_ability->m_abilityName == glove) shelf->AssignDataToPlayer(action);
        }
        Play("wait 3");
        ASSERT_EQ(action.m_currentGA->m_abilityName, glove);
        const bool hadPower = action.CanAbility() && action.m_currentGA->m_cooldown > 0;
        Play("tap Attack\n wait 0.1");
        EXPECT_EQ(!action.m_canHit, slaps);
        EXPECT_EQ(hadPower && !action.CanAbility(), !slaps) << "the power went off";
        Play("wait 1");  // a glove put on in mid-swing would set the time until the next one
    }
}

/// Each hazard is tried on the player and on a bot, set down where it acts.
struct Hazards : TowerTest {
    void Visit(int checkpoint) {
        EnterAt(kKelvaro, checkpoint);
        SendBotsAway();
    }
    static BaseRespawn& IdleBot(int number = 0) {
        AIRespawn& bot = *Tower().m_aiList[number];
        bot.Self().SetActive(true);
        bot.brain->isBlock = true;
        bot.brain->Actions().Reset();
        return bot;
    }
    static std::array<BaseRespawn*, 2> Victims() { return {Tower().m_player.Get(), &IdleBot()}; }
    bool IsThrown(const BaseRespawn& victim, float seconds) {
        return m_game.WaitUntil(seconds, [&] { return victim.Get<SlapReactor>().m_isRagdolled; });
    }
};

TEST_F(Hazards, AMineThrowsWhoeverStaysAndArmsItselfAgain) {
    Visit(1);
    const Mine& mine = First<Mine>();
    for (BaseRespawn* victim : Victims()) {
        victim->SetCharacterPosition(mine.Position());
        EXPECT_FALSE(IsThrown(*victim, 0.7f));
        EXPECT_TRUE(IsThrown(*victim, 0.3f));
        Play("wait 14");
        EXPECT_FALSE(mine.red->IsActive());
        victim->SetCharacterPosition(Tower().m_checkpointList[1]->Position());
        Play("wait 2");
        EXPECT_TRUE(mine.red->IsActive());
    }
}

TEST_F(Hazards, DynamiteIsSetOffByABotAndSparesThePlayer) {
    Visit(1);
    EXPECT_THAT(Play("tap Dynamite\n wait 6\n log"), HasSubstr("rw_game_3_buy_dynamite"));
    const Mine* dynamite = MinePool::Instance->Self().FindInChildren<Mine>(Search::Active);
    ASSERT_TRUE(dynamite && dynamite->red->IsActive());
    IdleBot().SetCharacterPosition(dynamite->Position());
    EXPECT_TRUE(IsThrown(IdleBot(), 1.2f));
    EXPECT_FALSE(IsThrown(*Tower().m_player, 0.5f));
    EXPECT_FALSE(dynamite->Self().IsActive());
}

TEST_F(Hazards, TheRopesThrowAndTheirPlatesSetTheSpeed) {
    Visit(2);
    const Object& axle = *Scenes::Root().FindChild("Rope Axle");
    const auto under = [&](const Component& rope) {
        return axle.Position() + axle.Forward() * rope.Self().LocalPosition().z - kUp * 2.5f;
    };
    for (BaseRespawn* victim : Victims()) {
        victim->SetCharacterPosition(under(First<Rope>()));
        EXPECT_TRUE(m_game.WaitUntil(4.5f, [&] { return victim->character->VerticalSpeed() > 4; }));
        victim->SetCharacterPosition(under(First<SlapHitBoxRope>()));
        victim->character->SetVelocity({});
        Play("wait 0.1");
        EXPECT_TRUE(IsThrown(*victim, 8.5f));
    }
    for (const auto& plate : All<SwitchRotateSpeed>()) {
        for (int press = 0; press < 11; ++press) {
            for (const Vec3& spot : {plate->Position(), Tower().m_checkpointList[2]->Position()}) {
                IdleBot(1).SetCharacterPosition(spot);
                Play("wait 0.3");
            }
        }
        EXPECT_EQ(axle.Get<CustomDoRotateTransform>().m_rotateSpeed, plate->isPlus ? 180 : 90);
    }
}

TEST_F(Hazards, AFloorSwitchActsForFourSeconds) {
    Visit(3);
    for (const auto& plate : All<SwitchTrigger>()) {
        if (!plate->targetObject) continue;
        for (BaseRespawn* victim : Victims()) {
            victim->SetCharacterPosition(plate->Position());
            Play("wait 3.8");
            EXPECT_EQ(plate->targetObject->IsActive(), plate->switchOn);
            Play("wait 0.5");
            EXPECT_NE(plate->targetObject->IsActive(), plate->switchOn);
        }
    }
}

TEST_F(Hazards, TheCarouselCarriesItsRidersAndPlaysItsTune) {
    Visit(5);
    const Vec3 hub = Scenes::Root().FindChild("Turntable")->Position();
    m_game.Autoplay(10, [&] { return Distance(m_game.Player()->Position(), hub) < 3; });
    EXPECT_TRUE(AudioManager::Instance->IsLooping(AudioManager::Instance->clips.mingleSound));
    for (BaseRespawn* rider : Victims()) {
        rider->SetCharacterPosition(hub + kRight * 3.0f);
        Play("wait 2.5");
        EXPECT_GT(Angle(Flat(rider->Position() - hub), kRight), 70);
    }
}

TEST_F(Hazards, TheRedLightKillsAPlayerWhoMovesAndOneOfTwoBots) {
    Visit(8);
    const RedLightGreenLight& zone = *RedLightGreenLight::Instance;
    PlayerRespawn& player = *Tower().m_player;
    EXPECT_GT(Height(), 70);
    player.SetCharacterPosition(zone.Position());
    IdleBot(0).SetCharacterPosition(zone.Position());
    int deaths = 0;
    for (int bot : {0, 1}) Tower().m_aiList[bot]->m_characterDeathEvent.Listen(player, [&] { ++deaths; });
    Play("wait 12");
    EXPECT_FALSE(player.isDead);
    EXPECT_EQ(deaths, 0);

    IdleBot(1).SetCharacterPosition(zone.Position());
    Play("wait 12");
    EXPECT_EQ(deaths, 1);
    ASSERT_TRUE(m_game.WaitUntil(6, [&] { return zone.isRedLight; }));
    Play("stick 0 0.3\n wait 0.1");
    EXPECT_TRUE(player.isDead);
}

// Flown back above the checkpoint by the jetpack, the player is out of the drop: a landing from there would not count,
// so whoever leaves in flight must not come back at the bottom.
TEST_P(Towers, LeavingInFlightAboveTheCheckpointAfterAJetpackRescueKeepsTheCheckpoint) {
    KeepBotsAway();
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "left");
        EnterAt(GetParam(), HighCheckpoint());
        const Vec3 ledge = m_game.Player()->Position();
        ASSERT_NO_FATAL_FAILURE(DropPastTheSureMoment(ledge));
        ASSERT_EQ(Fell(), "1\n");
        ASSERT_NO_FATAL_FAILURE(HoldTheJetpack());
        // Straight up, beside the tower, to a few metres above the checkpoint, and hovering there.
        ASSERT_TRUE(m_game.WaitUntil(20, [&] { return Height() > ledge.y + 3; }));
        Play("wait 0.5");
        ASSERT_FALSE(Tower().m_player->character->IsGrounded());
        ASSERT_GT(Height(), ledge.y + 2);
        killed ? Crash() : m_game.Quit();
        Enter(GetParam());
        EXPECT_LT(Distance(m_game.Player()->Position(), ledge), 1.5f) << "came back at height " << Height();
    }
}

// The drop is saved on what a ray from the player's middle meets, but the player lands with its whole width: one that
// comes down on the edge of a ledge lands there, and whoever leaves just before must come back there too.
TEST_F(TowerTest, LeavingJustBeforeLandingOnTheEdgeOfALedgeComesBackOnThatLedge) {
    KeepBotsAway();
    constexpr int kFrom = 5;
    const auto dropOff = [&] {
        Play(
            Format("restart\n device remote inter_ad_on_off false\n set user_map_{}_checkpoint int {}\n"
                   " set tower_fell int 0",
                   kClimb, kFrom));
        Enter(kClimb);
        const auto& controller = Tower().m_player->Get<StateController>();
        const Vec3 way = Normalized(Vec3{-1, 0, 1});
        ASSERT_TRUE(m_game.WaitUntil(3, [&] {
            m_game.hands.Stick(controller.StickToward(way));
            return !Tower().m_player->character->IsGrounded() && Height() < HeightOf(kFrom) - 1;
        }));
        m_game.hands.Stick({});
    };
    ASSERT_NO_FATAL_FAILURE(dropOff());
    int frames = 0;
    for (; frames < 8 * 60 && State() != GameRunState::LOSE; ++frames) m_game.Frame();
    ASSERT_EQ(State(), GameRunState::LOSE);
    const Vec3 landed = m_game.Player()->Position();
    ASSERT_GT(landed.y, 20) << "on a ledge halfway down";

    ASSERT_NO_FATAL_FAILURE(dropOff());
    for (int step = 0; step < frames - 1; ++step) m_game.Frame();
    ASSERT_FALSE(Tower().m_player->character->IsGrounded());
    EXPECT_EQ(Play("get tower_fell"), "1\n");
    Crash();
    Enter(kClimb);
    EXPECT_LT(Distance(m_game.Player()->Position(), landed), 2)
        << "landed at height " << landed.y << ", came back at height " << Height();
}
// Steered, toward the keep and a ledge or out toward the fence, a player may land far from what is below it now, and
// the air brakes it when it lets go of the stick: where it will land is known only when it does. Whoever leaves in the
// air comes back on the ground straight below where it was, which is never higher than it got.
TEST_F(TowerTest, LeavingInTheAirComesBackOnTheGroundStraightBelow) {
    KeepBotsAway();
    constexpr int kFrom = 8;
    const auto steer = [&](float degrees) {
        const auto& controller = Tower().m_player->Get<StateController>();
        const Vec3 out = Normalized(Flat(controller.Position()));
        const float angle = glm::radians(degrees);
        m_game.hands.Stick(controller.StickToward(out * std::cos(angle) + Cross(kUp, out) * std::sin(angle)));
    };
    // Off the edge, then steered; returns the frames until the landing that counts.
    const auto dropOff = [&](float degrees, int most) {
        EnterAt(kKelvaro, kFrom);
        while (Tower().m_player->character->IsGrounded() || Height() > HeightOf(kFrom) - 0.5f) {
            steer(0);
            m_game.Frame();
        }
        int frames = 0;
        for (; frames < most && State() != GameRunState::LOSE; ++frames) {
            steer(degrees);
            m_game.Frame();
        }
        return frames;
    };
    for (const float degrees : {150.0f, 40.0f}) {
        const int frames = dropOff(degrees, 8 * 60);
        ASSERT_EQ(State(), GameRunState::LOSE) << degrees;
        for (const int early : {3, 10, 20}) {
            SCOPED_TRACE(Format("steered {} degrees, left {} frames before the landing", degrees, early));
            dropOff(degrees, frames - early);
            ASSERT_FALSE(Tower().m_player->character->IsGrounded());
            ASSERT_EQ(Play(Format("get user_map_{}_tower_fell", kKelvaro)), "1\n");
            const Vec3 left = m_game.Player()->Position();
            Crash();
            Enter(kKelvaro);
            EXPECT_LT(Distance(Flat(m_game.Player()->Position()), Flat(left)), 1) << "came back at " << Height();
            EXPECT_LT(Height(), left.y);
            Play("wait 2");
            EXPECT_FALSE(Tower().m_player->isDead || Tower().m_player->m_isRespawning);
        }
    }
}

// A deadly block is ground too. A player crossing over one in a long fall lands beyond it, alive; whoever leaves in the
// moment that it is straight below must not come back on it, to die and start again at the bottom.
TEST_F(TowerTest, LeavingWhileCrossingOverADeadlyBlockInALongFallDoesNotComeBackOnIt) {
    KeepBotsAway();
    // The gate of the floor switches, a long fall below the highest checkpoint.
    for (const auto& [game, from] : {std::pair{kKelvaro, 8}}) {
        SCOPED_TRACE(Format("game {} from checkpoint {}", game, from));
        const auto dead = [] { return Tower().m_player->isDead || Tower().m_player->m_isRespawning; };
        const auto fell = [&] {
            return Play(Format("get {}tower_fell", game == kClimb ? "" : Format("user_map_{}_", game)));
        };
        // Out of the sky, a metre and a half short of the highest deadly block that lies a long fall below, and
        // steered across it.
        Vec3 block{0}, ahead{0};
        const auto crossOver = [&](int most) {
            EnterAt(game, from);
            const Object* found = HighestKillBlockBelow(from);
            ASSERT_TRUE(found);
            block = found->Position();
            ahead = Normalized(Flat(found->Forward()));
            const float up = std::min(9.0f, HeightOf(from) - 9 - block.y);
            Tower().m_player->SetCharacterPosition(block - ahead * 1.5f + kUp * up);
            const auto& controller = Tower().m_player->Get<StateController>();
            for (int frame = 0; frame < most && !Tower().m_player->character->IsGrounded(); ++frame) {
                m_game.hands.Stick(controller.StickToward(ahead) * 0.5f);
                m_game.Frame();
            }
        };
        ASSERT_NO_FATAL_FAILURE(crossOver(5 * 60));
        Play("stick 0 0\n wait 1");
        ASSERT_FALSE(dead()) << "landed beyond the block";
        const Vec3 landed = m_game.Player()->Position();
        ASSERT_GT(Dot(landed - block, ahead), 0.5f);
        ASSERT_GT(landed.y, block.y - 2) << "on the deck of the block";

        // The frame in which the block is straight below.
        int over = -1;
        for (int frame = 1; frame < 3 * 60 && over < 0; ++frame) {
            ASSERT_NO_FATAL_FAILURE(crossOver(frame));
            if (Distance(Flat(m_game.Player()->Position()), Flat(block)) < 0.3f) over = frame;
        }
        ASSERT_GE(over, 0);
        ASSERT_NO_FATAL_FAILURE(crossOver(over));
        ASSERT_FALSE(Tower().m_player->character->IsGrounded());
        ASSERT_EQ(fell(), "1\n");
        Crash();
        Enter(game);
        Play("wait 2");
        EXPECT_FALSE(dead());
        EXPECT_GT(Height(), block.y - 2) << "came back at the bottom; it landed at height " << landed.y;
    }
}

// Counts the two fail reports of a checkpoint in what the services got since the last look.
int FailReports(const std::string& log, int game, int checkpoint) {
    int count = 0;
    for (const std::string& line : {Format("analytics fail_game_{}_cp_{}\n", game, checkpoint),
                                    Format("analytics fail_game_{}_lv_0_cp_{}\n", game, checkpoint)}) {
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
    }
    return count;
}

// A counted fall is reported once. One left in mid-air, once it is sure to count, is a fall in the save all the same,
// reported by the next start and by no start after it.
TEST_F(TowerTest, AFallLeftInMidAirIsReported) {
    KeepBotsAway();
    for (const auto& [game, from] : {std::pair{kClimb, 6}, std::pair{kKelvaro, 8}}) {
        SCOPED_TRACE(Format("game {} from {}", game, from));
        EnterAt(game, from);
        const std::string fellKey = Format("get {}tower_fell", game == kClimb ? "" : Format("user_map_{}_", game));
        const auto& controller = Tower().m_player->Get<StateController>();
        Play("log");
        ASSERT_TRUE(m_game.WaitUntil(6, [&] {
            m_game.hands.Stick(controller.StickToward(Flat(controller.Position())));
            return Play(fellKey) == "1\n" && !Tower().m_player->character->IsGrounded();
        }));
        Play("stick 0 0");
        std::string log = Play("log");
        Crash();
        Enter(game);
        Play("wait 3");
        log += Play("log");
        EXPECT_EQ(FailReports(log, game, from), 2) << log;
        // Killed again at once, before anything else happens.
        Crash();
        Enter(game);
        Play("wait 3");
        log = Play("log");
        EXPECT_EQ(FailReports(log, game, from), 0) << log;
    }
}

// A second drop that becomes sure while the popup of the first is open is left to the popup. If the popup closes
// before it lands, the landing reports it; leaving instead, in the air, must report it all the same. Left in the air
// while the popup is still open, it is the loss that the popup has reported already.
TEST_F(TowerTest, ADropBegunUnderAnOpenPopupIsReportedWhenThePopupClosesBeforeItLands) {
    KeepBotsAway();
    enum Then { kLands, kLeaves, kLeavesUnderThePopup };
    for (const Then then : {kLands, kLeaves, kLeavesUnderThePopup}) {
        SCOPED_TRACE(then == kLands ? "landed" : then == kLeaves ? "left in mid-air" : "left in mid-air, popup open");
        const bool leaves = then != kLands;
        constexpr int kFrom = 8;
        EnterAt(kKelvaro, kFrom);
        ASSERT_NO_FATAL_FAILURE(LandHalfwayDown());
        ASSERT_EQ(State(), GameRunState::LOSE);
        Play("log");
        const float ledge = Height();
        // Shoved off the corner, out of the tower, as a rope or a slap would, with the popup still open.
        const Vec3 at = m_game.Player()->Position();
        Tower().m_player->SetCharacterPosition(at + Normalized(Flat(at)) * 4.0f);
        ASSERT_TRUE(m_game.WaitUntil(
            5, [&] { return !Tower().m_player->character->IsGrounded() && Height() < ledge - Tower().m_maxYDiff - 1; }))
            << "at " << m_game.Player()->Position().x << " " << Height() << " " << m_game.Player()->Position().z
            << " from " << ledge << " grounded " << Tower().m_player->character->IsGrounded();
        m_game.hands.Stick({});
        ASSERT_EQ(State(), GameRunState::LOSE);
        ASSERT_EQ(Play("get user_map_3_tower_fell"), "1\n");
        if (then != kLeavesUnderThePopup) Play("tap Close");
        ASSERT_EQ(State(), then == kLeavesUnderThePopup ? GameRunState::LOSE : GameRunState::RUNNING);
        ASSERT_FALSE(Tower().m_player->character->IsGrounded()) << "still in the air, at height " << Height();
        std::string log;
        if (leaves) {
            log = Play("log");
            Crash();
            Enter(kKelvaro);
            Play("wait 3");
        } else {
            ASSERT_TRUE(m_game.WaitUntil(10, [] { return State() == GameRunState::LOSE; }));
        }
        log += Play("log");
        EXPECT_EQ(FailReports(log, kKelvaro, kFrom), then == kLeavesUnderThePopup ? 0 : 2) << log;
    }
}

// A drop that ends in a death is one loss: the death is reported, and the fall it became is not reported as well.
TEST_F(TowerTest, ADropIntoADeadlyBlockReportsOnlyTheDeath) {
    KeepBotsAway();
    constexpr int kFrom = 8;
    EnterAt(kKelvaro, kFrom);
    Play("log");
    Vec3 block;
    ASSERT_NO_FATAL_FAILURE(DropOntoAKillBlockBelow(kFrom, block));
    ASSERT_TRUE(m_game.WaitUntil(5, [] { return Tower().m_player->isDead; }));
    Play("wait 3");
    const std::string log = Play("log");
    EXPECT_EQ(FailReports(log, kKelvaro, kFrom), 2) << log;
    EXPECT_LT(std::stof(Play("get user_map_3_last_tower_y")), 1);
}

// With the shield on, a deadly block is ground to land on; but whoever leaves there comes back without it, and would
// die on it: it comes back at the bottom, where that would lead, and alive.
TEST_F(TowerTest, LeavingAfterLandingOnADeadlyBlockUnderTheShieldDoesNotComeBackOnIt) {
    KeepBotsAway();
    constexpr int kFrom = 8;
    EnterAt(kKelvaro, kFrom);
    Play("device ads reward\n tap Shield\n wait 4");
    ASSERT_TRUE(ShieldComponent::IsOn());
    Vec3 block;
    ASSERT_NO_FATAL_FAILURE(DropOntoAKillBlockBelow(kFrom, block));
    ASSERT_TRUE(m_game.WaitUntil(5, [] { return State() == GameRunState::LOSE; }));
    ASSERT_FALSE(Tower().m_player->isDead);
    const Vec3 landed = m_game.Player()->Position();
    EXPECT_LT(std::stof(Play("get user_map_3_last_tower_y")), block.y) << "saved on the block, landed at " << landed.y;
    Crash();
    Enter(kKelvaro);
    Play("wait 2");
    EXPECT_FALSE(Tower().m_player->isDead || Tower().m_player->m_isRespawning);
    EXPECT_LT(Height(), 1);
}

// A long drop, once sure, and whatever comes next: the fall is reported once in all.
TEST_F(TowerTest, ALongDropIsReportedOnceWhateverFollowsItsSureMoment) {
    KeepBotsAway();
    constexpr int kFrom = 8;
    const char* cases[] = {"",
                           "crash",
                           "quit",
                           "device background\n device clock 30\n wait 1\n device foreground",
                           "device ads reward\n tap Skip",
                           "device ads manual\n tap Skip\n wait 4\n tap AdClose"};
    for (const char* then : cases) {
        SCOPED_TRACE(then);
        EnterAt(kKelvaro, kFrom);
        Play("log");
        const auto& controller = Tower().m_player->Get<StateController>();
        ASSERT_TRUE(m_game.WaitUntil(6, [&] {
            m_game.hands.Stick(controller.StickToward(Flat(controller.Position())));
            return Play("get user_map_3_tower_fell") == "1\n" && !Tower().m_player->character->IsGrounded();
        }));
        Play("stick 0 0");
        std::string log;
        const std::string_view what = then;
        if (what == "crash" || what == "quit") {
            log = Play("log");
            what == "crash" ? Crash() : m_game.Quit();
            Enter(kKelvaro);
        } else {
            Play(then);
        }
        Play("wait 8");
        log += Play("log");
        EXPECT_EQ(FailReports(log, kKelvaro, kFrom), 2) << log;
    }
}

// Flown up out of a drop by the jetpack, the player has lost nothing yet: where the flight ends says whether it has.
TEST_P(Towers, ADropThatTheJetpackInterruptsIsReportedOnceIfItLandsBelowAndNotIfItEndsOnTheLedge) {
    KeepBotsAway();
    for (const bool ontoTheLedge : {false, true}) {
        SCOPED_TRACE(ontoTheLedge ? "flown back onto the ledge" : "landed below after the flight");
        EnterAt(GetParam(), HighCheckpoint());
        const Vec3 ledge = m_game.Player()->Position();
        const float sure = ledge.y - Tower().m_maxYDiff;
        Play("log");
        ASSERT_NO_FATAL_FAILURE(DropPastTheSureMoment(ledge));
        ASSERT_NO_FATAL_FAILURE(HoldTheJetpack());
        ASSERT_TRUE(m_game.WaitUntil(20, [&] { return Height() > sure + 1; })) << "flown to height " << Height();
        if (ontoTheLedge) {
            ASSERT_TRUE(FlyOnto(ledge)) << "flown to height " << Height();
            ASSERT_TRUE(m_game.WaitUntil(3, [] { return Tower().m_player->character->IsGrounded(); }));
            Play("wait 1");
        } else {
            // Out of the drop, then into it again.
            m_game.hands.Hold("Jet Pack", false);
            ASSERT_TRUE(m_game.WaitUntil(10, [] { return State() == GameRunState::LOSE; }));
            ASSERT_LT(Height(), sure - 1);
        }
        const std::string log = Play("log");
        EXPECT_EQ(FailReports(log, GetParam(), HighCheckpoint()), ontoTheLedge ? 0 : 2) << log;
        EXPECT_EQ(Fell(), ontoTheLedge ? "0\n" : "1\n");
    }
}

// A cracked pane breaks under whoever steps on it and a fading tile fades away soon after. Leaving in a drop over
// either saves a spot on it, and the next start must not stand the player on ground that is gone a moment later.
TEST_P(Towers, AStartAfterLeavingInADropOverGroundThatGivesWayIsOnGroundThatKeepsHolding) {
    KeepBotsAway();
    EnterAt(GetParam(), HighCheckpoint());
    std::vector<std::pair<const char*, Vec3>> pieces;
    if (!All<CustomBreak>().empty()) pieces.emplace_back("a cracked pane", All<CustomBreak>().front()->Position());
    ASSERT_FALSE(All<CustomFade>().empty());
    pieces.emplace_back("a fading tile", All<CustomFade>().front()->Position());
    for (const auto& [what, piece] : pieces) {
        SCOPED_TRACE(what);
        EnterAt(GetParam(), HighCheckpoint());
        Play("log");
        Tower().m_player->SetCharacterPosition(piece + kUp * 2.0f);
        Play("wait 0.2");
        ASSERT_FALSE(Tower().m_player->character->IsGrounded());
        ASSERT_EQ(Fell(), "1\n");
        const Vec3 spot = SavedSpot();
        ASSERT_LT(Distance(spot, piece), 0.5f) << "saved at " << spot.x << " " << spot.y << " " << spot.z;
        std::string log = Play("log");
        Crash();
        Enter(GetParam());
        Play("wait 4");
        log += Play("log");
        EXPECT_FALSE(Tower().m_player->isDead || Tower().m_player->m_isRespawning);
        EXPECT_EQ(State(), GameRunState::RUNNING);
        EXPECT_NEAR(Height(), spot.y, 1.5f) << "fell from the spot to " << Height();
        EXPECT_LT(Distance(Flat(m_game.Player()->Position()), Flat(spot)), 8);
        EXPECT_EQ(FailReports(log, GetParam(), HighCheckpoint()), 2) << "the one loss";
        EXPECT_EQ(Tower().CurrentIndex(), HighCheckpoint());
        EXPECT_EQ(Fell(), "1\n");
    }
}

// The tower goes on while the home screen loads, and a drop may land in that second, with the popup opening behind
// the loading screen. That loss belongs to the tower all the same, and is reported once.
TEST_P(Towers, AFallThatLandsAsThePlayerHeadsHomeIsReportedOnceForItsTower) {
    KeepBotsAway();
    EnterAt(GetParam(), HighCheckpoint());
    Play("log\n tap Pause");
    ASSERT_TRUE(m_game.WaitUntil(3, [] { return Hands::CanReach("Home"); }));
    Play("tap Home");
    ASSERT_TRUE(m_game.WaitUntil(5, [] { return GameManager::MiniGameIndex() == -1; }));
    ASSERT_NO_FATAL_FAILURE(LandHalfwayDown());
    std::string log = Play("home\n log");
    Enter(GetParam());
    Play("wait 3");
    log += Play("log");
    EXPECT_EQ(FailReports(log, GetParam(), HighCheckpoint()), 2) << log;
    EXPECT_THAT(log, testing::Not(HasSubstr("fail_game_-1")));
    EXPECT_EQ(Fell(), "1\n");
}

// Only a running climb loses. A second fall that lands under the open popup of the first is the loss it reports
// already, and a winner who is thrown off the top stays a winner: neither reports a loss.
TEST_P(Towers, AFallThatLandsUnderTheOpenPopupOrAfterTheWinReportsNoFurtherLoss) {
    KeepBotsAway();
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won ? "after the win" : "under the open popup");
        EnterAt(GetParam(), won ? Tower().LastIndex() - 1 : HighCheckpoint());
        Play("log");
        if (won) {
            HopOnto(Tower().LastIndex());
            ASSERT_EQ(State(), GameRunState::WIN);
        } else {
            ASSERT_NO_FATAL_FAILURE(LandHalfwayDown());
        }
        const GameRunState before = State();
        const int from = Tower().CurrentIndex();
        // Down to the bottom from there, as a slap off the ledge would send it.
        Tower().m_player->SetCharacterPosition(Tower().m_ogSpawnPos + kUp * 0.5f);
        ASSERT_TRUE(m_game.WaitUntil(2, [] { return Tower().m_player->character->IsGrounded(); }));
        Play("wait 0.5");
        ASSERT_LT(Height(), HeightOf(from) - 2 * Tower().m_maxYDiff);
        EXPECT_EQ(State(), before);
        EXPECT_EQ(FailReports(Play("log"), GetParam(), from), won ? 0 : 2);
    }
}

// A drop down the outside of the tower, close past a ledge, saves the spot beside it that the player's width would
// land on: its rim. The next start must stand the player on the ledge, not hang it over the edge to slide off.
TEST_P(Towers, AStartAfterLeavingInADropPastALedgeIsPlainlyOnIt) {
    KeepBotsAway();
    EnterAt(GetParam(), HighCheckpoint());
    // The landing of a lower checkpoint, and its outer edge, found straight down.
    const Vec3 landing = Tower().m_checkpointList[HighCheckpoint() - 3]->Position();
    const Vec3 out = Normalized(Flat(landing));
    const auto groundAt = [&](float reach) {
        return physics::CastRay(landing + out * reach + kUp * 1.0f, -kUp, 2, {.ignore = &Tower().m_player->Self()});
    };
    float edge = 0;
    while (groundAt(edge) && edge < 20) edge += 0.05f;
    ASSERT_LT(edge, 20);
    const Vec3 over = landing + out * (edge + 0.25f);
    Play("log");
    Tower().m_player->SetCharacterPosition(over + kUp * 2.0f);
    Play("wait 0.2");
    ASSERT_FALSE(Tower().m_player->character->IsGrounded());
    ASSERT_EQ(Fell(), "1\n");
    const Vec3 spot = SavedSpot();
    ASSERT_LT(Distance(Flat(spot), Flat(over)), 0.1f) << "saved at " << spot.x << " " << spot.y << " " << spot.z;
    std::string log = Play("log");
    Crash();
    Enter(GetParam());
    log += Play("wait 4\n log");
    const Vec3 start = m_game.Player()->Position();
    EXPECT_EQ(State(), GameRunState::RUNNING);
    EXPECT_NEAR(start.y, landing.y, 0.05f) << "at " << start.x << " " << start.y << " " << start.z;
    EXPECT_TRUE(physics::CastRay(start + kUp * 0.5f, -kUp, 1, {.ignore = &Tower().m_player->Self()}))
        << "the middle of the body is over the edge";
    EXPECT_LT(Distance(Flat(start), Flat(spot)), 3);
    EXPECT_EQ(Fell(), "1\n");
    EXPECT_EQ(FailReports(log, GetParam(), HighCheckpoint()), 2) << "the one loss";
}

// The floor switches' gate kills and their bridge spans a gap only for as long as a switch says, and a spot saved on
// either may be inside the gate or over the gap at the next start. That start is on ground that holds now, near the
// spot and alive, and it neither hands out the way back nor costs it.
TEST_F(Hazards, AStartAfterLeavingOnTheOpenGateOrOnTheBridgeIsOnGroundThatHoldsNow) {
    constexpr int kFrom = 8;
    for (const bool gate : {true, false}) {
        for (const bool inTheAir : {true, false}) {
            SCOPED_TRACE(Format("{} {}", inTheAir ? "left in a drop over" : "left standing on",
                                gate ? "the open gate" : "the bridge"));
            Visit(kFrom);
            Play("log");
            // The gate's plate takes it away while pressed; the bridge's shows it.
            const auto plate = [&]() -> const SwitchTrigger* {
                for (const Ref<SwitchTrigger>& plate : All<SwitchTrigger>()) {
                    if (plate->targetObject && plate->switchOn != gate) return plate.Get();
                }
                return nullptr;
            };
            ASSERT_TRUE(plate());
            const Object& target = *plate()->targetObject;
            IdleBot().SetCharacterPosition(plate()->Position());
            ASSERT_TRUE(m_game.WaitUntil(1, [&] { return target.IsActive() != gate; }));
            // From two metres above, as a long fall from the checkpoint would come down there.
            const Vec3 over = gate ? target.Position() - kUp * (target.Get<BoxCollider>().WorldBounds().Size().y / 2)
                                   : target.Position();
            Tower().m_player->SetCharacterPosition(over + kUp * 2.0f);
            if (inTheAir) {
                Play("wait 0.2");
                ASSERT_FALSE(Tower().m_player->character->IsGrounded());
                ASSERT_EQ(FellIn(kKelvaro), "1\n");
            } else {
                ASSERT_TRUE(m_game.WaitUntil(2, [] { return State() == GameRunState::LOSE; }));
                Play("tap Close\n wait 0.5");
            }
            const Vec3 spot = SavedSpotIn(kKelvaro);
            ASSERT_LT(Distance(Flat(spot), Flat(over)), 0.5f)
                << "saved at " << spot.x << " " << spot.y << " " << spot.z;
            std::string log = Play("log");
            inTheAir ? Crash() : m_game.Quit();
            Enter(kKelvaro);
            SendBotsAway();
            ASSERT_TRUE(plate());
            ASSERT_EQ(plate()->targetObject->IsActive(), gate) << "the switch is let go";
            const Vec3 start = m_game.Player()->Position();
            Play("wait 3");
            log += Play("log");
            EXPECT_FALSE(Tower().m_player->isDead || Tower().m_player->m_isRespawning);
            EXPECT_EQ(State(), GameRunState::RUNNING);
            EXPECT_NEAR(Height(), spot.y, 0.5f) << "started at " << start.x << " " << start.y << " " << start.z;
            EXPECT_LT(Distance(Flat(start), Flat(spot)), 6);
            EXPECT_EQ(Tower().CurrentIndex(), kFrom);
            EXPECT_EQ(FellIn(kKelvaro), "1\n");
            EXPECT_EQ(FailReports(log, kKelvaro, kFrom), 2) << "the one loss";
        }
    }
}

// A mine goes off under whoever steps into it and throws them far, off the tower from its edge. Leaving in a drop
// over one saves a spot on it, and the next start must set the player down out of its reach, whose whole body sets
// it off.
TEST_F(Hazards, AStartAfterLeavingInADropOverAMineKeepsClearOfIt) {
    constexpr int kFrom = 8;
    for (int way = 0; way < 8; ++way) {
        SCOPED_TRACE(Format("{} degrees round the mine", 45 * way));
        Visit(kFrom);
        // The mine nearest the edge, from where a blast throws off the tower.
        const Mine* outer = nullptr;
        for (const Ref<Mine>& mine : All<Mine>()) {
            if (mine->isPlayerDynamite) continue;
            if (!outer || Length(Flat(mine->Position())) > Length(Flat(outer->Position()))) outer = mine.Get();
        }
        ASSERT_TRUE(outer);
        const Vec3 over = outer->Position() + Yaw(45 * float(way)) * Normalized(Flat(outer->Position())) * 0.45f;
        Play("log");
        Tower().m_player->SetCharacterPosition(over + kUp * 2.0f);
        Play("wait 0.2");
        ASSERT_FALSE(Tower().m_player->character->IsGrounded());
        ASSERT_EQ(FellIn(kKelvaro), "1\n");
        const Vec3 spot = SavedSpotIn(kKelvaro);
        ASSERT_LT(Distance(Flat(spot), Flat(over)), 0.5f) << "saved at " << spot.x << " " << spot.y << " " << spot.z;
        std::string log = Play("log");
        Crash();
        Enter(kKelvaro);
        SendBotsAway();
        const Vec3 start = m_game.Player()->Position();
        EXPECT_FALSE(IsThrown(*Tower().m_player, 2)) << "started at " << start.x << " " << start.y << " " << start.z;
        log += Play("wait 3\n log");
        EXPECT_EQ(State(), GameRunState::RUNNING);
        EXPECT_NEAR(Height(), spot.y, 0.5f);
        EXPECT_LT(Distance(Flat(start), Flat(spot)), 3);
        EXPECT_EQ(FellIn(kKelvaro), "1\n");
        EXPECT_EQ(FailReports(log, kKelvaro, kFrom), 2) << "the one loss";
    }
}

}  // namespace
}  // namespace kv
