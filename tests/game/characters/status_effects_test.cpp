/*
 * Checks effects that change an actor's speed, gravity, jumps or footing for a while. Tests hand
 * effects to the actor's StatusEffectManager through Add, let time pass and read the result from
 * the movement state or from the motion itself. Wall walking gets its own fixture, which runs the
 * actor over inner corners, outer edges and random geometry while watching that it never loses
 * contact for long.
 */
#include "game/characters/status_effects.h"

#include "engine/core/random.h"
#include "game/slap/slap_reactor.h"
#include "game/slap/slap_roster.h"
#include "support/character_test.h"

namespace kv {
namespace {

class StatusEffects : public CharacterTest {
protected:
    StatusEffectManager& Effects() const { return m_actor->Get<StatusEffectManager>(); }
    // The shared pointer is returned so that a test can later name the very effect it added when
    // removing it.
    template <class Effect, class... Args>
    std::shared_ptr<Effect> Add(Args... args) {
        auto effect = std::make_shared<Effect>(args...);
        Effects().AddStatusEffect(effect);
        return effect;
    }
};

TEST_F(StatusEffects, OnlyASpeedChangeThatIsNoSlowerReplacesAnother) {
    Floor();
    Enter();
    // A reference, so every check below reads the live value.
    const float& speed = m_movement->m_currentSpeedMultiplier;
    const auto slow = Add<Slow_SE>(5.0f, 0.1f, true, true);
    // With false as its third argument the effect outlives its one second, which is why 3 still
    // holds after six. The slower 0.1 that follows is refused.
    Add<Slow_SE>(1.0f, 3.0f, false, true);
    Add<Slow_SE>(5.0f, 0.1f, true, true);
    Pass(6);
    EXPECT_EQ(speed, 3);

    // This effect was replaced long ago, yet removing it also clears the speed change that took
    // its place.
    Effects().RemoveStatusEffect(*slow);
    EXPECT_EQ(speed, 1);
    Add<Slow_SE>(1.0f, 0.0f, true, false);
    // The standing stop, whose last argument is false, holds even against a faster 2, unlike the
    // first slowdown above. The second gravity effect is refused as well.
    Add<Slow_SE>(1.0f, 2.0f, true, true);
    Add<Gravity_SE>(2.0f, 0.5f, true, 0.25f);
    Add<Gravity_SE>(9.0f, 4.0f, true, 4.0f);
    EXPECT_EQ(speed, 0);
    // Long enough to end the stop of one second but not the gravity effect of two.
    Pass(1.1f);
    EXPECT_EQ(speed, 1);
    EXPECT_EQ(m_movement->m_gravityMul, 0.25f);
    Effects().RemoveAllStatusEffects();
    EXPECT_EQ(m_movement->m_gravityMul, 1);
    EXPECT_FALSE(Effects().ActiveEffect(StatusEffectType::Grav));
}

TEST_F(StatusEffects, APullIsEquallyStrongAtAnyFrameRate) {
    for (const float rate : {30.0f, 144.0f}) {
        Relaunch();
        Enter();
        // Nothing may brake the actor in the air, so the speed gained in the one-second pull is
        // still there when it is read half a second later.
        m_movement->m_ungroundedDeaccelerationMultiplier = 0;
        Add<Pullback_SE>(1.0f, 12.0f, true, kRight);
        Watch(1.5f, 1 / rate);
        EXPECT_NEAR(m_actor->Velocity().x, 12, 0.5f);
    }
}

TEST_F(StatusEffects, ASuperJumpSlamsTheOthersHarderTheNearerTheyStand) {
    Floor();
    Enter();
    SlapRoster::List everyone{m_actor->Self()};
    m_actor->Self().Add<SlapReactor>();
    // Distance 0 gives the push no direction and must still produce finite numbers, while 11 lies
    // outside the effect's reach of 10.
    for (const float distance : {0.0f, 0.5f, 8.0f, 11.0f}) {
        everyone.push_back(Spawn([](Object& root) { BuildBot(root).object.Add<SlapReactor>(); }, {distance, 0.1f, 0}));
    }
    SlapRoster::listParticipants = {*m_actor, [&](SlapRoster::List& list) { list = everyone; }};
    std::vector<Vec3> pushes;
    Add<Jump_SE>(9.0f, 1.5f, true, 10.0f, 2.0f);
    // Velocities are read at the moment of landing, before later motion alters them. The listener
    // is added after the effect and relies on the pushes being applied by then.
    m_actor->landed.Listen(*m_actor, [&] {
        for (const Ref<Object>& character : everyone) pushes.push_back(character->Get<CharacterActor>().Velocity());
    });
    Tap();
    EXPECT_GT(Watch(1.2f).reach.max.y, 4.4f);
    ASSERT_EQ(pushes.size(), 5u);
    // The jumper is first in the list and must not be pushed by its own slam.
    EXPECT_EQ(pushes[0], Vec3(0));
    EXPECT_TRUE(IsFinite(pushes[1]));
    EXPECT_THAT(pushes[2], IsNear(Vec3(40, 15, 0), 0.3f));
    EXPECT_THAT(pushes[3], IsNear(Vec3(6, 15, 0), 0.1f));
    EXPECT_EQ(pushes[4], Vec3(0));
}

class WallWalking : public StatusEffects {
protected:
    /// Six metres each way inside, with its floor at height 0.
    static void Room() {
        for (const Vec3& axis : {kRight, kUp, kForward}) {
            // The slab is 8 - 7 = 1 thick along its axis, so a centre 3.5 away puts the inner face
            // 3 from the room's centre at height 3. The other sides are 8 long and close the
            // corners.
            for (const float side : {-3.5f, 3.5f}) Block(Vec3(0, 3, 0) + axis * side, Vec3(8) - axis * 7.0f);
        }
    }
    /// Runs straight ahead and expects each of `ups` in turn, without a stumble.
    void ExpectToRunThrough(std::initializer_list<Vec3> ups) {
        m_controls->stick = {0, 1};
        for (const Vec3& up : ups) {
            int airborne = 0;
            const auto arrived = [&] {
                // Counts the unstable frames on the way, so even a one-frame loss of footing at a
                // corner is caught.
                airborne += !m_actor->IsStable();
                return Distance(m_actor->Up(), up) < 0.01f;
            };
            ASSERT_TRUE(PassUntil(1.2f, arrived)) << up.x << " " << up.y << " " << up.z;
            EXPECT_EQ(airborne, 0);
            EXPECT_GT(Length(m_actor->Velocity()), 6.5f);
        }
    }
};

TEST_F(WallWalking, RunsUpAWallAlongTheCeilingAndDownAgain) {
    Room();
    Enter();
    m_actor->Controller()->m_externalReference = NewObject("View", {}, Euler(20, 0, 0));
    Add<WallWalk_SE>(1.0f, false);
    ExpectToRunThrough({-kForward, -kUp});

    m_controls->stick = {};
    Pass(0.3f);
    Tap();
    // The jump leads away from the ceiling, so its highest point is the lowest height, about 2.1
    // below 6, and the actor then falls back up.
    EXPECT_NEAR(Watch(1).reach.min.y, 3.9f, 0.1f);
    EXPECT_NEAR(Where().y, 6, 0.03f);
    ExpectToRunThrough({kForward, kUp, -kForward, -kUp});

    Effects().RemoveAllStatusEffects();
    m_controls->stick = {};
    Pass(1.5f);
    EXPECT_NEAR(Where().y, 0, 0.03f);
    EXPECT_THAT(m_actor->Up(), IsNear(kUp, 1e-3f));
}

TEST_F(WallWalking, RunsRightRoundABlock) {
    // The top of the block is at height 0, and here the path bends round outer edges instead of
    // the inner corners of a room.
    Block({0, -2.5f, 0}, Vec3(5));
    Enter();
    m_actor->Controller()->m_externalReference = NewObject("View");
    Add<WallWalk_SE>(1.0f, false);
    ExpectToRunThrough({kForward, -kUp, -kForward, kUp});
    EXPECT_NEAR(Where().x, 0, 0.05f);
}

TEST_F(WallWalking, NeverLosesItsGripWhereverItRuns) {
    // A knot of beams and thin boards in the void, with every kind of corner.
    Block({0, -1, 0}, {9, 2, 9});
    Block({0, 3, 4}, {5, 8, 1});
    Block({0, 7, 1}, {5, 0.5f, 7});
    Block({4, 1, -2}, {6, 1, 3}, Euler(0, 20, 35));
    NewObject("Pillar", {-3, 0, -3}).Add<CylinderCollider>(1.0f, 9.0f);
    Enter();
    Object& view = NewObject("View");
    m_actor->Controller()->m_externalReference = view;
    Add<WallWalk_SE>(1.0f, false);
    // A fixed seed repeats the same walk in every run, so a reported frame number can be
    // reproduced.
    RandomStream random(3);
    int upsideDown = 0;
    for (int frame = 0; frame < 30000; ++frame) {
        // Scaling by 3 makes most of the random directions longer than full deflection, so the
        // actor is seldom slow.
        if (frame % 50 == 0) m_controls->stick = random.InsideUnitCircle() * 3.0f;
        // The view turns a tenth of the way towards the actor's up direction in each frame,
        // following it round corners without a sudden flip of the stick's meaning.
        view.SetRotation(Slerp(kNoRotation, FromToRotation(view.Up(), m_actor->Up()), 0.1f) * view.Rotation());
        const Vec3 before = m_actor->BottomCenter();
        Frames();
        upsideDown += m_actor->Up().y < -0.9f;
        ASSERT_LT(m_actor->AirTime(), 0.1f) << frame;
        // Guards against the actor being snapped to a distant surface, which the air time alone
        // would not show.
        ASSERT_LT(Distance(before, m_actor->BottomCenter()), 0.7f) << frame;
    }
    // Proves that the random walk really spent time on undersides; otherwise the checks above
    // would say little.
    EXPECT_GT(upsideDown, 1000);
}

TEST_F(WallWalking, ABotReachesGoalsOnEverySurface) {
    struct Seeker : AIBehaviour {
        Vec3 goal;
        void UpdateBehaviour(float) override { SetMovementAction(goal - Position()); }
    };
    Room();
    Enter();
    Add<WallWalk_SE>(1.0f, false);
    Seeker& seeker = m_actor->Self().Add<Seeker>();
    // The goal direction is already in world axes, so it must not be turned by a view.
    m_actor->Controller()->m_movementReference = MovementReference::World;
    m_actor->Brain()->SetAIBehaviour(seeker);
    for (const Vec3& goal : {Vec3(1, 3, 3), {1, 6, 0}, {-3, 3, 0}, {0, 3, -3}, {0, 0, 0}}) {
        seeker.goal = goal;
        EXPECT_TRUE(PassUntil(2.5f, [&] { return Distance(Where(), goal) < 0.5f; }))
            << goal.x << " " << goal.y << " " << goal.z;
    }
}

}  // namespace
}  // namespace kv
