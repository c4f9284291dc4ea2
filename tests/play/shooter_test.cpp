/*
 * Plays the shooter course from its checkpoints to the boss, with the autoplay, scripted input or
 * characters placed by hand. The fixture writes a checkpoint to the save and enters the mode anew,
 * then the tests watch the player, the bots, the cameras and the boss through the mode's
 * singletons and scene lookups. Entering replaces the scene, so objects and bot watches have to be
 * fetched after it. Limits on simulated time stand for the behaviour expected, both for what must
 * happen and for what must not.
 */
#include "engine/camera/free_look_camera.h"
#include "engine/camera/orbit_camera.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_animation.h"
#include "game/bots/follow_waypoints.h"
#include "game/modes/shooter/arming.h"
#include "game/modes/shooter/boss.h"
#include "game/modes/shooter/course_pieces.h"
#include "game/modes/shooter/guns.h"
#include "game/slap/slap_reactor.h"
#include "support/bot_watch.h"
#include "support/play_test.h"

namespace kv {
namespace {

struct Shooter : PlayTest {
    // The restart comes first so that each call begins afresh, and the checkpoint must be saved
    // before the mode is entered, since that is where the player starts.
    void EnterAt(int checkpoint) {
        Play(Format("restart\n device remote inter_ad_on_off false\n set user_map_11_checkpoint int {}", checkpoint));
        Play("enter 11\n wait 0.5");
    }
    // Leaves the player alone with an active boss. Checkpoint 6 lies before the arena, so the
    // autoplay covers the last steps and stops as soon as the boss wakes.
    void EnterArena() {
        EnterAt(6);
        // A bot in the line of fire would stop a shot.
        G3_AIManager::m_instance->StopRoutines();
        for (const auto& bot : G3_AIManager::m_instance->m_aiList) bot->Self().SetActive(false);
        m_game.Autoplay(30, [] { return Boss().Self().IsActive(); });
    }
    static PlayerRespawn& Player() { return *G3_AIManager::m_instance->m_player; }
    static BossHealth& Boss() { return First<BossHealth>(); }
    static size_t ShotsInFlight() { return G1_ObjectPool::Instance->m_playerBullets.Actives().size(); }
};

TEST_F(Shooter, IsWonFromEveryCheckpointByBeatingTheBoss) {
    // Checkpoint 6 is the last, so all seven starts are played. The shoot button must be out of
    // reach on every entry, and after the win both the weapon and the orbit camera must be gone
    // again.
    for (int checkpoint = 0; checkpoint < 7; ++checkpoint) {
        EnterAt(checkpoint);
        EXPECT_FALSE(Hands::CanReach("Shoot"));
        ASSERT_EQ(m_game.Autoplay(600), Outcome::Won) << "from " << checkpoint;
        EXPECT_EQ(Boss().m_currentHealth, 0);
        EXPECT_FALSE(First<G1_PlayerInfoHolder>().m_weapon);
        EXPECT_FALSE(OrbitCamera::Instance->IsEnabled());
    }
    Play("home");
}

TEST_F(Shooter, BotsPassEveryStretchUpToTheBoss) {
    for (int stretch = 0; stretch < 6; ++stretch) {
        // The player starts at the checkpoint that ends the stretch, for example at 1 for stretch
        // 0, and so does not leave the bots waiting at a gate.
        EnterAt(stretch + 1);
        const BotWatch bots(m_game, *G3_AIManager::m_instance);
        AIRespawn& runner = *G3_AIManager::m_instance->m_aiList.front();
        // A bot may fail a stretch by chance. One runner is therefore put back to its start up to
        // ten times, with 25 seconds for each go.
        for (int go = 0; go < 10 && !bots.HasPassed(stretch); ++go) {
            runner.ForceSetCP(G3_AIManager::m_instance->m_checkpointList[stretch].Get());
            runner.Respawn();
            Play("wait 25");
        }
        EXPECT_TRUE(bots.HasPassed(stretch)) << "stretch " << stretch;
    }
}

TEST_F(Shooter, TheBossKillsAnIdlePlayerNeverHurtsItselfAndLeavesTheCheckpointAlone) {
    EnterArena();
    // The two waits frame the death: not within the first 3 seconds, but no later than 15 after
    // the start.
    EXPECT_FALSE(m_game.WaitUntil(3, [] { return Player().isDead; }));
    EXPECT_TRUE(m_game.WaitUntil(12, [] { return Player().isDead; }));
    Play("wait 2");
    // By now the player has respawned, and the boss must leave it alone there for the whole 20
    // seconds.
    EXPECT_FALSE(m_game.WaitUntil(20, [] { return Player().isDead; }));
    EXPECT_EQ(Boss().m_currentHealth, Boss().m_maxHealth);
    EXPECT_TRUE(Hands::CanReach("Shoot"));
}

TEST_F(Shooter, AShotHomesOnlyWhenAimedNearTheBossAndWaitsForTheCoolDown) {
    EnterArena();
    Play("wait 0.5");
    // Without a target the camera stays where the look commands turn it, so the aim is decided by
    // the script alone.
    OrbitCamera::Instance->SetAutoAimTarget(nullptr);
    Play("look 65 0\n tap Shoot\n tap Shoot");
    // Two taps in a row yield one bullet, as the second falls into the cooldown.
    EXPECT_EQ(ShotsInFlight(), 1);
    Play("wait 1");
    EXPECT_EQ(Boss().m_currentHealth, Boss().m_maxHealth - Boss().m_healthLossPerHit);
    Play("look 150 0\n tap Shoot\n wait 1");
    // The health is the same as after the first hit, so this shot, aimed further off, did not
    // curve towards the boss.
    EXPECT_EQ(Boss().m_currentHealth, Boss().m_maxHealth - Boss().m_healthLossPerHit);
}

TEST_F(Shooter, ASecondTargetLeavesTheAutoAimAsNarrowAsItWas) {
    EnterArena();
    // The second target starts 300 behind the player, then is brought close behind the view once
    // the camera has settled.
    Object& behind = NewObject("Behind", Player().Position() - Player().Self().Forward() * 300.0f);
    Play("wait 1");
    OrbitCamera::Instance->SetAutoAimTarget(&behind);
    Player().SetCharacterPosition(G3_AIManager::m_instance->m_checkpointList[6]->Position());
    Play("wait 3.1");
    const Vec3 view = Camera::Main()->Self().Forward();
    // At 20 behind and 1 aside the target is within about 3 degrees of straight back. An auto aim
    // that had grown wider would swing round to it, while a narrow one keeps the view within 1
    // degree.
    behind.SetPosition(Player().Position() - Flat(view) * 20.0f + kRight);
    Play("wait 1");
    EXPECT_LT(Angle(view, Camera::Main()->Self().Forward()), 1);
}

// Unarmed, the free-look camera turns towards the target by a share of what is left, and never faster than its step.
TEST_F(Shooter, TheUnarmedAutoAimEasesOntoItsTargetAndCapsItsTurn) {
    EnterAt(0);
    Play("wait 1");
    auto& look = First<FreeLookCamera>();
    auto& aim = First<AutoAimExtension>();
    Object& target = NewObject("Target", look.Pivot());
    // Small and large offsets on both sides exercise the proportional turn and its cap. Each is
    // measured from the heading the previous round left behind.
    for (const float off : {3.0f, -3.0f, 25.0f, -25.0f}) {
        const float heading = Radians(look.m_horizontal.value + off);
        // A heading of 0 points along positive z. The target is level with the pivot, so only the
        // horizontal turn is involved.
        target.SetPosition(look.Pivot() + Vec3{std::sin(heading), 0, std::cos(heading)} * 10.0f);
        aim.m_autoAimTarget = target;
        const float before = look.m_horizontal.value;
        // Exactly one frame passes, because the expected turn is worked out from a single time
        // step.
        m_game.Frame();
        // The difference is taken as an angle, so a heading that wraps around does not look like a
        // huge turn.
        const float turned = DeltaAngle(before, look.m_horizontal.value);
        const float eased = off * aim.m_yawSpeed * Time::Delta();
        EXPECT_NEAR(turned, std::clamp(eased, -aim.m_maxAutoAimDelta, aim.m_maxAutoAimDelta), 0.05f) << off;
        // Keeps the turn gradual: from 3 degrees off, one frame must cover less than 1.5.
        EXPECT_LT(std::abs(turned), std::abs(off) * 0.5f) << off;
    }
    aim.m_autoAimTarget = nullptr;
}

TEST_F(Shooter, ShootingOrDispellingWithoutAGunDoesNothing) {
    EnterAt(6);
    // Calls the shot directly, since the button can't be reached without a gun.
    First<G1_PlayerInfoHolder>().Shoot();
    Player().SetCharacterPosition(First<WeaponDispell>().Position());
    Play("wait 1");
    EXPECT_EQ(ShotsInFlight(), 0);
    // The dispeller must not be used up by a player who has nothing to give away.
    EXPECT_TRUE(First<WeaponDispell>().IsEnabled());
}

TEST_F(Shooter, TheBridgeAndTheGateHoldBotsUntilThePlayerComes) {
    // Each pair is a checkpoint and the place of its gate among all the gates of the scene.
    const std::pair<int, size_t> kGates[] = {{0, 0}, {4, 1}};
    for (const auto& [checkpoint, index] : kGates) {
        EnterAt(checkpoint);
        const Ref gate = All<ConditionalWPCM_Addon>()[index];
        const BotWatch bots(m_game, *G3_AIManager::m_instance);
        Play("wait 25");
        EXPECT_FALSE(gate->m_canMove || bots.HasPassed(checkpoint));
        // Running means that the autoplay ended because the gate opened, and not through a win or
        // a loss.
        EXPECT_TRUE(m_game.Autoplay(10, [&] { return gate->m_canMove; }) == Outcome::Running && gate->m_canMove);
    }
}

TEST_F(Shooter, ABotThatWaitsTooLongIsSentBack) {
    EnterAt(0);
    int deaths = 0;
    Play("wait 10");
    const G3_AIManager& course = *G3_AIManager::m_instance;
    // Ten seconds let the bots reach the bridge, which stays closed because the player never
    // moves. Any bot whose current checkpoint is the first will do.
    const auto atTheBridge =
        std::ranges::find(course.m_aiList, course.m_checkpointList[0], &AIRespawn::m_currentCheckpoint);
    ASSERT_NE(atTheBridge, course.m_aiList.end());
    (*atTheBridge)->m_characterDeathEvent.Listen(Player(), [&] { ++deaths; });
    // Counted from here, the bot has to survive 45 seconds of waiting and die exactly once in the
    // 20 after that.
    Play("wait 45");
    EXPECT_EQ(deaths, 0);
    Play("wait 20");
    EXPECT_EQ(deaths, 1);
}

TEST_F(Shooter, AFanBlowsABystanderOffAndTheBallKillsOneInItsLane) {
    EnterAt(1);
    const FanTrigger& fan = First<FanTrigger>();
    // Places the player just downwind of the fan, lowered by 1.3 from its height.
    Player().SetCharacterPosition(fan.Position() + fan.m_direction * 2.0f - kUp * 1.3f);
    EXPECT_TRUE(m_game.WaitUntil(5, [] { return Player().isDead; }));

    EnterAt(3);
    // Two seconds forward bring the player into the lane, where it then stands still for the ball.
    Play("stick 0 1\n wait 2\n stick 0 0");
    const Object& ball = First<BallZone>()._tweenPath->Self();
    EXPECT_TRUE(ball.IsActive());
    EXPECT_TRUE(m_game.WaitUntil(4, [] { return Player().isDead; }));
    EXPECT_TRUE(m_game.WaitUntil(4, [&] { return !ball.IsActive(); }));
}

TEST_F(Shooter, ABrawlerHuntsAndKnocksAwayWhoeverStandsInItsRing) {
    EnterAt(2);
    Player().SetCharacterPosition(Scenes::Root().FindChild("Ring")->Position());
    // Nobody else is steered here, so a ragdolled player shows that the brawler found it and
    // struck.
    EXPECT_TRUE(m_game.WaitUntil(20, [] { return Player().Get<SlapReactor>().m_isRagdolled; }));
}

}  // namespace
}  // namespace kv
