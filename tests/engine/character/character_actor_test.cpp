/*
 * Drives a character through worlds built from blocks, ramps and other colliders, and checks where
 * it ends up and how it got there. A test lays out its ground, lets the character in, sets the
 * stick or taps a button, and passes time; Watch passes time too, but also keeps a trace of reach,
 * lowest speed and frames in the air. Tests that try several shapes or speeds relaunch before each
 * one, so nothing carries over from the last.
 */
#include "engine/character/character_detector.h"
#include "engine/core/random.h"
#include "engine/physics/queries.h"
#include "engine/tween/tween.h"
#include "support/character_test.h"

namespace kv {
namespace {

using Walking = CharacterTest;

TEST_F(Walking, GoesUpAndDownStairsWithoutLeavingTheGround) {
    for (const auto& [rise, tread] : {std::pair(0.15f, 0.3f), {0.3f, 0.5f}, {0.44f, 0.8f}}) {
        for (const float push : {0.2f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << "rise " << rise << ", stick " << push);
            Relaunch();
            Floor();
            // Block i is centred half a rise above its foot, so its top is at rise * (i + 1), and
            // its front edge is at 12 - 10 + tread * i. Eight blocks thus make stairs from z = 2
            // up to 8 * rise, the height expected below.
            for (int i = 0; i < 8; ++i) Block({0, rise * (float(i) + 0.5f), 12 + tread * float(i)}, {4, rise, 20});
            Enter();
            m_controls->stick = {0, push};
            // Dividing by the push gives a fifth of the stick five times as long, 8 seconds
            // instead of 1.6, so both walks cover about the same ground.
            EXPECT_EQ(Watch(1.6f / push).airborneFrames, 0);
            EXPECT_NEAR(Where().y, 8 * rise, 0.03f);
            m_controls->stick = {0, -push};
            EXPECT_EQ(Watch(1.8f / push).airborneFrames, 0);
            EXPECT_NEAR(Where().y, 0, 0.03f);
        }
    }
}

TEST_F(Walking, IsStoppedByAnythingHigherThanAStep) {
    Floor();
    // The front face stands at z = 3 - 1 = 2, and a body 0.4 in radius stops against it at 1.6.
    // The block is 0.5 high, just above the 0.44 that the stairs test climbs.
    Block({0, 0.25f, 3}, {8, 0.5f, 2});
    Enter();
    m_controls->stick = {0, 1};
    EXPECT_LT(Watch(1.5f).reach.max.y, 0.03f);
    EXPECT_NEAR(Where().z, 1.6f, 0.03f);
    EXPECT_TRUE(m_actor->HasWallContact());
}

TEST_F(Walking, KeepsItsPaceAndItsFeetOnSlopesAndStandsStillOnThem) {
    for (const float degrees : {15.0f, 35.0f, 55.0f}) {
        SCOPED_TRACE(degrees);
        Relaunch();
        Floor();
        Ramp(3, degrees, 30);
        Enter();
        m_controls->stick = {0, 1};
        Pass(0.25f);
        const Trace up = Watch(1.2f);
        EXPECT_EQ(up.airborneFrames, 0);
        EXPECT_GT(up.slowest, 6.9f);
        m_controls->stick = {};
        Pass(0.3f);
        // Compared exactly with zero: even a slow creep downhill fails.
        EXPECT_EQ(Watch(1).reach.Size(), Vec3(0));
        m_controls->stick = {0, -1};
        EXPECT_EQ(Watch(2).airborneFrames, 0);
        EXPECT_NEAR(Where().y, 0, 0.03f);
    }
}

TEST_F(Walking, SlidesOffASteepSlopeAndCannotClimbIt) {
    Floor();
    Ramp(0, 68, 20);
    // The slope is about 7.4 high at z = 3, so the character drops onto it from 9 and has to slide
    // all the way down while the stick pushes uphill.
    Enter({0, 9, 3});
    m_controls->stick = {0, 1};
    EXPECT_TRUE(PassUntil(1, [&] { return m_actor->IsOnUnstableGround(); }));
    EXPECT_TRUE(PassUntil(4, [&] { return m_actor->IsStable(); }));
    const Trace pushing = Watch(1);
    EXPECT_LT(pushing.reach.max.y, 0.05f);
    EXPECT_EQ(pushing.airborneFrames, 0);
}

TEST_F(Walking, RestsInCornersWithoutJitter) {
    for (const float opening : {25.0f, 60.0f, 90.0f, 120.0f, 160.0f}) {
        SCOPED_TRACE(opening);
        Relaunch();
        Floor();
        for (const float side : {-1.0f, 1.0f}) {
            // Each wall is turned by half the opening about the point (0, 5) and moved half its
            // thickness outwards, so the two inner faces meet exactly there. The walls run 2 past
            // that point and cross, which leaves no gap at the tip.
            const Quat turn = Yaw(-side * opening / 2);
            Block(Vec3(0, 2, 5) + turn * Vec3(side * 0.5f, 0, -5), {1, 4, 14}, turn);
        }
        Enter({0.2f, 0.1f, 0});
        m_controls->stick = {0.03f, 1};
        Pass(3);
        const Trace trace = Watch(1);
        EXPECT_LT(Length(trace.reach.Size()), 1e-3f);
        EXPECT_EQ(trace.airborneFrames, 0);
        // A circle of radius 0.415 that touches both walls has its centre 0.415 / sin(opening / 2)
        // from the tip: 0.59 for 90 degrees, so z is 4.41, and 1.92 for 25 degrees, so z is 3.08.
        EXPECT_NEAR(Where().z, 5 - 0.415f / std::sin(Radians(opening / 2)), 0.05f);
    }
}

TEST_F(Walking, CrossesTheSeamsOfFloorsAndWallsWithoutCatching) {
    const Vec3 far(300, 80, -400);  // where floats are coarser
    // Unit blocks put a seam at every metre of the floor and of the wall, whose face is 1 to the
    // right of the start. The slanted stick keeps the character pressed to that wall while it
    // walks along it.
    for (int z = -1; z < 40; ++z) {
        for (int x = -2; x < 2; ++x) Block(far + Vec3(x, -0.5f, z), Vec3(1));
        Block(far + Vec3(1.5f, 1, z), {1, 2, 1});
    }
    Enter(far + Vec3(0, 0.1f, 0));
    m_controls->stick = {0.4f, 0.9f};
    Pass(1);
    const Trace trace = Watch(4);
    EXPECT_GT(trace.slowest, 6.1f);
    EXPECT_LT(trace.reach.Size().y, 0.005f);
    EXPECT_EQ(trace.airborneFrames, 0);
    EXPECT_FALSE(m_actor->IsOnEdge());
}

TEST_F(Walking, CrossesAMeshAndACylinder) {
    const Vec3 a(-3, 0, -2), b(3, 0, -2), c(-3, 2, 8), d(3, 2, 8);
    // The mesh climbs from 0 to 2 between z = -2 and 8. The disc's top is also at 1.5 + 0.5 = 2
    // and its rim reaches back to 7.8, so the two overlap slightly and the walk meets no gap.
    NewObject("Mesh").Add<MeshCollider>(std::vector<physics::Triangle>{{a, c, b}, {b, c, d}});
    NewObject("Disc", {0, 1.5f, 12}).Add<CylinderCollider>(4.2f, 1.0f);
    Enter({0, 0.6f, 0});
    m_controls->stick = {0, 1};
    EXPECT_EQ(Watch(2).airborneFrames, 0);
    EXPECT_NEAR(Where().y, 2, 0.03f);
}

TEST_F(Walking, KnowsABrinkAndFallsPastIt) {
    Floor(4);
    Enter();
    m_controls->stick = {0, 0.3f};
    ASSERT_TRUE(PassUntil(2, [&] { return m_actor->IsOnEdge(); }));
    // The floor ends at z = 2, so the brink is reported once the centre is just past the rim,
    // while the body still has support.
    EXPECT_NEAR(Where().z, 2.05f, 0.06f);
    EXPECT_TRUE(PassUntil(1, [&] { return Where().y < -2; }));
}

TEST_F(Walking, RidesLiftsShuttlesAndTurntablesHoweverTheyAreMoved) {
    struct Ride {
        const char* name;
        std::function<Tween(Object&)> start;
    };
    const Ride rides[] = {
        {"lift",
         [](Object& o) {
             return tween::Move(o, {0, 12, 0}, 1).Loops(kForever, Loop::Yoyo);
         }},
        {"shuttle",
         [](Object& o) {
             return tween::Move(o, {9, 0, 3}, 1).Loops(kForever, Loop::Yoyo);
         }},
        {"turntable",
         [](Object& o) {
             return tween::RotateBy(o, {0, 290, 0}, 3);
         }},
    };
    for (const Ride& ride : rides) {
        for (const bool inStep : {false, true}) {
            // Physics runs about 60 steps a second, so a long frame holds two steps and many of
            // the short ones hold none. The rider must keep its place on the deck in both cases.
            for (const float frame : {1.0f / 30, 1.0f / 144}) {
                SCOPED_TRACE(testing::Message() << ride.name << ", in step " << inStep << ", frame " << frame);
                Relaunch();
                Object& carrier = NewObject("Carrier");
                carrier.AddChild("Deck", {0, -0.25f, 0}).Add<BoxCollider>(Vec3(6, 0.5f, 6));
                Enter({2, 0.1f, 0});
                const Tween tween = ride.start(carrier);
                if (inStep) tween.InPhysicsStep();
                EXPECT_EQ(Watch(2.6f, frame).airborneFrames, 0);
                EXPECT_THAT(carrier.ToLocal(Where()), IsNear(Vec3(2, 0, 0), 0.03f));
                EXPECT_THAT(m_actor->Forward(), IsNear(carrier.Forward(), 0.01f));
            }
        }
    }
}

TEST_F(Walking, LandsWhereItJumpedOnAMovingShuttle) {
    Object& shuttle = Floor(2).Self();
    Enter();
    // The shuttle moves at about 4 metres a second and its floor is only 2 wide, so a jump that
    // lost the shuttle's speed would miss it. Local y is 0.5 because the floor's origin lies half
    // a metre below its top.
    tween::Move(shuttle, {40, -0.5f, 0}, 10).SetEase(Ease::Linear).InPhysicsStep();
    Pass(0.5f);
    Tap();
    Pass(1);
    EXPECT_THAT(shuttle.ToLocal(Where()), IsNear(Vec3(0, 0.5f, 0), 0.15f));
}

struct HitLog : Component {
    std::vector<std::string> hits;
    void OnHitEnter(const Collision& collision) override { hits.push_back(collision.other.Self().name); }
};

TEST_F(Walking, AtRestItIsStillShovedAndStillFallsWhenTheGroundGoes) {
    BoxCollider& floor = Floor();
    Object& ram = Block({-3, 1, 0}, Vec3(1)).Self();
    ram.name = "Ram";
    Enter();
    const HitLog& log = m_actor->Self().Add<HitLog>();
    tween::Move(ram, {3, 1, 0}, 1).SetEase(Ease::Linear);
    // The ram stops with its front at 3 + 0.5, which leaves the shoved character 0.4 further on,
    // at 3.9. The long push must count as one hit, not one for each step.
    Pass(1.5f);
    EXPECT_NEAR(Where().x, 3.9f, 0.05f);
    EXPECT_THAT(log.hits, testing::ElementsAre("Ram"));
    floor.SetEnabled(false);
    Pass(0.5f);
    EXPECT_LT(Where().y, -2);
}

TEST_F(Walking, DoesNotTunnelAtSpeed) {
    Block({0, 0, 0}, {60, 0.02f, 60});
    Block({0, 10, 20}, {60, 20, 0.02f});
    CharacterDetector& gate = Block({0, 10, 10.3f}, {60, 20, 0.02f}).SetTrigger().Self().Add<CharacterDetector>();
    int entered = 0, left = 0;
    gate.characterEntered.Listen(gate, [&] { ++entered; });
    gate.characterLeft.Listen(gate, [&] { ++left; });
    Enter({0, 12, 0});
    // At this speed one physics step covers about 1.67 metres, more than the body's width and far
    // more than the 0.02 of the wall or the gate.
    m_actor->SetVelocity({0, 0, 100});
    Pass(0.3f);
    EXPECT_NEAR(Where().z, 19.6f, 0.05f);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(left, 1);
    m_actor->SetVelocity({0, -60, 0});
    Pass(0.3f);
    EXPECT_NEAR(Where().y, 0, 0.05f);
}

bool IsClear(const CharacterActor& actor) {
    // Slightly slimmer than the body, so that resting against something does not count as an
    // overlap. Only the spheres at the two ends are tested, not the stretch between them.
    const float radius = actor.Width() / 2 - 0.02f;
    return physics::OverlapSphere(actor.BottomCenter(), radius).empty() &&
           physics::OverlapSphere(actor.TopCenter(), radius).empty();
}

TEST_F(Walking, FreesItselfWhenSpawnedInsideThings) {
    // In order: sunk in the floor, in the middle of a thin wall, near that wall's far face, deep
    // inside a large block, near that block's side while also sunk in the floor, and under a slab
    // that begins 1 above the ground and so catches only the upper body.
    for (const Vec3& spawn : {Vec3(-9, -0.6f, 0), {5, 0, 0}, {5.4f, 0, 0}, {20, 0, 0}, {20, -0.3f, 2.9f}, {40, 0, 0}}) {
        SCOPED_TRACE(spawn.x);
        Relaunch();
        Floor();
        Block({5, 2, 0}, {1, 4, 10});
        Block({20, 1.5f, 0}, {6, 3, 6});
        Block({40, 1.5f, 0}, {3, 1, 3});
        Enter(spawn);
        Pass(1);
        EXPECT_TRUE(IsClear(*m_actor));
        EXPECT_TRUE(m_actor->IsStable());
        EXPECT_GT(Where().y, -0.01f);
        EXPECT_LT(Distance(Where(), spawn), 4.5f);
    }
}

TEST_F(Walking, NeverSinksIntoOrSticksInAHeapOfRubble) {
    const auto wander = [&] {
        Relaunch();
        // Rocks, stick and jumps all draw from this one stream, made anew for each run. The two
        // runs can end in the same place only if the whole simulation repeats exactly, and one
        // draw added or moved changes everything after it.
        RandomStream random(7);
        Floor();
        for (int i = 0; i < 4; ++i) Block(Yaw(90.0f * float(i)) * Vec3(0, 20, 11), {24, 40, 1}, Yaw(90.0f * float(i)));
        for (int i = 0; i < 70; ++i) {
            Object& rock = NewObject("Rock", random.InsideUnitSphere() * Vec3(11, 1.5f, 11),
                                     Euler(random.OnUnitSphere() * 180.0f));
            const float size = random.Float(0.5f, 2.5f);
            if (i % 3 == 0) rock.Add<BoxCollider>(Vec3(size, 1, 3));
            if (i % 3 == 1) rock.Add<CylinderCollider>(size / 2, 2.0f);
            if (i % 3 == 2) rock.Add<CapsuleCollider>(size / 3, 3.0f);
        }
        Enter({0, 6, 0});
        for (int frame = 0; frame < 6000; ++frame) {
            if (frame % 40 == 0) m_controls->stick = random.InsideUnitCircle() * 2.0f;
            m_controls->button = random.Chance(0.03f) ? "Jump" : "";
            const Vec3 before = Where();
            Frames();
            if (!IsClear(*m_actor) || Distance(before, Where()) > 0.8f || m_actor->AirTime() > 2) {
                // An ASSERT would not compile here, as it returns nothing from a lambda that
                // returns a position. The break keeps one bad frame from being reported thousands
                // of times.
                ADD_FAILURE() << "frame " << frame << ", moved " << Distance(before, Where()) << ", in the air for "
                              << m_actor->AirTime();
                break;
            }
        }
        return Where();
    };
    EXPECT_EQ(wander(), wander());
}

TEST_F(Walking, JumpsUpThroughAOneWayPlatformAndDropsBackCrouching) {
    Floor();
    Block({0, 1.2f, 0}, {4, 0.2f, 4}).m_oneWay = true;
    Enter();
    EXPECT_NEAR(Where().y, 0, 0.03f);
    Tap();
    Pass(1);
    EXPECT_NEAR(Where().y, 1.3f, 0.03f);

    m_movement->crouchParameters = {.enableCrouch = true, .inputMode = InputMode::Toggle};
    // In toggle mode one tap keeps the character crouched, so the jump tapped next comes from a
    // crouch and drops it through the platform.
    Tap("Crouch");
    Pass(0.8f);
    EXPECT_FLOAT_EQ(m_actor->Height(), 0.9f);
    Tap();
    Pass(1);
    EXPECT_NEAR(Where().y, 0, 0.03f);
}

TEST_F(Walking, ADetectorReportsItOnceWhateverCollidersEitherHas) {
    Floor();
    Object& zone = NewObject("Zone", {0, 1, 5});
    // The two boxes overlap, spanning z from 4 to 6 and from 5.5 to 7.5. Passing from one into the
    // other must not count as leaving or entering again.
    zone.Add<BoxCollider>(Vec3(2)).SetTrigger();
    zone.Add<BoxCollider>(Vec3(2), Vec3(0, 0, 1.5f)).SetTrigger();
    CharacterDetector& detector = zone.Add<CharacterDetector>();
    std::string log;
    detector.characterEntered.Listen(detector, [&] { log += "in "; });
    detector.characterLeft.Listen(detector, [&] { log += "out "; });
    Enter();
    // This trigger reaches the zone from the start, yet the log must stay empty: a character's own
    // triggers do not make it present.
    m_actor->Self().AddChild("Reach").Add<SphereCollider>(8.0f).SetTrigger();
    Frames(2);
    EXPECT_EQ(log, "");

    m_controls->stick = {0, 1};
    Pass(1.5f);
    EXPECT_EQ(log, "in out ");
    m_controls->stick = {};
    m_actor->Teleport({0, 0, 4});
    Pass(0.3f);
    detector.SetEnabled(false);
    detector.SetEnabled(true);
    Frames();
    m_actor->Self().Destroy();
    Frames();
    // The second pair is the teleport in and the detector's switching off; the third is its
    // switching on with the character still inside, and the character's destruction.
    EXPECT_EQ(log, "in out in out in out ");
}

}  // namespace
}  // namespace kv
