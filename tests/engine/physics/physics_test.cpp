/*
 * Exercises the physics engine through its public calls: shape queries, zone and contact events,
 * and bodies driven by gravity, pushes and a tether. The tests build a small world, mostly with
 * Box and Ball, let time run with Frames or Pass, and then read poses, query results or event
 * logs. A Witness added to an object records what that object is told, in order of arrival, so a
 * test can compare a whole history and notice a missing or doubled event. Expected numbers follow
 * from the sizes and positions given in the test.
 */
#include "engine/physics/joints.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace kv {
namespace {

using testing::ElementsAre;

struct Witness : Component {
    std::vector<std::string> log;
    int stays = 0;
    bool vanishes = false;  ///< at its first contact, like a shot

    // Logs first and switches its own object off second, so the contact that makes it vanish is
    // still on record. Deactivation happens inside the event callback, which the physics code has
    // to survive.
    void Note(std::string what) {
        log.push_back(std::move(what));
        if (vanishes) Self().SetActive(false);
    }
    void OnZoneEnter(Collider& other) override { Note("in " + other.Self().name); }
    void OnZoneStay(Collider&) override { ++stays; }
    // Writes to the log directly instead of through Note, because leaving a zone is not a contact
    // and must not make the object vanish.
    void OnZoneExit(Collider& other) override { log.push_back("out " + other.Self().name); }
    void OnHitEnter(const Collision& collision) override { Note("hit " + collision.other.Self().name); }
};

class Physics : public EngineTest {
protected:
    static BoxCollider& Box(std::string name, Vec3 center, Vec3 size) {
        return NewObject(std::move(name), center).Add<BoxCollider>(size);
    }
    // The collider is added before the body, and the body is returned; tests reach the collider
    // through Get<Collider>().
    static RigidBody& Ball(Vec3 center, float radius, BodyKind kind = BodyKind::Dynamic) {
        Object& ball = NewObject("Ball", center);
        ball.Add<SphereCollider>(radius);
        return ball.Add<RigidBody>(kind);
    }
};

TEST_F(Physics, RaysFindTheNearestSurfaceOfEveryShape) {
    // The scale doubles the depth of the 2 m cube, so its near face lies at z = -2 rather than -1,
    // as the first case expects.
    Box("Box", {0, 0, 0}, Vec3(2)).Self().SetLocalScale({1, 1, 2});
    NewObject("Turned", {10, 0, 0}, Yaw(45)).Add<BoxCollider>(Vec3(2));
    NewObject("Sphere", {20, 0, 0}).Add<SphereCollider>(2.0f);
    NewObject("Capsule", {30, 0, 0}, Euler(90, 0, 0)).Add<CapsuleCollider>(0.5f, 6.0f);
    NewObject("Cylinder", {40, 0, 0}).Add<CylinderCollider>(1.0f, 1.0f);
    NewObject("Mesh", {50, 0, 0})
        .Add<MeshCollider>(std::vector<physics::Triangle>{{Vec3(-1, -1, 1), {1, -1, 1}, {0, 1, 1}}});
    Box("Behind", {0, 0, 9}, {200, 9, 1});
    Frames();

    // Each case is a ray along +z at height 0, with the z and normal of the surface it should meet
    // first. The turned box has a half diagonal of 1.414, so 0.5 off its centre the face is at
    // -(1.414 - 0.5) = -0.914. On the sphere, 1.2 off centre gives -sqrt(4 - 1.44) = -1.6. The
    // last two rays just miss the triangle, which is only 0.5 wide to either side at height 0, and
    // the sphere, and so reach "Behind" at 8.5.
    const struct {
        float x, z;
        Vec3 normal;
    } cases[] = {{0.5f, -2, {0, 0, -1}},           {10.5f, -0.914f, {0.707f, 0, -0.707f}},
                 {21.2f, -1.6f, {0.6f, 0, -0.8f}}, {30, -3, {0, 0, -1}},
                 {40.6f, -0.8f, {0.6f, 0, -0.8f}}, {50, 1, {0, 0, -1}},
                 {50.9f, 8.5f, {0, 0, -1}},        {22.01f, 8.5f, {0, 0, -1}}};
    for (const auto& [x, z, normal] : cases) {
        const auto hit = physics::CastRay({x, 0, -100}, kForward, 1000);
        ASSERT_TRUE(hit) << x;
        EXPECT_THAT(hit->point, IsNear(Vec3(x, 0, z), 0.003f));
        EXPECT_THAT(hit->normal, IsNear(normal, 0.01f));
        EXPECT_NEAR(hit->distance, 100 + z, 0.003f);
    }
    // The line stops 0.1 short of the face at z = -2, so it must find nothing.
    EXPECT_FALSE(physics::CastLine({0, 0, -9}, {0, 0, -2.1f}));
    // The centre is 7 m from the face and the ball's radius is 1, so it travels 6 m before
    // touching.
    EXPECT_NEAR(physics::CastSphere({0, 0, -9}, 1, kForward, 20)->distance, 6, 0.003f);
    // A ray that starts inside a collider passes out of it without a hit and reports the next one.
    EXPECT_EQ(physics::CastRay({0, 0, 0}, kForward, 20)->collider->Self().name, "Behind");
}

TEST_F(Physics, ACapsuleOverlapsWhatItsWholeLengthTouches) {
    // Boxes of 0.2 about a capsule of radius 0.5 from -3 to 3 along an axis, each set of them far from the others.
    const struct {
        const char* name;
        float along, across;
        bool touched;
    } boxes[] = {
        {"Middle", 1, 0.55f, true}, {"Cap", 3.35f, 0, true}, {"Past", 3.7f, 0, false}, {"Side", 0, 0.7f, false}};
    // The third axis is diagonal, so a capsule test that only handles the main axes, or only
    // compares bounding boxes, would fail here.
    const std::pair<Vec3, Vec3> axes[] = {{kRight, kUp}, {kUp, kForward}, {Normalized(Vec3{1, 1, 0}), kForward}};
    for (size_t i = 0; i < std::size(axes); ++i) {
        const auto [axis, side] = axes[i];
        const Vec3 middle{0, 0, 100.0f * float(i)};
        SCOPED_TRACE(i);
        for (const auto& box : boxes) Box(box.name, middle + axis * box.along + side * box.across, Vec3(0.2f));
        Frames();
        std::vector<std::string> touched, expected;
        for (const Ref<Collider>& c : physics::OverlapCapsule(middle - axis * 3.0f, middle + axis * 3.0f, 0.5f))
            touched.push_back(c->Self().name);
        for (const auto& box : boxes) {
            if (box.touched) expected.push_back(box.name);
        }
        // The comparison includes the order: hits are expected in the order in which the boxes
        // were made.
        EXPECT_EQ(touched, expected);
        // The ball reaches from 3.65 to 4.15 along the axis. "Past" extends to at least 3.8 and is
        // touched, while "Cap" ends before 3.5.
        const Vec3 point = middle + axis * 3.9f;  // a capsule without length is a ball
        const auto ball = physics::OverlapCapsule(point, point, 0.25f);
        ASSERT_EQ(ball.size(), 1u);
        EXPECT_EQ(ball.front()->Self().name, "Past");
    }
}

TEST_F(Physics, QueriesFollowMovesAtOnceAndHonourTheirFilter) {
    Object& parent = NewObject("Parent");
    parent.AddChild("Child").Add<BoxCollider>();
    Box("Zone", {0, 0, 5}, Vec3(1)).SetTrigger();
    Box("Shot", {0, 0, 6}, Vec3(1)).SetLayer(PhysicsLayer::Shot);
    Frames();
    // Counts colliders near z = 5 without running a frame, so the later expectations hold only if
    // a query sees a move, even a parent's move, immediately.
    const auto count = [](const physics::Filter& filter) {
        return physics::OverlapBox({0, 0, 5}, {0.1f, 0.1f, 2}, kNoRotation, filter).size();
    };
    EXPECT_EQ(count({}), 0u);
    parent.SetPosition({0, 0, 4});
    EXPECT_EQ(count({}), 1u);
    // Ignoring an object also ignores the colliders of its children; the box belongs to "Child".
    EXPECT_EQ(count({.ignore = &parent}), 0u);
    // By default neither triggers nor the Shot layer are found. Allowing triggers adds "Zone" (2),
    // and allowing all layers as well adds "Shot" (3).
    EXPECT_EQ(count({.triggers = true}), 2u);
    EXPECT_EQ(count({.layers = LayerSet::All(), .triggers = true}), 3u);
    parent.SetPose({0.75f, 0, 4}, Yaw(45));
    EXPECT_EQ(count({}), 1u);
    parent.SetPose({1.1f, 0, 7.55f}, Yaw(45));
    EXPECT_EQ(count({}), 0u);
}

TEST_F(Physics, EveryEnterHasOneExit) {
    // Every way in which a pair can part: either side is disabled, destroyed or moved off, or the
    // zone stops being a trigger. Both sides must hear of it exactly once, whichever of them
    // caused it.
    const std::function<void(Collider&, Collider&)> partings[] = {
        [](Collider& zone, Collider&) { zone.SetEnabled(false); },
        [](Collider& zone, Collider&) { zone.Self().Destroy(); },
        [](Collider& zone, Collider&) {
            zone.Self().SetPosition({9, 0, 0});
        },
        [](Collider& zone, Collider&) { zone.SetTrigger(false); },
        [](Collider&, Collider& ball) { ball.Self().SetActive(false); },
        [](Collider&, Collider& ball) { ball.Self().Destroy(); },
        [](Collider&, Collider& ball) {
            ball.Self().SetPosition({0, 50, 0});
        },
    };
    for (const auto& part : partings) {
        Relaunch();
        Collider& zone = Box("Zone", {}, Vec3(2)).SetTrigger();
        Box("Scenery", {}, Vec3(1));
        Collider& ball = Ball({}, 0.5f, BodyKind::Kinematic).Get<Collider>();
        // Holds a bare pointer to a local of the loop body rather than a count of its own, so the
        // count can still be read after the component's object is destroyed. The object must
        // therefore not outlive that pass of the loop.
        struct Counter : Component {
            int* inside = nullptr;
            void OnZoneEnter(Collider&) override { ++*inside; }
            void OnZoneExit(Collider&) override { --*inside; }
        };
        int inZone = 0, inBall = 0;
        zone.Self().Add<Counter>().inside = &inZone;
        ball.Self().Add<Counter>().inside = &inBall;
        const Witness& witness = zone.Self().Add<Witness>();
        Frames(4);
        // Of the four frames the first brings the enter and the other three a stay each. "Scenery"
        // overlaps the zone too but has no body, so the zone counts only the ball.
        EXPECT_EQ(witness.stays, 3);
        EXPECT_EQ(std::pair(inZone, inBall), std::pair(1, 1));
        part(zone, ball);
        Frames(3);
        EXPECT_EQ(std::pair(inZone, inBall), std::pair(0, 0));
        Relaunch();
    }
}

TEST_F(Physics, AFastShotMissesNeitherAThinTargetNorAWallAndNothingBehindThem) {
    for (const bool solid : {true, false}) {
        // Shifting the start by 0.13 m changes where each physics step ends relative to the 0.05 m
        // plates, so a tunnelling shot cannot pass by a lucky alignment.
        for (float start = 0; start < 0.8f; start += 0.13f) {
            SCOPED_TRACE(testing::Message() << "solid " << solid << ", start " << start);
            Relaunch();
            const Witness& hidden = Box("Hidden", {0, 0, 20.3f}, {2, 2, 0.05f}).SetTrigger().Self().Add<Witness>();
            Box("Wall", {0, 0, 20}, {4, 4, 0.05f});
            const Witness& target = Box("Target", {0, 0, 10}, {2, 2, 0.05f}).SetTrigger().Self().Add<Witness>();
            RigidBody& shot = Ball({0, 0, start}, 0.1f);
            shot.Get<Collider>().SetTrigger(!solid).SetLayer(PhysicsLayer::Shot);
            shot.m_useGravity = false;
            shot.SetVelocity({0, 0, 50});
            Witness& flight = shot.Self().Add<Witness>();
            // 0.3 s at 50 m/s is 15 m: past the target at 10, and short of the wall at 20 even
            // from the farthest start.
            Pass(0.3f);
            EXPECT_THAT(target.log, ElementsAre("in Ball", "out Ball"));
            // The log still holds the meeting with the target. It is emptied so that its front is
            // the wall, and only now may the shot vanish, since otherwise it would have ended at
            // the target.
            flight.log.clear();
            flight.vanishes = true;
            Pass(0.3f);
            ASSERT_FALSE(flight.log.empty());
            EXPECT_EQ(flight.log.front(), solid ? "hit Wall" : "in Wall");
            // "Hidden" stands 0.3 m behind the wall, near enough to lie in the same sweep; a shot
            // that vanished at the wall must not go on to report it.
            EXPECT_TRUE(hidden.log.empty());
        }
    }
}

TEST_F(Physics, ABodyLandsOnceRestsAndFallsWhenItsFloorGoes) {
    Collider& floor = Box("Floor", {0, -0.5f, 0}, {9, 1, 9});
    Object& crate = Box("Crate", {0, 3, 0}, Vec3(1)).Self();
    crate.Add<RigidBody>();
    const Witness& witness = crate.Add<Witness>();
    Pass(4);
    EXPECT_THAT(crate.Position(), IsNear(Vec3(0, 0.5f, 0), 0.05f));
    EXPECT_THAT(witness.log, ElementsAre("hit Floor"));
    // Lifts the floor by 60 × 0.02 = 1.2 m, which should carry the crate from 0.5 to 1.7.
    for (int i = 0; i < 60; ++i) {
        floor.Self().SetPosition(floor.Position() + kUp * 0.02f);
        Frames();
    }
    EXPECT_NEAR(crate.Position().y, 1.7f, 0.06f);
    // The crate stands still for a while before its floor goes, so a body at rest has to notice
    // the loss of its support.
    Pass(3);
    floor.Self().Destroy();
    Pass(1);
    EXPECT_LT(crate.Position().y, -5);
}

TEST_F(Physics, PushesScaleWithMassAndExplosionsWithDistance) {
    RigidBody& ball = Ball({5, 0, 0}, 0.5f);
    ball.m_mass = 2;
    ball.AddForce({0, 120, 0});
    ball.AddForce({0, 0, 4}, Push::Impulse);
    ball.AddForce({0, 0, 1}, Push::VelocityChange);
    ball.AddExplosionForce(8, {}, 10, Push::Impulse);
    ball.AddExplosionForce(8, {}, 4, Push::Impulse);
    // With mass 2 the force of 120 gives y = 120 / 2 / 60 = 1, so a force acts for one step of
    // 1/60 s. Along z the impulse gives 4 / 2 and the velocity change adds 1. Along x the
    // explosion fades linearly: at 5 of 10 m half of 8 is left, divided by mass 2. The second
    // explosion reaches only 4 m and adds nothing.
    EXPECT_THAT(ball.Velocity(), IsNear(Vec3(2, 1, 3), 1e-4f));
    ball.SetKinematic(true);
    ball.AddForce({9, 9, 9}, Push::Impulse);
    Pass(0.5f);
    // Compared exactly: a kinematic body takes neither the push nor gravity.
    EXPECT_EQ(ball.Position(), Vec3(5, 0, 0));
}

TEST_F(Physics, ATetherDragsItsLoadAndReportsAYank) {
    Tether& rope = NewObject("Hand").Add<Tether>();
    RigidBody& load = Ball({0, -1, 0}, 0.2f);
    rope.m_connectedBody = load;
    Frames(2);
    // The load starts within the rope's length, so a slack rope must report no force at all.
    EXPECT_EQ(rope.CurrentForce(), 0);
    Pass(2);
    EXPECT_NEAR(load.Position().y, -rope.m_length, 0.1f);
    EXPECT_LT(rope.CurrentForce(), 1000);
    // Moving the hand 30 m in one go stretches the rope far beyond its length, and the force is
    // read after a single frame, before the load can catch up.
    rope.Self().SetPosition({30, 0, 0});
    Frames();
    EXPECT_GT(rope.CurrentForce(), 50000);
}

}  // namespace
}  // namespace kv
