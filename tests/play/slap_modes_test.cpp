/*
 * Exercises the arena, the tower and the course in which characters slap each other with gloves.
 * Most tests type a script that edits the save, enters a mode and taps buttons, then compare the
 * screen text, the log, the save and the glove worn. Gloves come from plates, a popup and a shop,
 * all paid for with ads, so several tests control how and when an ad ends. Others leave the bots
 * to themselves for a long time, or stage a single bot against a player who does nothing.
 */
#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "game/bots/navmesh_waypoints.h"
#include "game/characters/normal_movement.h"
#include "game/characters/shield_component.h"
#include "game/foundation/data_controller.h"
#include "game/modes/slap_course/slap_course_manager.h"
#include "game/modes/tower/tower_manager.h"
#include "game/slap/slap_bots.h"
#include "game/slap/slap_hud.h"
#include "support/arena_test.h"
#include "support/bot_watch.h"

namespace kv {
namespace {

using SlapArena = PlayTest;
using SlapCourse = PlayTest;
using SlapTower = PlayTest;

// Needs a character that already wears a glove, since the current one is dereferenced unchecked.
std::string Worn() { return ArenaTest::Action().m_currentGA->m_abilityName; }

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Sets the player down just above the plate, so that it lands on it and triggers it as a walking
// player would.
void StepOnPlate(const GloveShelf& shelf) {
    ArenaTest::Player().Teleport(shelf.Self().GetInChildren<GloveSelectorPlate>().Position() + kUp * 0.1f);
}

TEST_F(SlapArena, ThePilotFinishesTheTutorialAndKeepsItsSlapsAndItsGlove) {
    m_game.Enter(kSlapArena);
    EXPECT_TRUE(Contains(Play("ui"), "Run into the portal!"));
    for (int step = 1; step <= 3; ++step) {
        // The autoplay stops as soon as the saved step reaches the number, with 90 seconds for
        // each. The assertion keeps a stalled step from being blamed on the next one.
        m_game.Autoplay(90, [step] { return PrefData::SlapCurrentStep.Get() == step; });
        ASSERT_EQ(PrefData::SlapCurrentStep.Get(), step);
    }
    const std::string log = Play("log");
    EXPECT_TRUE(Contains(log, "start_game_2"));
    EXPECT_TRUE(Contains(log, "rw_buy_in_map_weapon_bull"));
    EXPECT_EQ(Worn(), "Bull");
    // Another half minute after the tutorial, so that the count to be restored below isn't just
    // what the steps required.
    m_game.Autoplay(30);
    const int slaps = ArenaTest::Arena().Slaps();
    EXPECT_GT(slaps, 5);

    // Going through home and a restart forces slaps and glove to be read back from the save.
    Play("home\nrestart\nenter 2");
    EXPECT_EQ(G5_UIManager::m_instance->m_slapText->Text(), std::to_string(slaps));
    EXPECT_EQ(Worn(), "Bull");
    // Shelf 1 sells the Bull glove, so it disappears once that glove is owned.
    EXPECT_FALSE(ShelfManager::Instance->m_shelves[1]->Self().IsActive());
    EXPECT_FALSE(Contains(Play("ui"), "glove!"));
}

TEST_F(SlapArena, TheSecondStepWaitsForAReturnWithThreeSlaps) {
    Play("set slap_step int 1\nset user_slaps int 2\nenter 2");
    // The first return comes with 2 slaps and leaves the step at 1. A slap is then added, and the
    // second return with 3 moves it to 2.
    for (const int expectedStep : {1, 2}) {
        ArenaTest::Arena().m_player->KillCharacter();
        m_game.Wait(2);
        EXPECT_EQ(PrefData::SlapCurrentStep.Get(), expectedStep);
        ArenaTest::Arena().AddOneSlap();
    }
}

TEST_F(SlapArena, TheGloveStepEndsAtOnceForAPlayerWhoOwnsEveryGlove) {
    m_game.Enter(kSlapArena);
    const int gloves = int(ShelfManager::Instance->m_abilities.size());
    // The first round leaves out the last glove. In the second, 0 matches no index of the loop
    // below, which starts at 1, so every glove is owned.
    for (const int unowned : {gloves - 1, 0}) {
        SCOPED_TRACE(unowned);
        std::string script = "restart\nset slap_step int 2\n";
        for (int glove = 1; glove < gloves; ++glove) {
            if (glove != unowned) script += Format("set user_glove_{} int 1\n", glove);
        }
        const std::string ui = Play(script + "enter 2\nui");
        if (unowned) {
            EXPECT_TRUE(Contains(ui, "Step on a plate to get a new glove!"));
            EXPECT_EQ(PrefData::SlapCurrentStep.Get(), 2);
            continue;
        }
        EXPECT_TRUE(Contains(ui, "Go and slap them all!"));
        EXPECT_FALSE(Contains(ui, "glove!"));
        // With nothing left to buy, step 2 is skipped on entry and the tutorial counts as
        // finished.
        EXPECT_EQ(PrefData::SlapCurrentStep.Get(), 3);
        EXPECT_EQ(First<TutorialManager>().Awaited(), nullptr);
        EXPECT_FALSE(Contains(Play("home\nenter 2\nui"), "slap them all")) << "the next visit";
    }
}

TEST_F(SlapArena, NonsenseInTheSaveRunsNoStepAndCountsFromZero) {
    // 3 is the value of a finished tutorial and the others lie outside the steps. All must be left
    // as they are, while a negative slap count reads as 0 and an unknown glove falls back to
    // Classic.
    for (const int step : {-1, 3, 4, 99}) {
        Play(Format("restart\nset slap_step int {}\nset user_slaps int -5\nset user_cur_glove int 500\nenter 2", step));
        EXPECT_EQ(First<TutorialManager>().Awaited(), nullptr);
        EXPECT_EQ(PrefData::SlapCurrentStep.Get(), step);
        EXPECT_EQ(ArenaTest::Arena().Slaps(), 0);
        EXPECT_EQ(Worn(), "Classic");
    }
}

TEST_F(SlapArena, BotsKnockEachOtherOffAndWalkBackForTenMinutes) {
    constexpr double kLongestStay = 45;  // seconds; a diamond holds its wearer for up to 15 of them
    m_game.Enter(kSlapArena);
    G5_AIManager& arena = ArenaTest::Arena();
    // One record per bot, made when the bot is first seen. A stay begins at that moment and starts
    // again whenever the bot gets more than 2 away from its spot.
    struct Seen {
        int knockedOff = 0, teleports = 0;
        Vec3 spot{0};
        double since = Time::Now(), longestStay = 0;
    };
    std::map<const Object*, Seen> seen;
    for (const auto& bot : arena.m_aiList) {
        bot->m_characterDeathEvent.Listen(arena, [&](BaseRespawn& dead) {
            // Adds 1 only for deaths that follow a slap, so a bot that merely walks off the edge
            // isn't counted.
            seen[&dead.Self()].knockedOff +=
                dead.Get<NormalMovement>().m_ungroundedDeaccelerationMultiplier == 0;  // slapped since it last stood
        });
    }
    arena.m_teleporter->m_teleportEvent.Listen(arena, [&](CharacterActor& bot) { ++seen[&bot.Self()].teleports; });
    // The player keeps tapping, or the idle ad would interrupt.
    for (int second = 0; second < 600; ++second) {
        m_game.hands.Tap("Attack");
        m_game.Wait(1);
        for (const auto& bot : arena.m_aiList) {
            Seen& record = seen[&bot->Self()];
            if (Distance(bot->Position(), record.spot) > 2) {
                record.spot = bot->Position();
                record.since = Time::Now();
            }
            record.longestStay = std::max(record.longestStay, Time::Now() - record.since);
            // Catches a bot that has been flung out of the world or keeps falling, and names it.
            ASSERT_LT(Length(bot->Position()), 200) << bot->Self().name;
        }
    }
    for (const auto& bot : arena.m_aiList) {
        const Seen& record = seen[&bot->Self()];
        SCOPED_TRACE(bot->Get<SlapAction>().m_currentGA->m_abilityName);
        EXPECT_GE(record.knockedOff, 2);
        // One less is allowed because a bot may have been knocked off just before the end and not
        // yet have walked back.
        EXPECT_GE(record.teleports, record.knockedOff - 1);
        EXPECT_LT(record.longestStay, kLongestStay);
    }
    // The listeners refer to the local map, so the game is ended while that map still exists.
    m_game.Quit();
}

TEST_F(SlapTower, ABullyGoesBackToItsWaypointsAfterOneSwingOrOnePower) {
    constexpr int kKelvaroTower = 3;
    m_game.Enter(kKelvaroTower);
    ASSERT_TRUE(m_game.WaitUntil(12, [] { return Hands::CanReach("Jump"); }));
    Kelvaro_AIManager& tower = *Kelvaro_AIManager::m_instance;
    tower.StopRoutines();
    // All bots are switched off and one is switched on again below, so nobody else can slap or
    // distract it.
    for (const auto& bot : tower.m_aiList) bot->Self().SetActive(false);

    auto& walker = First<AINavmeshWaypointBehaviour>();
    auto& hunter = walker.Get<AISlapBehaviour>();
    auto& brain = walker.Get<CharacterBrain>();
    SlapAction& slap = *hunter.m_slapAction;
    walker.Self().SetActive(true);
    ArenaTest::Wear("Gravity", slap);
    const Vec3 ground = tower.m_player->Position();
    // The near bully must be done between 0.3 and 1 second through a swing, the far one between 4
    // and 15 through its power. The near case comes first and must leave the power unspent for the
    // far one.
    const struct {
        float apart;  ///< metres from the player, who is in its sight but out of reach at 3.5
        float earliest, latest;
    } cases[] = {{1, 0.3f, 1}, {3.5f, 4, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.apart);
        // It stands still, so that nothing but the swing or the power can end the hunt.
        walker.m_normalMovement->planarMovementParameters.baseSpeedLimit = 0;
        walker.Get<CharacterActor>().Teleport(ground + kRight * c.apart, kNoRotation);
        // Gives the bot time to land and settle before the hunt is timed.
        m_game.Wait(1.5f);
        // Clears any cooldown, so that each case starts ready to swing.
        slap.ForceCanHit();
        bool swung = false;
        // A swing shows only as a spell in which the bot can't hit, which may be over by the time
        // of the checks, so it is noted frame by frame.
        m_game.everyFrame = [&] { swung |= !slap.m_canHit; };
        const bool hadPower = slap.CanAbility();
        brain.SetAIBehaviour(hunter);

        // Waits until just before the earliest end. For the near case that is 0.25 seconds, after
        // which up to 0.8 more are allowed, so the hunt has to end by 1.05.
        m_game.Wait(c.earliest - 0.05f);
        EXPECT_EQ(brain.CurrentBehaviour(), &hunter) << "too soon";
        EXPECT_TRUE(
            m_game.WaitUntil(c.latest - c.earliest + 0.1f, [&] { return brain.CurrentBehaviour() != &hunter; }));
        EXPECT_EQ(brain.CurrentBehaviour(), &walker);
        // The hook refers to a variable of this round and must be removed before the round ends.
        m_game.everyFrame = {};
        EXPECT_EQ(swung, c.apart < 2) << "one swing at the one in reach, none at the other";
        EXPECT_EQ(hadPower && !slap.CanAbility(), c.apart > 2) << "the power went off";
    }
}

TEST_F(SlapCourse, ThePilotWinsAmongGlovedBotsThatGetAlong) {
    m_game.Enter(kSlapCourse);
    auto& course = First<EasyParkourSlap_AIManager>();
    // Checkpoints are counted from zero, so the last index plus one has to equal the number listed
    // for the mode.
    EXPECT_EQ(course.LastIndex() + 1, DataController::Instance->miniGameData.miniGameList[kSlapCourse].maxCheckPoint);
    int botSlaps = 0;
    for (const auto& bot : course.m_aiList) {
        ASSERT_TRUE(bot->Get<SlapAction>().m_currentGA);
        bot->Get<SlapAction>().m_hitBox.front()->m_slapEvent.Listen(course, [&] { ++botSlaps; });
    }
    {
        // The watch lives in its own block so that it is gone before the script below leaves the
        // course.
        const BotWatch bots(m_game, course);
        EXPECT_EQ(m_game.Autoplay(600), Outcome::Won);
        int passed = 0;
        // Adds up the stretches that were passed; at least 7 are required, as not every one has to
        // be mastered in a single game.
        for (int stretch = 0; stretch < course.LastIndex(); ++stretch) passed += bots.HasPassed(stretch);
        EXPECT_GE(passed, 7);
        EXPECT_LT(bots.LongestStandstill(), 30);
    }
    EXPECT_GT(botSlaps, 0);
    EXPECT_TRUE(Contains(Play("home\nenter 9\nlog"), "replay_game_9"));
}

TEST_F(SlapCourse, TheShopCountsAdsAndTheInventoryChangesGloves) {
    Play("enter 9\ntap Store\nwait 1\ntap \"Get Anchor\"\nwait 5");
    // Anchor costs two ads. After the first the shop shows the progress and the old glove stays
    // on; the second unlocks it and puts it on.
    EXPECT_TRUE(Contains(Play("ui"), "1 / 2"));
    EXPECT_EQ(Worn(), "Classic");
    Play("tap \"Get Anchor\"\nwait 5\ntap Close\nwait 1");
    EXPECT_EQ(Worn(), "Anchor");
    EXPECT_TRUE(ShelfManager::Instance->HasAbilityUnlocked(*ShelfManager::Instance->m_abilities[13]));

    Play("restart\nenter 9");
    EXPECT_EQ(Worn(), "Anchor");
    // Keeps the very object that is worn. Comparing names would not reveal a glove that was
    // replaced by an equal one.
    const Ref<GloveAbility> anchor = ArenaTest::Action().m_currentGA;
    Play("tap Gloves\nwait 1\ntap Anchor\nwait 0.1");
    EXPECT_EQ(ArenaTest::Action().m_currentGA, anchor) << "the glove that is worn is not made again";
    Play("tap Classic\nwait 0.1");
    EXPECT_EQ(Worn(), "Classic");
    EXPECT_EQ(Play("get user_cur_glove"), "0\n");
}

TEST_F(SlapCourse, APlateSellsItsGloveOnlyForAWholeAdAndTakesItsTwinAway) {
    Play("enter 9\nwait 1\ndevice ads close");
    const auto& shelves = ShelfManager::Instance->m_shelves;
    // Two shelves offer the same glove. Buying at the second must unlock both, yet only the index
    // of the first is saved, as the final check shows.
    const GloveShelf &first = *shelves[1], &twin = *shelves[23];
    StepOnPlate(first);
    m_game.Wait(5);
    // The ad was closed early and gave no reward, so stepping on the plate must not hand out the
    // glove.
    EXPECT_FALSE(first.IsUnlocked());

    Play("device ads reward");
    StepOnPlate(twin);
    m_game.Wait(5);
    EXPECT_TRUE(first.IsUnlocked() && twin.IsUnlocked());
    EXPECT_EQ(Worn(), "Bull");
    EXPECT_EQ(Play("get user_glove_1\nget user_glove_23\nget user_cur_glove"), "1\nabsent\n1\n");
}

TEST_F(SlapCourse, ATappedShelfOpensTheBuyPopupAndThePlatesRestWhileItIsUp) {
    Play("enter 9\nwait 1");
    const auto& shelves = ShelfManager::Instance->m_shelves;
    const GloveShelf& offered = *shelves[3];
    const auto tapShelf = [&] {
        const Vec3 pixel = Camera::Main()->WorldToScreen(offered.Position() + kUp * 1.4f);
        // A positive depth means the shelf is in front of the camera; otherwise the pixel would be
        // meaningless. A failed assertion leaves only this lambda, which is why the popup is
        // asserted again after the call.
        ASSERT_GT(pixel.z, 0);
        // A swipe that ends where it began acts as a tap.
        m_game.hands.Swipe({pixel.x, pixel.y}, {pixel.x, pixel.y});
        m_game.Wait(0.1f);
    };
    // Stands in front of the shelf but off its plate, so that only the tap can open the offer.
    ArenaTest::Player().Teleport(offered.Self().GetInChildren<GloveSelectorPlate>().Position() +
                                 offered.Self().Forward() * 3.0f);
    Play("wait 1");
    tapShelf();
    ASSERT_TRUE(SlapHud::Instance->IsAdPopupOn());
    EXPECT_TRUE(Contains(Play("wait 1\nui"), "Extended Slap"));

    // The popup is still up, so this plate must stay idle even though the player stands on it for
    // about six seconds.
    StepOnPlate(*shelves[1]);
    Play("wait 1\ntap BuyGlove\nwait 5");
    EXPECT_FALSE(shelves[1]->IsUnlocked());
    EXPECT_TRUE(offered.IsUnlocked());
    EXPECT_EQ(Worn(), "Extended");
    EXPECT_FALSE(SlapHud::Instance->IsAdPopupOn());
}

// A network may report the reward of a plate's ad a moment after the ad has closed, while the offers of the popup
// and the shop, opened in that moment, still show the glove as for sale.
TEST_F(SlapCourse, AnOfferOpenedBeforeItsGloveWasWonAsksForNoFurtherAd) {
    Play("enter 9\nwait 1");
    const auto& shelves = ShelfManager::Instance->m_shelves;
    // Opens an offer in the gap between the closing of an ad and its reward. The reward is due 0.9
    // seconds after the ad closes, so openOffer has to be quick: the tap on a shelf takes 0.1.
    const auto winLate = [&](const GloveShelf& shelf, const std::function<void()>& openOffer) {
        m_game.device.ads.earnedAfterClose = 0.9f;
        StepOnPlate(shelf);
        ASSERT_TRUE(m_game.WaitUntil(5, [&] { return m_game.device.ads.FullScreen().has_value(); }));
        // First the ad has to appear and then to go. Waiting only for its absence would succeed
        // before it was ever shown.
        ASSERT_TRUE(m_game.WaitUntil(5, [&] { return !m_game.device.ads.FullScreen().has_value(); }));
        openOffer();
        // Later ads, should any be asked for, are back to normal timing.
        m_game.device.ads.earnedAfterClose.reset();
        Play("wait 2");
        ASSERT_TRUE(shelf.IsUnlocked());
        // Empties the log, so that the request for the plate's own ad isn't mistaken for a new
        // one.
        m_game.device.log.Take();
    };
    // Waits before reading, so that an ad requested with some delay is noticed too.
    const auto asksForAnAd = [&] { return Contains(Play("wait 5\nlog"), "ads_rewarded_call_show"); };

    const GloveShelf& speedrun = *shelves[10];
    winLate(speedrun, [&] {
        const Vec3 pixel = Camera::Main()->WorldToScreen(speedrun.Position() + kUp * 1.4f);
        m_game.hands.Swipe({pixel.x, pixel.y}, {pixel.x, pixel.y});
        m_game.Wait(0.1f);
        ASSERT_TRUE(SlapHud::Instance->IsAdPopupOn());
    });
    // The offer on screen is out of date by now. Pressing it has to close the popup without
    // another ad.
    Play("tap BuyGlove");
    EXPECT_FALSE(asksForAnAd());
    EXPECT_FALSE(SlapHud::Instance->IsAdPopupOn());

    const GloveShelf& orbit = *shelves[9];
    winLate(orbit, [&] { Play("tap Store"); });
    Play("tap \"Get Orbit\"");
    EXPECT_FALSE(asksForAnAd());
    EXPECT_FALSE(Hands::CanReach("Get Orbit"));
    EXPECT_EQ(Worn(), "Orbit");
}

TEST_F(SlapCourse, AttackAlsoFiresThePowerAndAShieldOutlastsTheDiamond) {
    Play("enter 9\nwait 1");
    ArenaTest::Wear("Diamond");
    auto& reactor = ArenaTest::Action().Get<SlapReactor>();
    ShieldComponent::Instance->ToggleEffect(true);
    // The first press turns the diamond on. The second, 0.9 seconds later, is lost to the
    // cooldown, so the diamond still holds half a second after it.
    Play("wait 0.1\ntap Attack\nwait 0.9\ntap Attack\nwait 0.5");
    EXPECT_FALSE(reactor.m_isReactable) << "the second press came while the slap was cooling down";
    // The third press is accepted and ends the diamond, which makes the reactor reactable again.
    Play("tap Attack\nwait 0.1");
    EXPECT_TRUE(reactor.m_isReactable);
    // The shield still refuses the slap although the reactor is reactable, so the two protections
    // are separate. Once the shield is off, the same slap gets through.
    EXPECT_FALSE(reactor.SetSlapReact(kForward, {1, 1, 1}, false));
    ShieldComponent::Instance->ToggleEffect(false);
    EXPECT_TRUE(reactor.SetSlapReact(kForward, {1, 1, 1}, false));
}

}  // namespace

}  // namespace kv
