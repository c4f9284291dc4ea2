/*
 * Plays three mini-games, ids 5, 6 and 7, through scripted sessions and checks who wins, what is
 * saved and what a rewarded revive brings back. Tests mix text commands given to Play, direct taps
 * and the autopilot, then read the managers' singletons and the stored values. End screens are
 * left through Reload, which waits for the scene load counter to rise before play goes on. Map
 * choice, progress and win counts live in the store, so they outlast those loads.
 */
#include "engine/character/character_actor.h"
#include "engine/character/character_brain.h"
#include "engine/core/format.h"
#include "game/foundation/timer.h"
#include "game/modes/colour_block/colour_deaths.h"
#include "game/modes/colour_block/colour_manager.h"
#include "game/modes/lava/lava_manager.h"
#include "game/modes/lava/lava_screen.h"
#include "game/modes/race/race_manager.h"
#include "game/modes/race/race_screen.h"
#include "game/startup/game_manager.h"
#include "support/play_test.h"

namespace kv {
namespace {

using testing::HasSubstr;

// The scripts and saved keys below also spell these ids out, as in "enter 5" and
// "user_map_6_checkpoint", so a change here has to be carried into them.
constexpr int kLava = 5, kRace = 6;

struct MapModes : PlayTest {
    using PlayTest::PlayTest;

    // Looks the manager up on every call instead of keeping a pointer, so a wait that polls it
    // follows the current instance.
    static GameRunState State() { return BaseUIManager::Instance.As<GenericUIManager>()->State(); }
    void WaitForLoss(float seconds) {
        ASSERT_TRUE(m_game.WaitUntil(seconds, [] { return State() == GameRunState::LOSE; }));
    }

    /// Taps an end screen's button, past the rate-us prompt, and waits for the scene to start again.
    void Reload(const char* button) {
        Play("wait 3");
        if (Hands::CanReach("Close")) Play("tap Close\n wait 1");
        // Read before the tap, so that a load starting in the tap's own frame still counts as a
        // new one.
        const int loads = Scenes::LoadCount();
        m_game.Tap(button);
        ASSERT_TRUE(m_game.WaitUntil(20, [&] { return Scenes::LoadCount() > loads; }));
        Play("wait 2");
    }

