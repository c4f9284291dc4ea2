/*
 * Plays the two hide-and-seek games, partly as whole matches by the pilot and partly as staged
 * scenes between chosen characters. A test enters a game, lets StartAs carry it past the roulette
 * to the opened gate, or uses StartAlone to get the bots out of the way, then moves time on and
 * reads the state back. The scene stays loaded between matches, and LeaveEndScreen must bring back
 * its home panel before the next StartAs. Many waits sit just inside or just outside a time limit
 * of the game, so changing one can empty the check that follows it.
 */
#include <gmock/gmock.h>

#include <set>

#include "drive/stats.h"
#include "engine/character/character_actor.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh_view.h"
#include "game/foundation/button_effect_logic.h"
#include "game/modes/hide_and_seek/gun_characters.h"
#include "game/modes/hide_and_seek/hammer_game.h"
#include "game/modes/hide_and_seek/hide_bot_manager.h"
#include "game/modes/hide_and_seek/hide_manager.h"
#include "game/modes/hide_and_seek/hide_map.h"
#include "game/modes/hide_and_seek/hide_pool.h"
#include "game/weapons/bullet.h"
#include "support/play_test.h"

namespace kv {
namespace {

using testing::HasSubstr;
using testing::Not;
using Side = HunterSeeker_CharacterType;
using State = HunterSeeker_CharacterState;

constexpr int kHammers = 4, kGuns = 10;
constexpr Vec3 kLane{0, 0.05f, -12};  // open ground on every map, from here to the seekers' start

// The static shortcuts look the manager up anew on each call and dereference what they find, so
// they can be used from captureless lambdas but not before a game has been entered.
struct Match : PlayTest {
    static HunterSeeker_BaseGameManager& Game() { return HunterSeeker_BaseGameManager::Current(); }
    static HunterSeeker_BaseUIManager& Screen() { return *Game().uiManager; }
    static HunterSeeker_Player& Player() { return *Game().m_player; }
    static HunterSeeker_BotManager& Bots() { return *Game().m_bots; }
    static G2_ObjectPool& Pool() { return *G2_ObjectPool::Instance; }
    static bool IsPlaying() { return Game().CheckGameState(GameState::Playing); }

    void Enter(int gameId) { Play(Format("device remote inter_ad_on_off false\n enter {}", gameId)); }

    /// From the roulette to the opening of the gate, swapping sides if need be.
    void StartAs(Side side) {
        // The side is drawn before the roulette shows it, but a swap can be asked for only once
        // this button runs. The swap plays an ad, which the longer limit below leaves room for.
        ASSERT_TRUE(m_game.WaitUntil(10, [] { return Screen().buttonChangeSide->IsRunning(); }));
        if (Game().PlayerSide() != side) Play("wait 1\n tap ChangeSide");
        ASSERT_TRUE(m_game.WaitUntil(20, IsPlaying));
        ASSERT_TRUE(Player().CheckType(side));
    }

    /// The same with every bot standing still, far from the lane.
    void StartAlone(int gameId, Side side) {
        Enter(gameId);
        StartAs(side);
        for (const auto& bot : All<HunterSeeker_Bot>()) {
            // Each bot is initialised with the side it already has, so the head counts do not
            // change.
            bot->Init(bot->IsSeeker() ? Side::Seeker : Side::Hunter);
            // All bots share one point, 4 across and 12 back from kLane, which is about 12.6 units
            // away.
            bot->Teleport({4, 0.05f, -24});
        }
        Player().Teleport(kLane);
        m_game.Wait(1);
    }

    void LeaveEndScreen() {
        ASSERT_TRUE(m_game.WaitUntil(2, [] { return Screen().uiEnd->IsActive(); }));
        // The second call covers a first one that returns before the home panel is up. If the
        // first was enough, the condition already holds.
        m_game.Autoplay(10, [] { return Screen().uiHome->IsActive(); });
        m_game.Autoplay(10, [] { return Screen().uiHome->IsActive(); });
        ASSERT_TRUE(Screen().uiHome->IsActive());
    }

