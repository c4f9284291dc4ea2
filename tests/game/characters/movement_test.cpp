/*
 * Drives a simulated character with held or tapped input and checks its position, speed and
 * movement state. A character test prepares the surroundings, calls Enter to put the actor in,
 * sets fields of m_controls and then lets simulated time run through Pass, PassUntil or Watch
 * before it reads the actor. Stick values stay in force until they are overwritten, so the order
 * of input changes is part of a scenario. The climbing tests share a fixture with a ready-made
 * wall, and the closing shuttle test runs without a character.
 */
#include "engine/character/material_controller.h"
#include "game/characters/carpet_movement.h"
#include "game/characters/jetpack.h"
#include "game/characters/moving_platform.h"
#include "game/characters/truss_climbing.h"
#include "support/character_test.h"

namespace kv {
namespace {

using Movement = CharacterTest;

TEST_F(Movement, JumpsAsHighAndAsFarAsLevelsAssumeAtAnyFrameRate) {
    std::vector<float> heights;
    for (const float rate : {30.0f, 60.0f, 144.0f}) {
        Relaunch();
        Floor();
        Enter();
        m_controls->stick = {0, 1};
        Pass(0.17f);
        // The jump must start at full run speed, or the distance measured below would depend on
        // the run-up.
        EXPECT_NEAR(m_actor->Velocity().z, feel::kRunSpeed, 0.01f);
        float takeOff = 0, landing = 0;
        // Both positions are taken inside the events, so their difference is the ground covered in
        // the air and leaves out the running before and after.
        m_movement->OnJumpPerformed.Listen(*m_actor, [&] { takeOff = Where().z; });
        m_actor->landed.Listen(*m_actor, [&] { landing = Where().z; });
        m_controls->button = "Jump";
        // The second argument is the step length, so the same second is simulated in 30, 60 or 144
        // steps, and the result is the highest minus the lowest point.
        heights.push_back(Watch(1, 1 / rate).reach.Size().y);
        EXPECT_NEAR(landing - takeOff, feel::kLongestJump + 0.1f, 0.15f);
    }
    EXPECT_THAT(heights, testing::Each(testing::FloatNear(heights[0], 0.01f)));
    EXPECT_NEAR(heights[0], feel::kJumpHeight + 0.05f, 0.06f);
}

TEST_F(Movement, ALateJumpIsAGroundJumpAndAnEarlyOneWaitsForTheGround) {
    Floor(4);
    // This lower ground has its top at -6 + 0.5 = -5.5, far enough down for all three air taps to
    // finish before landing.
    Block({0, -6, 0}, {60, 1, 60});
    Enter({0, 0.1f, 0}, {.airJumps = 1});
    std::string jumps;
    m_movement->OnGroundedJumpPerformed.Listen(*m_actor, [&] { jumps += "ground "; });
    m_movement->OnNotGroundedJumpPerformed.Listen(*m_actor,
                                                  [&](int left) { jumps += "air" + std::to_string(left) + " "; });
    m_controls->stick = {0, 1};
    PassUntil(1, [&] { return !m_actor->IsGrounded(); });
    Pass(0.1f);
    // The first tap comes 0.1 seconds after the edge and still counts as a ground jump, the second
    // spends the single air jump and leaves 0, and the third must do nothing.
    for (int i = 0; i < 3; ++i) {
        Tap();
        Pass(0.2f);
    }
    EXPECT_EQ(jumps, "ground air0 ");
    // At -4 the feet are 1.5 above the lower ground, so the tap comes too early and has to be
    // remembered until the landing.
    PassUntil(2, [&] { return Where().y < -4; });
    Tap();
    Pass(0.2f);
    EXPECT_EQ(jumps, "ground air0 ground ");
}

TEST_F(Movement, ReleasingTheButtonCutsAJumpWhenThatIsOn) {
    Floor();
    Enter();
    m_movement->verticalMovementParameters.cancelJumpOnRelease = true;
    Tap();
    EXPECT_LT(Watch(1).reach.max.y, 1.5f);
    // The button now stays down for the whole watch, so the jump is not cut and must rise past 2
    // instead of staying under 1.5.
    m_controls->button = "Jump";
    EXPECT_GT(Watch(1).reach.max.y, 2);
}

TEST_F(Movement, ModifiersAndSurfacesChangeTheRun) {
    Floor().Self().tag = "Mud";
    Enter();
    m_controls->stick = {1, 0};
    // The run speed of 7 times 2 times -1 gives -14 along x, while the body still faces where the
    // stick points.
    m_movement->m_invert = -1;
    m_movement->m_currentSpeedMultiplier = 2;
    Pass(1);
    EXPECT_THAT(m_actor->Velocity(), IsNear(Vec3(-14, 0, 0), 0.01f));
    EXPECT_THAT(m_actor->Forward(), IsNear(kRight, 0.01f));
    Tap();
    Pass(0.3f);
    EXPECT_NEAR(m_actor->Velocity().x, -14, 0.01f);

    // Without deceleration in the air, the turned stick must leave the sideways speed of -14 as it
    // is until the landing.
    m_movement->m_ungroundedDeaccelerationMultiplier = 0;
    m_controls->stick = {0, 1};
    Pass(0.2f);
    EXPECT_THAT(m_actor->PlanarVelocity(), IsNear(Vec3(-14, 0, 0), 0.01f));

    // The surface is matched by the floor's tag and scales the modified speed: 14 * 0.25 = 3.5,
    // backwards because the inversion is still on.
    m_actor->Get<MaterialController>().m_surfaces = {{.tag = "Mud", .speed = 0.25f}};
    Pass(1);
    EXPECT_THAT(m_actor->Velocity(), IsNear(Vec3(0, 0, -3.5f), 0.01f));
    m_actor->Brain()->ToggleMovement(false);
    Pass(0.2f);
    EXPECT_EQ(m_actor->Velocity(), Vec3(0));
}

TEST_F(Movement, TheStickIsRelativeToTheViewEvenWhenThatLooksStraightDown) {
    Floor();
    Enter();
    // Pitched 90 degrees down, the view's forward has no horizontal part, so the heading has to
    // come from its yaw of 90 degrees, which makes a forward stick run along +x.
    m_actor->Controller()->m_externalReference = NewObject("View", {}, Euler(90, 90, 0));
    m_controls->stick = {0, 1};
    Pass(0.5f);
    EXPECT_THAT(m_actor->Velocity(), IsNear(Vec3(7, 0, 0), 0.01f));
}

TEST_F(Movement, TheJetpackFliesUntilDryAndRefillsOnlyOnTheGround) {
    Floor();
    Enter();
    JetpackFuel& fuel = m_actor->Get<JetpackFuel>();
    fuel.m_fuelAmount = 8;
    // A full tank of 8 lasts two seconds at this rate, so the first second of flight burns about
    // half.
    fuel.m_fuelConsumptionRate = 4;
    fuel.m_fuelRechargeRate = 2;
    fuel.SetEnabled(true);
    m_controls->button = "Jet Pack";
    Pass(1);
    EXPECT_GT(Where().y, 4);
    m_controls->button = {};
    // One frame lets the release take effect before the fuel is read, and from then on it must not
    // change in the air.
    Frames();
    const float left = fuel.m_currentFuel;
    Pass(0.3f);
    EXPECT_EQ(fuel.m_currentFuel, left);

    const auto flying = [&] { return m_actor->Controller()->IsIn<Jetpack>(); };
    m_controls->button = "Jet Pack";
    ASSERT_TRUE(PassUntil(3, [&] { return m_actor->IsGrounded(); }));
    EXPECT_LT(fuel.m_currentFuel, 0.2f);
    // With the button still held, 2.3 seconds on the ground restore 4.6 of the 8 units, and that
    // is not yet enough to lift off again.
    EXPECT_FALSE(PassUntil(2.3f, flying));
    EXPECT_TRUE(PassUntil(0.4f, flying));

    ASSERT_TRUE(PassUntil(3, [&] { return !flying(); }));
    // Switching the component off and on ends the wait, so the held button lifts the actor again
    // almost at once.
    fuel.SetEnabled(false);
    fuel.SetEnabled(true);
    EXPECT_TRUE(PassUntil(0.05f, flying));
}

// Two trusses stand on top of each other, meeting at height 3 and ending at 6, with their near
// face at z = 2. The solid block behind them also ends at 6, so the climber has level ground to
// step onto.
class Climbing : public CharacterTest {
protected:
    Climbing() {
        Floor();
        Block({0, 1.5f, 2.5f}, {6, 3, 1}).Self().Add<Truss>();
        Block({0, 4.5f, 2.5f}, {6, 3, 1}).Self().Add<Truss>();
        Block({0, 3, 13}, {6, 6, 20});
        Enter();
    }
    bool IsClimbing() const { return m_actor->Controller()->IsIn<CustomTrussClimbing>(); }
};

TEST_F(Climbing, GoesOnOverTwoTrussesAndStepsOntoTheTop) {
    m_controls->stick = {0, 1};
    ASSERT_TRUE(PassUntil(1, [&] { return IsClimbing(); }));
    ASSERT_TRUE(PassUntil(3, [&] { return !IsClimbing(); }));
    // Letting go at the seam at height 3 would end the climb early and fail here.
    EXPECT_GT(Where().y, 5.9f);
    Pass(0.6f);
    EXPECT_TRUE(m_actor->IsStable());
    EXPECT_NEAR(Where().y, 6, 0.03f);
}

TEST_F(Climbing, HangsDescendsAndWalksAway) {
    m_controls->stick = {0, 1};
    Pass(1.2f);
    m_controls->stick = {};
    Pass(0.3f);
    // Hanging must be perfectly still, hence the comparison with exactly zero rather than a
    // tolerance.
    EXPECT_EQ(Watch(0.5f).reach.Size(), Vec3(0));
    EXPECT_GT(Where().y, 3);
    m_controls->stick = {0, -1};
    Pass(2);
    EXPECT_FALSE(IsClimbing());
    EXPECT_LT(Where().z, 0);
}

TEST_F(Climbing, NeedsAStraightApproachAndEndsWithAJump) {
    // This stick has about full length but points some 40 degrees off the wall's normal, which is
    // too slanted to catch hold.
    m_controls->stick = {0.64f, 0.77f};
    EXPECT_FALSE(PassUntil(0.6f, [&] { return IsClimbing(); }));
    m_controls->stick = {0, 1};
    Pass(0.8f);
    ASSERT_TRUE(IsClimbing());
    m_controls->stick = {0, -1};
    Tap();
    EXPECT_FALSE(IsClimbing());
    // The push away from the truss is about 10, more than the run speed of 7, so the backward
    // stick alone can't account for it.
    EXPECT_NEAR(m_actor->Velocity().z, -10, 0.6f);
}

TEST_F(Movement, TheCarpetClimbsWithTheViewAndSetsItsRiderDownUpright) {
    Floor();
    Enter();
    StateController& controller = *m_actor->Controller();
    controller.m_externalReference = NewObject("View", {}, Euler(-30, 0, 0));
    controller.m_isCarpet = true;
    m_controls->stick = {0, 1};
    Pass(1);
    // A view raised by 30 degrees turns sin 30 = 0.5 of the motion upwards, so one second gains
    // half the vertical speed.
    EXPECT_NEAR(Where().y, m_actor->Get<CarpetMovement>().targetVerticalSpeed / 2, 0.2f);
    m_controls->stick = {};
    Pass(0.1f);
    EXPECT_EQ(Watch(0.5f).reach.Size(), Vec3(0));
    controller.m_isCarpet = false;
    Pass(1);
    EXPECT_TRUE(m_actor->IsStable());
    EXPECT_THAT(m_actor->Up(), IsNear(kUp, 1e-3f));
}

TEST_F(Movement, ADashEndsWhereItCameFrom) {
    Floor();
    Enter();
    m_actor->Self().Add<DashState>();
    Tap("Dash");
    Pass(1);
    EXPECT_GT(Where().z, 3.4f);
    EXPECT_TRUE(m_actor->Controller()->IsIn<NormalMovement>());
}

TEST_F(Movement, AWallSlideGrantsAJumpOffTheWall) {
    Block({0, 0, 1}, {9, 40, 1});
    // The wall's face is at z = 0.5 and there is no floor, so only the slide can slow the fall.
    Enter({0, 0, 0.09f});
    m_actor->Controller()->EnqueueTransition(m_actor->Self().Add<WallSlideState>());
    Frames();
    // Two metres in one second is the slide's steady speed, where a free fall would cover more.
    EXPECT_NEAR(Watch(1).reach.Size().y, 2, 0.1f);
    Tap();
    EXPECT_THAT(m_actor->Velocity(), IsNear(Vec3(0, 11.4f, -5), 0.1f));
}

TEST_F(Movement, AShuttleReportsItsEndsAndPausesThere) {
    CustomDoMove& shuttle = NewObject("Shuttle", {1, 0, 0}).Add<CustomDoMove>();
    shuttle.m_offset = {0, 0, 6};
    const std::pair<float, MoveProgress> timeline[] = {{0.9f, MoveProgress::AT_START}, {1.1f, MoveProgress::MOVING},
                                                       {1.2f, MoveProgress::AT_END},   {0.7f, MoveProgress::AT_END},
                                                       {1.1f, MoveProgress::MOVING},   {1.4f, MoveProgress::AT_START}};
    // The intervals add up, so the state is read at 0.9, 2.0, 3.2, 3.9, 5.0 and 6.4 seconds: a
    // rest, the way out, a rest and the way back.
    for (const auto& [seconds, progress] : timeline) {
        Pass(seconds);
        EXPECT_EQ(shuttle.m_moveProgress, progress) << Time::Now();
    }
    EXPECT_THAT(shuttle.Position(), IsNear(Vec3(1, 0, 0), 1e-4f));
}

}  // namespace
}  // namespace kv