    /// Bots slap and dodge, so a game may take more than one go.
    void WinWithin(int tries) {
        // WinWithin(6) allows six games: five losses bring tries down to 1 and reload, and a sixth
        // brings it to 0 and fails. A win leaves the end screen up for the caller.
        while (m_game.Autoplay(300) != Outcome::Won) {
            ASSERT_GT(--tries, 0);
            Reload("Replay");
        }
    }
};

struct Visit {
    int gameId;
    int seed;
};

struct EveryMap : MapModes, testing::WithParamInterface<Visit> {
    // The parameter can be read here because GoogleTest sets it before it constructs the fixture.
    EveryMap() : MapModes(GetParam().seed) {}
};

INSTANTIATE_TEST_SUITE_P(LavaAndRace, EveryMap,
                         testing::Values(Visit{kLava, 1}, Visit{kLava, 2}, Visit{kRace, 1}, Visit{kRace, 2}));

TEST_P(EveryMap, IsWonByThePilotAndCountedOnce) {
    const int id = GetParam().gameId;
    const std::string mapsWon = Format("user_map_{}_checkpoint", id);
    m_game.Enter(id);
    // There are three maps, so the fourth win repeats one already won and the count has to stay at
    // 3.
    for (int won : {1, 2, 3, 3}) {
        // A failed ASSERT inside WinWithin returns from that helper alone; this wrapper is what
        // stops the test as well.
        ASSERT_NO_FATAL_FAILURE(WinWithin(6)) << won;
        EXPECT_EQ(m_game.saved.GetInt(mapsWon), won);
        Reload("Next");
    }
    EXPECT_THAT(Play("home\n ui"), HasSubstr("100.00"));
}

TEST_F(MapModes, AStoredMapOutsideTheListShowsTheList) {
    // Stored maps count from 0, so 7 lies past the last valid value, 2, and the list must open
    // instead of a map.
    for (const auto& [id, key] : {std::pair{kLava, "lava_current_map"}, {kRace, "race_current_map"}}) {
        Play(Format("home\n set {} int 7\n enter {}\n wait 1", key, id));
        EXPECT_TRUE(Hands::CanReach("Map 3")) << key;
    }
}

TEST_F(MapModes, BotsFinishEveryRaceAndALatePlayerLosesAndRacesTheSameMapAgain) {
    for (int map = 0; map < 3; ++map) {
        // Labels count from 1 and the store from 0: "Map 1" is saved as race_current_map 0, which
        // the last check of the loop relies on.
        Play(Format("restart\n enter 6\n tap \"Map {}\"", map + 1));
        const auto& race = First<G10_AIManager>();
        const Vec3 lane = race.m_aiList.front()->Position();
        // The stick is held forward through the countdown to show that neither the player nor the
        // front bot leaves its place before the start.
        Play("stick 0 1");
        ASSERT_TRUE(m_game.WaitUntil(30, [&] { return race.HasStarted(); }));
        EXPECT_LT(Length(Flat(m_game.Player()->Position())), 2);
        EXPECT_LT(Distance(race.m_aiList.front()->Position(), lane), 0.5f);
        Play("stick 0 0");
        // The player stands still until two bots are home, so even the autopilot comes too late
        // and must lose.
        EXPECT_TRUE(m_game.WaitUntil(240, [&] { return race.BotsAtEnd() >= 2; })) << "map " << map;
        EXPECT_EQ(m_game.Autoplay(200), Outcome::Lost);
        EXPECT_EQ(Play("get race_map_progress"), "absent\n");
        Reload("Replay");
        EXPECT_FALSE(Hands::CanReach("Map 1"));
        EXPECT_EQ(m_game.saved.GetInt("race_current_map"), map);
    }
}

TEST_F(MapModes, ARaceEndsOnce) {
    Play("enter 6");
    ASSERT_EQ(m_game.Autoplay(200), Outcome::Won);
    const Ref<CheckPoint> finish = First<G10_AIManager>().m_checkpointList.back();
    // Raises the finish event by hand after the win, as a second crossing would; progress and
    // count must both stay at 1.
    finish->m_checkpointReachedEvent(*finish);
    EXPECT_EQ(Play("get race_map_progress\n get user_map_6_checkpoint"), "1\n1\n");
}

TEST_F(MapModes, BotsClimbEveryLavaMap) {
    for (int map = 1; map <= 3; ++map) {
        Play(Format("restart\n enter 5\n tap \"Map {}\"", map));
        const float summit = Scenes::Root().FindChild("Summit")->Position().y;
        float highest = 0;
        // The callback never asks to stop. It is there to sample the bots as the game runs,
        // keeping the greatest height because a bot may drop again after its climb.
        m_game.Autoplay(60, [&] {
            for (const auto& bot : G4_AIManager::m_instance->m_aiList) highest = std::max(highest, bot->Position().y);
            return false;
        });
        EXPECT_GT(highest, summit - 0.5f) << "map " << map;
    }
}

TEST_F(MapModes, AnIdlePlayerLosesToTheLavaAndOnlyAWholeAdRevives) {
    Play("enter 5\n tap \"Map 1\"");
    WaitForLoss(30);
    // An ad closed early earns nothing, so the loss must still stand five seconds later.
    Play("device ads close\n wait 1\n tap Revive\n wait 5");
    EXPECT_EQ(State(), GameRunState::LOSE);
    Play("device ads reward\n tap Revive");
    ASSERT_TRUE(m_game.WaitUntil(10, [] { return State() == GameRunState::RUNNING; }));
    EXPECT_NEAR(Timer::m_instance->m_currentTime, 23, 0.1f);
    // The revived player stays idle: still in play after 2.9 seconds, then lost again within the
    // next 5, so at most 7.9 seconds after the revive was seen.
    Play("wait 2.9");
    EXPECT_EQ(State(), GameRunState::RUNNING);
    WaitForLoss(5);
}

// The lava rises on behind the loading screen while the home screen loads, and may run out in that second. The map is
// won all the same, and counted for the lava game, once: its bit and its count go together, and its tile shows it.
TEST_F(MapModes, ALavaMapWonAsThePlayerHeadsHomeCountsForTheLavaGame) {
    Play("device remote inter_ad_on_off false\n enter 5\n tap \"Map 1\"");
    const auto due = [](float seconds) {
        // Captures by value because the returned predicate outlives the call that made it, and a
        // reference to the parameter would dangle.
        return [seconds] { return Timer::m_instance->m_isTimerOn && Timer::m_instance->m_currentTime < seconds; };
    };
    // Running means that the predicate stopped the autopilot, not the end of the game. The 3.5
    // seconds left have to cover the pause menu and the tap on Home.
    ASSERT_EQ(m_game.Autoplay(120, due(3.5f)), Outcome::Running);
    Play("stick 0 0\n log\n tap Pause");
    ASSERT_TRUE(m_game.WaitUntil(3, [] { return Hands::CanReach("Home"); }));
    Play("tap Home");
    // The index turns to -1 while the game is still running, so the win arrives when the current
    // index no longer names the lava game. That is why the checks below also look for keys and
    // events filed under -1.
    ASSERT_TRUE(m_game.WaitUntil(5, [] { return GameManager::MiniGameIndex() == -1; }));
    ASSERT_EQ(State(), GameRunState::RUNNING);
    ASSERT_TRUE(due(1)());
    EXPECT_EQ(Play("wait 3\n where"), "MainMenu\n");
    EXPECT_THAT(Play("log"), testing::AllOf(HasSubstr("complete_game_5_lv_0"), testing::Not(HasSubstr("_game_-1"))));
    EXPECT_EQ(Play("get lava_map_progress\n get user_map_5_checkpoint\n get user_map_-1_checkpoint"), "1\n1\nabsent\n");
    // One map won out of three gives 33.33%.
    EXPECT_THAT(Play("ui"), HasSubstr("Floor Is Lava 33.33%"));
}

TEST_F(MapModes, ThePilotOutlastsTheColourBots) {
    Play("enter 7");
    EXPECT_EQ(G6_AIManager::m_instance->BotsLeft(), 9);
    ASSERT_EQ(m_game.Autoplay(400), Outcome::Won);
    EXPECT_GE(G6_AIManager::m_instance->Level(), 4);
    EXPECT_THAT(Play("log"), HasSubstr("complete_game_7_lv_0"));
    Reload("Replay");
    EXPECT_EQ(G6_AIManager::m_instance->BotsLeft(), 9);
    Play("home");
}

TEST_F(MapModes, AnIdlePlayerFallsThroughTheColourFloorAndIsRevivedAtTheSameLevel) {
    Play("enter 7");
    WaitForLoss(60);
    // Read while the game is lost, to be compared once the revive has put the player back.
    const int level = G6_AIManager::m_instance->Level();
    Play("device ads close\n wait 1\n tap Revive\n wait 5");
    EXPECT_EQ(State(), GameRunState::LOSE);
    Play("device ads reward\n tap Revive\n wait 5");
    EXPECT_EQ(State(), GameRunState::RUNNING);
    EXPECT_EQ(G6_AIManager::m_instance->Level(), level);
    EXPECT_NEAR(m_game.Player()->Position().y, 0, 0.5f);
    EXPECT_EQ(m_game.Autoplay(400), Outcome::Won);
}

TEST_F(MapModes, APlayerTakenOutByTheParkourDeathComesBackWithARevive) {
    Play("enter 7\n wait 3");
    // This reference is used again after the revive, so the test expects the same player object to
    // return, not a new one.
    PlayerRespawn& player = *G6_AIManager::m_instance->m_player;
    // What a deadly contact does to a player that carries it.
    player.Self().Add<ParkourDeathEvent>().DeathAction();
    Play("wait 1");
    EXPECT_EQ(State(), GameRunState::LOSE);
    EXPECT_FALSE(player.Self().IsActive());

    Play("device ads reward\n tap Revive\n wait 5");
    EXPECT_EQ(State(), GameRunState::RUNNING);
    ASSERT_TRUE(player.Self().IsActive());
    // An active object is not enough: the death flags must be cleared, and the character, brain
    // and graphics must each be on again.
    EXPECT_FALSE(player.isDead || player.m_isRespawning);
    EXPECT_TRUE(player.character->IsEnabled() && player.brain->IsEnabled() && player.m_graphicComponent->IsActive());
    EXPECT_LT(Distance(player.Position(), G6_AIManager::m_instance->m_spawnPos), 1);
    EXPECT_EQ(m_game.Autoplay(400), Outcome::Won);
}

TEST_F(MapModes, TheColourFloorHasFewerSafeBlocksEachLevelAndNoTwinNeighbours) {
    Play("enter 7");
    LevelGenerator& floor = *LevelGenerator::m_instance;
    for (int level = 0; level < 30; ++level) {
        const ColorEnum before = floor.TargetColor();
        floor.SetupLevel(level);
        EXPECT_NE(floor.TargetColor(), before);
        const auto& blocks = floor.Blocks();
        // Level 0 has 12 safe blocks and level 10 has 2; from level 11 on the count stays at 1.
        EXPECT_EQ(std::ranges::count(blocks, floor.TargetColor(), &BlockColor::m_colr), std::max(12 - level, 1));
        // Treats the list as rows of ten: block 37 is compared with 36 beside it and 27 in the row
        // before. Starting at 10 keeps i - 10 in range. Blocks of the target colour are exempt.
        for (int i = 10; i < 100; ++i) {
            const ColorEnum color = blocks[i].m_colr;
            EXPECT_TRUE(color == floor.TargetColor() ||
                        (color != blocks[i - 1].m_colr && color != blocks[i - 10].m_colr));
        }
    }
}

}  // namespace
}  // namespace kv