    // Takes a bullet straight from the pool and drops it from 3 units above the point, so no
    // character's aim, ammunition or walls beside the target play a part.
    static void FireAt(Vec3 point) {
        G11_Bullet& bullet = Pool().Get(Pool().bulletPool);
        bullet.Self().SetPosition(point + kUp * 3.f);
        bullet.Shoot(-kUp, 50);
    }
};

struct BothGames : Match, testing::WithParamInterface<int> {};
// Derives from BothGames just to get a suite name and prefix of its own, by which a test filter
// can pick or leave out the long matches.
struct LongBothGames : BothGames {};
INSTANTIATE_TEST_SUITE_P(HideAndSeek, BothGames, testing::Values(kHammers, kGuns));
INSTANTIATE_TEST_SUITE_P(LongHideAndSeek, LongBothGames, testing::Values(kHammers, kGuns));

TEST_P(BothGames, AreWonByThePilotAndLeftAgain) {
    Enter(GetParam());
    StartAs(Side::Hunter);
    EXPECT_THAT(Play("log"), Not(HasSubstr("start_game")));
    // A match lasts about 61 seconds, so a limit of 70 lets it reach its end either way.
    ASSERT_EQ(m_game.Autoplay(70), Outcome::Won);
    EXPECT_THAT(Play("log"), HasSubstr(Format("complete_game_{}_lv_0_Hunter", GetParam())));
    m_game.Home();
}

TEST_P(BothGames, SayWhyTheGameEndedForTheSidePlayed) {
    struct Case {
        Side side;
        bool win;
        const char* reason;
    };
    const Case cases[] = {{Side::Hunter, true, "You found them all!"},
                          {Side::Hunter, false, "Time's up! Some got away."},
                          {Side::Seeker, true, "Time's up! Nobody found you!"},
                          {Side::Seeker, false, "You were found!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Enter(GetParam());
        StartAs(c.side);
        // Ending the game by hand makes the text depend on the side and the result alone, whatever
        // has happened on the map.
        Game().EndGame(c.win);
        ASSERT_TRUE(m_game.WaitUntil(2, [] { return Screen().uiEnd->IsActive(); }));
        m_game.Wait(1.5f);
        const std::string shown = Play("ui");
        for (const Case& other : cases) {
            // The addresses are equal only for the row being played, so its own reason must be
            // shown and the other three must not. The added quotes make the match cover a whole
            // label.
            EXPECT_EQ(shown.find(Format("\"{}\"", other.reason)) != std::string::npos, &other == &c) << shown;
        }
        m_game.Home();
    }
}

TEST_P(BothGames, HaveMapsFullOfPropsThatCanAllBeReached) {
    Enter(GetParam());
    ASSERT_EQ(Game().maps.size(), 2u);
    for (const auto& map : Game().maps) {
        // One map is active at a time, so the path search and the props belong to the map being
        // checked.
        for (const auto& other : Game().maps) other->Self().SetActive(other == map);
        std::set<MeshPtr> kinds;
        for (const auto& prop : map->listChangeObject) {
            kinds.insert(prop->GetMesh());
            const std::vector<Vec3> way = nav::FindPath(map->GetSpawnerPoint(false), prop->Position());
            // Must stop the test here, because back() on an empty path is undefined.
            ASSERT_FALSE(way.empty());
            // A path may end beside a prop instead of inside it, so coming within 4 units counts
            // as reaching it.
            EXPECT_LT(Distance(way.back(), prop->Position()), 4) << prop->Position().x << ", " << prop->Position().z;
        }
        EXPECT_GE(map->listChangeObject.size(), 30u);
        EXPECT_GE(kinds.size(), 10u);
    }
}

TEST_P(LongBothGames, AreWonOnEitherSideOfEveryMap) {
    Enter(GetParam());
    // Two maps times two sides make four pairs. Maps are told apart by address, which works
    // because both stay in the scene between matches.
    std::set<std::pair<const void*, Side>> won;
    for (int game = 0; game < 12 && won.size() < 4; ++game) {
        const void* map = &Game().CurrentMap();
        // A win moves on to the other map and a loss keeps the same one, so a lost pair is tried
        // again. Without losses the order is hunter on both maps, then seeker on both, and 12
        // games leave room for 8 losses.
        const Side side = won.contains({map, Side::Hunter}) ? Side::Seeker : Side::Hunter;
        StartAs(side);
        if (m_game.Autoplay(70) == Outcome::Won) won.insert({map, side});
        LeaveEndScreen();
    }
    EXPECT_EQ(won.size(), 4u);
}

TEST_P(LongBothGames, HaveHunterBotsThatCatchBotsAndACarelessPlayerOnEveryMap) {
    Enter(GetParam());
    for (int map = 0; map < 2; ++map) {
        // It fidgets in the open, in front of the gate.
        StartAs(Side::Seeker);
        m_game.WaitUntil(70, [&] {
            // The stick changes direction every 10 frames, so the player stays near its spot but
            // keeps steering, which is what lets a scan find it.
            m_game.hands.Stick({Time::Frame() % 20 < 10 ? 0.3f : -0.3f, 0});
            return !IsPlaying();
        });
        // A seeker wins when the time runs out, so losing means it was caught.
        ASSERT_TRUE(Game().CheckGameState(GameState::Lose)) << map;
        LeaveEndScreen();

        int caught = 0;
        // The first round is ended as a loss to stay on this map, the second as a win to move on
        // to the next.
        for (const bool last : {false, true}) {
            StartAs(Side::Hunter);
            // Stops at two catches, or at 59 seconds while the match is still on. With the player
            // hunting there are 7 seekers, so 7 minus those left is the number caught.
            m_game.WaitUntil(59, [] { return Game().SeekersLeft() < 6; });
            caught += 7 - Game().SeekersLeft();
            Game().EndGame(last);
            LeaveEndScreen();
        }
        EXPECT_GE(caught, 2) << map;
    }
}

TEST_P(LongBothGames, KeepTheirCountsAndLeakNothingOverTenGames) {
    Enter(GetParam());
    Census settled;
    for (int game = 0; game < 10; ++game) {
        // Sides alternate, and games 2, 5 and 8 are idled through until the time is up: two as
        // hunter and one as seeker.
        const bool hides = game % 2, idles = game % 3 == 2;
        const auto* map = &Game().CurrentMap();
        StartAs(hides ? Side::Seeker : Side::Hunter);
        // Nine bots and the player make ten: 8 seekers and 2 hunters when the player hides, 7 and
        // 3 when it hunts.
        EXPECT_EQ(Screen().seekerText->Text(), hides ? "8" : "7");
        EXPECT_EQ(Screen().hunterText->Text(), hides ? "2" : "3");
        // Counts the free seekers again on every frame of play, the player adding 0 or 1, so a
        // count that is wrong for a single frame is noticed.
        m_game.everyFrame = [] {
            if (!IsPlaying()) return;
            const auto isFree = [](const auto& one) { return one->IsSeeker() && !one->CheckState(State::Stun); };
            ASSERT_EQ(Game().SeekersLeft(),
                      std::ranges::count_if(Bots().botPlayers_Seeker, isFree) + isFree(&Player()));
        };
        if (!idles) m_game.Autoplay(70, [] { return !IsPlaying(); });
        ASSERT_TRUE(m_game.WaitUntil(70, [] { return !IsPlaying(); }));
        // Removed before the next match is prepared, so the hook checks just the match it was set
        // for.
        m_game.everyFrame = {};
        const bool won = Game().CheckGameState(GameState::Win);
        LeaveEndScreen();
        EXPECT_EQ(&Game().CurrentMap() != map, won);

        // The bots get time to settle first; after that, two more seconds must not move them, and
        // none may keep a target or be targeted.
        m_game.Wait(1.5f);
        const auto bots = All<HunterSeeker_Bot>();
        ASSERT_EQ(bots.size(), 9u);
        const Vec3 before = bots.front()->Position();
        m_game.Wait(2);
        EXPECT_LT(Distance(before, bots.front()->Position()), 0.01f);
        for (const auto& bot : bots) {
            EXPECT_TRUE(bot->IsRunning() && bot->CheckState(State::Frozen) && !bot->Target() && !bot->GetTargetState());
        }
        const Census now = Census::Take();
        // The first two games, one on each side, may still fill pools and create things on first
        // use. Their end is the baseline, and games 2 to 9 are held to it; with 9 bots the margin
        // is 18 objects.
        if (game == 1) settled = now;
        if (game <= 1) continue;
        // Winged skins bring an object or two each, the rate prompt one listener, and a decoy's cooldown a tween.
        EXPECT_LE(now.objects, settled.objects + 2 * std::ssize(bots));
        EXPECT_LE(now.listeners, settled.listeners + 1);
        EXPECT_LE(now.tweens, 1);
    }
}

TEST_F(Match, TheRouletteStopsOnTheDrawnSideWhichOnlyAFinishedAdSwaps) {
    Enter(kHammers);
    // The number of the side also indexes sideText, and with two sides numbered 0 and 1 the other
    // one is 1 - drawn.
    const int drawn = int(Game().PlayerSide());
    m_game.WaitUntil(10, [] { return Screen().buttonChangeSide->IsRunning(); });
    EXPECT_TRUE(Screen().sideText[drawn]->IsActive());
    Play("device ads close\n wait 0.5\n tap ChangeSide\n wait 2");
    EXPECT_EQ(int(Game().PlayerSide()), drawn);
    Play("device ads reward\n wait 1\n tap ChangeSide\n wait 4");
    EXPECT_EQ(int(Game().PlayerSide()), 1 - drawn);
    EXPECT_TRUE(Screen().sideText[1 - drawn]->IsActive());
    // A swap that went through takes the button away, so there is one swap per match.
    EXPECT_FALSE(Hands::CanReach("ChangeSide"));
}

TEST_F(Match, TheGateHoldsTheHuntersUntilTheStartAndTimeRunsOutOnThem) {
    Enter(kHammers);
    m_game.WaitUntil(20, [] { return Screen().uiGamePlay->IsActive(); });
    // Keeps whichever side was drawn; the expectations at the end are turned round to suit it.
    const bool hides = Player().IsSeeker();
    m_game.WaitUntil(10, IsPlaying);
    for (const auto& hunter : Bots().botPlayers_Hunter) {
        EXPECT_LT(hunter->Position().z, -16);
        // Stopped hunters catch nobody, so the clock alone ends this match.
        hunter->Stopped();
    }
    EXPECT_EQ(Screen().timeText->Text(), "60");
    // The clock reads 0 at 60.5 seconds but play goes on; the end has to fall between 60.5 and
    // 61.5.
    m_game.Wait(60.5f);
    EXPECT_EQ(Screen().timeText->Text(), "0");
    EXPECT_TRUE(IsPlaying());
    m_game.Wait(1);
    EXPECT_TRUE(Game().CheckGameState(hides ? GameState::Win : GameState::Lose));
    // After a loss the end screen is up by now, while after a win it still has to come.
    EXPECT_EQ(Screen().uiEnd->IsActive(), !hides);
    EXPECT_EQ(Play("log").find("complete_game") != std::string::npos, hides);
}

TEST_F(Match, AScanFindsThePlayerOnlyWhileItSteersOrHasJustBeenHeard) {
    StartAlone(kHammers, Side::Seeker);
    // Scanning from straight above the player makes the height the exact distance. Found at 34 and
    // missed at 36 puts the range between the two.
    const auto isFound = [](float from) { return Bots().Hunter_Scan(Player().Position() + kUp * from) == &Player(); };
    EXPECT_FALSE(isFound(34));
    Play("stick 0 0.2\n wait 0.1");
    EXPECT_TRUE(isFound(34));
    EXPECT_FALSE(isFound(36));

    // The stick is still pushed, yet a locked player neither moves nor counts as steering, so even
    // a scan from 5 units misses it.
    Play("tap Lock\n wait 0.3");
    const Vec3 lockedAt = Player().Position();
    EXPECT_FALSE(isFound(5));
    ASSERT_TRUE(m_game.WaitUntil(14, [] { return !Pool().soundPointPool.Actives().empty(); }));
    EXPECT_EQ(Pool().soundPointPool.Actives().size(), 8u);
    // Being heard wears off after about 5 seconds: the player is still found at 4.8 and no longer
    // at 5.2.
    m_game.Wait(4.8f);
    EXPECT_TRUE(isFound(5));
    m_game.Wait(0.4f);
    EXPECT_FALSE(isFound(5));
    EXPECT_LT(Distance(lockedAt, Player().Position()), 0.01f);
}

TEST_F(Match, TwoHuntersNeverChooseTheSameBotNorAHiddenOne) {
    StartAlone(kHammers, Side::Hunter);
    const auto& seekers = Bots().botPlayers_Seeker;
    seekers[1]->SetState(State::Stealth);
    // The bots share one point, so distance cannot decide. The first scan claims seeker 0, and the
    // second has to pass over it and the hidden seeker 1 to reach seeker 2.
    EXPECT_EQ(Bots().Hunter_Scan(kLane), seekers[0].Get());
    EXPECT_EQ(Bots().Hunter_Scan(kLane), seekers[2].Get());
}

TEST_F(Match, ASeekerCopiesThePropBesideItOncePerCooldown) {
    StartAlone(kHammers, Side::Seeker);
    EXPECT_FALSE(Hands::CanReach("Disguise"));
    // Puts the player just above a prop, waits for a candidate to be picked and returns the mesh
    // it would copy.
    const auto standBy = [&](const HunterSeeker_ChangeObjectHidden& prop) {
        Player().Teleport(prop.Position() + kUp * 1.5f);
        m_game.Wait(0.4f);
        return Player().Candidate()->GetMesh();
    };
    const auto& props = Game().CurrentMap().listChangeObject;
    const MeshPtr first = standBy(*props.back());
    Play("tap Disguise");
    EXPECT_EQ(Player().meshRenderer->m_mesh, first);
    EXPECT_FALSE(Hands::CanReach("Disguise"));

    const MeshPtr second = standBy(*props[props.size() - 2]);
    // With equal meshes the checks below could not tell a refused disguise from a new one.
    ASSERT_NE(second, first);
    Play("tap Disguise");
    EXPECT_EQ(Player().meshRenderer->m_mesh, first);
    Play("wait 3\n tap Disguise");
    EXPECT_EQ(Player().meshRenderer->m_mesh, second);
}

TEST_F(Match, OneBlowCatchesASeekerOnce) {
    StartAlone(kHammers, Side::Hunter);
    HunterSeeker_Bot& seeker = *Bots().botPlayers_Seeker[0];
    seeker.Teleport(Player().Position() + Player().Self().Forward() * 1.5f);
    // The blow needs time to land: 0.35 seconds after the tap the seeker is still free.
    Play("tap Attack\n wait 0.35");
    EXPECT_FALSE(seeker.CheckState(State::Stun));
    Play("wait 1\n tap Attack\n wait 1");
    EXPECT_TRUE(seeker.CheckState(State::Stun));
    // Two blows were struck, but 7 - 1 = 6 shows that the catch was counted once.
    EXPECT_EQ(Screen().seekerText->Text(), "6");
    // A caught seeker must not give itself away, so no sound points may appear.
    seeker.SoundLeak();
    EXPECT_TRUE(Pool().soundPointPool.Actives().empty());
}

TEST_F(Match, ABrokenDecoyIsNoCatchAndItsReturnEndsWithItsUse) {
    StartAlone(kGuns, Side::Seeker);
    // The second tap comes too early to place another decoy. Walking on for a second takes the
    // player clear of the shot.
    Play("tap Decoy\n wait 0.2\n tap Decoy\n stick 0 1\n wait 1\n stick 0 0");
    ASSERT_EQ(Pool().decoyPool.Actives().size(), 1u);
    auto& decoy = Pool().decoyPool.Actives()[0]->Get<G2_DuplicateObject>();
    EXPECT_EQ(decoy.meshRenderer->m_mesh, Player().meshRenderer->m_mesh);
    FireAt(decoy.Position());
    m_game.Wait(0.2f);
    EXPECT_FALSE(decoy.meshRenderer->IsRunning());
    EXPECT_EQ(Game().SeekersLeft(), 8);

    // Both are freed and handed out again while their returns are pending.
    auto& bullet = Pool().bulletPool.Actives().at(0)->Get<G11_Bullet>();
    Pool().ReturnAll();
    while (!decoy.IsRunning()) Player().Duplicate();
    while (&Pool().Get(Pool().bulletPool) != &bullet) continue;
    // High up and moving away from the ground, the bullet meets nothing, so only a return left
    // over from its earlier use could switch it off.
    bullet.Self().SetPosition(kUp * 30.f);
    bullet.Shoot(kUp, 1);
    m_game.Wait(2);
    EXPECT_TRUE(decoy.IsRunning());
    EXPECT_TRUE(bullet.IsRunning());
}

TEST_F(Match, FiveShotsCatchABotAndTenThePlayerButOnlyOneAtATimeCounts) {
    StartAlone(kGuns, Side::Seeker);
    HunterSeeker_Bot& bot = *Bots().botPlayers_Seeker[0];
    bot.Teleport(kLane + kForward * 4.f);
    // A volley is two shots 0.1 seconds apart and then a pause of 0.3. One shot of each pair
    // counts, so 5 volleys mean 10 bullets for 5 hits. The limit of 20 ends the loop if nothing is
    // ever caught.
    const auto volleysToCatch = [&](const HunterSeeker_BaseCharacter& seeker) {
        int volleys = 0;
        for (; volleys < 20 && !seeker.CheckState(State::Stun); ++volleys) {
            for (const float pause : {0.1f, 0.3f}) {
                FireAt(seeker.Position());
                m_game.Wait(pause);
            }
        }
        return volleys;
    };
    EXPECT_EQ(volleysToCatch(bot), 5);
    EXPECT_EQ(volleysToCatch(Player()), 10);
    EXPECT_FALSE(bot.IsRunning());
    EXPECT_TRUE(Game().CheckGameState(GameState::Lose));
}

TEST_F(Match, AShotPropStaysAwayInTheNextGame) {
    StartAlone(kGuns, Side::Hunter);
    const auto prop = Game().CurrentMap().listChangeObject.back();
    // A shot 1.2 units to the side must leave the prop standing, so the later hit is known to be
    // the cause.
    FireAt(prop->Position() + kRight * 1.2f);
    m_game.Wait(0.2f);
    EXPECT_TRUE(prop->IsRunning());
    FireAt(prop->Position());
    m_game.Wait(0.2f);
    // A loss keeps the same map, so the prop belongs to the next game too.
    Game().EndGame(false);
    LeaveEndScreen();
    EXPECT_FALSE(prop->IsRunning());
}

TEST_F(Match, TheMagazineEmptiesUnderAHeldTriggerAndReloads) {
    StartAlone(kGuns, Side::Hunter);
    const auto& player = First<G11_Player>();
    Play("tap Attack\n wait 1");
    EXPECT_EQ(player.Ammo(), 14);
    m_game.hands.Hold("Attack");
    m_game.Wait(1.7f);
    EXPECT_THAT(Play("ui"), HasSubstr("0/15"));
    m_game.Wait(2.4f);
    EXPECT_EQ(player.Ammo(), 0);
    // The trigger is still held, so after reloading to 15 the count falls again and passes 12
    // three shots later.
    ASSERT_TRUE(m_game.WaitUntil(1.5f, [&] { return player.Ammo() == 12; }));
    Game().EndGame(false);
    m_game.Wait(1);
    // Ending the game must stop the fire although Attack was not released.
    EXPECT_EQ(player.Ammo(), 12);
}

// Stages a single hunter that may shoot but not walk. The player is made audible so that a scan
// can pick it, and since the helper returns a value it has to use EXPECT, as ASSERT needs a void
// function.
struct Gunman : Match {
    /// A hunter in the pen's gateway, and the player fidgeting in plain sight that far up the lane.
    HunterSeeker_Bot& FacePlayerAt(float distance) {
        StartAlone(kGuns, Side::Seeker);
        HunterSeeker_Bot& hunter = *Bots().botPlayers_Hunter[0];
        hunter.Teleport(kLane - kForward * 4.f);
        hunter.brain->ToggleMovement(false);
        Player().Teleport(hunter.Position() + kForward * distance);
        Player().SoundLeak();
        hunter.Hunter_CallSearching();
        EXPECT_TRUE(m_game.WaitUntil(3, [&] { return hunter.Target(); }));
        return hunter;
    }
    static size_t BulletsOut() { return Pool().bulletPool.Actives().size(); }
};

TEST_F(Gunman, StopsItsBurstWhenTheGameEnds) {
    const HunterSeeker_Bot& hunter = FacePlayerAt(12);
    m_game.Wait(0.6f);
    ASSERT_GT(BulletsOut(), 0u);
    Game().EndGame(false);
    // Bullets are in the air when the game ends, so they must be taken back at once, and the
    // hunter has to stay frozen for the whole 4 seconds.
    EXPECT_FALSE(m_game.WaitUntil(4, [&] { return BulletsOut() > 0 || !hunter.CheckState(State::Frozen); }));
}

TEST_F(Gunman, HoldsItsFireBehindAWallAndGivesUpOnlyANearTarget) {
    HunterSeeker_Bot& hunter = FacePlayerAt(12);
    m_game.WaitUntil(3, [&] { return hunter.CheckState(State::Searching); });
    hunter.Teleport({5.2f, 0.05f, -18});
    // Same x and 11 units apart, with a wall between: the hunter must hold its fire but keep the
    // target. Moving to z = -9 makes it 9 units, near enough for the target to be given up.
    Player().Teleport({5.2f, 0.05f, -7});
    m_game.Wait(1);
    EXPECT_FALSE(m_game.WaitUntil(5, [&] { return BulletsOut() > 0 || hunter.Target() != &Player(); }));
    Player().Teleport({5.2f, 0.05f, -9});
    EXPECT_TRUE(m_game.WaitUntil(2.1f, [&] { return !hunter.Target(); }));
}

TEST_F(Gunman, StopsItsBurstAndForgetsATargetThatIsCaught) {
    StartAlone(kGuns, Side::Hunter);
    HunterSeeker_Bot& hunter = *Bots().botPlayers_Hunter[0];
    HunterSeeker_Bot& prey = *Bots().botPlayers_Seeker[0];
    // Marks every seeker but the prey as already targeted, which leaves the scan a single choice.
    for (const auto& seeker : Bots().botPlayers_Seeker) seeker->SetTargetByHunter(seeker != &prey);
    Player().Teleport({-4, 0.05f, -24});
    hunter.Teleport(kLane - kForward * 4.f);
    hunter.brain->ToggleMovement(false);
    prey.Teleport(kLane + kForward * 8.f);
    hunter.Hunter_CallSearching();
    ASSERT_TRUE(m_game.WaitUntil(3, [] { return BulletsOut() > 0; }));
    prey.Dead();
    m_game.Wait(0.3f);
    EXPECT_TRUE(hunter.CheckState(State::Searching));
    EXPECT_TRUE(m_game.WaitUntil(2.1f, [&] { return !hunter.Target(); }));
}

}  // namespace
}  // namespace kv
