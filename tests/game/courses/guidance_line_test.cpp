/*
 * Checks the line that leads a player to the next checkpoint, the guide points along it and a
 * plain walker for trying it out. The first two groups place objects by hand, let frames pass and
 * read the resulting points or positions. The walker has a fixture of its own that builds the
 * actor, its controls and its camera without Enter.
 */
#include "game/courses/guidance_line.h"

#include "engine/render/camera.h"
#include "engine/render/flat_views.h"
#include "support/character_test.h"

namespace kv {
namespace {

using GuideLineTest = EngineTest;

TEST_F(GuideLineTest, TheFirstStretchHasFewerPointsAsItShortens) {
    Object& root = NewObject("Line");
    const LineView& view = root.Add<LineView>();
    auto& line = root.Add<GuidanceLine>();
    line.startPoint = NewObject("Start");
    line.endPoint = NewObject("End");
    line.checkpointDistanceThreshold = -1;  // never reached
    Frames();
    // The line has four points per metre, kept between 10 and 20: 4 metres give 16, 10 metres stop
    // at 20 and 1 metre still gets 10.
    for (const auto& [distance, points] : {std::pair{2.5f, 10}, {4, 16}, {10, 20}, {1, 10}}) {
        SCOPED_TRACE(distance);
        line.endPoint->SetPosition({0, 0, distance});
        Frames();
        EXPECT_EQ(int(view.m_points.size()), points);
        EXPECT_THAT(view.m_points.back(), IsNear(line.endPoint->Position(), 1e-4f));
    }
}

TEST_F(GuideLineTest, AGuidePointDriftsTowardThePlayerOnItsLeashAtItsOwnHeight) {
    Object& player = NewObject("Player", {0, 5, 0});
    Object& next = NewObject("Next", {20, 0, 0});
    auto& point = NewObject("Point", {10, 1, 0}).Add<CheckPointMovement>();
    point.player = player;
    point.nextCheckPoint = next;
    point.radius = 1.5f;
    point.moveSpeed = 3;
    Frames();
    for (const Vec3& where : {Vec3{10, 0, 30}, Vec3{-10, 0, -30}, Vec3{10, 9, 0.5f}}) {
        player.SetPosition(where);
        // At speed 3 the point could cover 6 metres, twice the width of its leash, so it has time
        // to settle.
        Pass(2);
        const Vec3 offset = point.Position() - Vec3{10, 1, 0};
        EXPECT_NEAR(offset.y, 0, 1e-4f);
        EXPECT_LE(Length(offset), 1.5f + 1e-3f);
        // The pull goes towards the middle between player and next checkpoint, with height
        // ignored. For the first position that is (15, 0, 15), a flat direction of (5, 0, 15) from
        // the start.
        EXPECT_GT(Dot(offset, Flat((where + next.Position()) / 2.0f - Vec3{10, 1, 0})), 0);
    }
}

/// The bare walker that tries a guide line out, on a floor, under its own camera.
class LineWalkerTest : public CharacterTest {
protected:
    LineWalkerTest() {
        Floor();
        Object& root = NewObject("Walker", {0, 0.1f, 0});
        m_actor = CharacterActor::AddTo(root, 0.6f, 1.8f);
        m_controls = root.Add<HeldControls>();
        root.Add<GuidanceLine::Player>();
        m_camera = root.AddChild("Head", kUp * 1.6f).Add<Camera>();
        // Gives the walker time to drop the last 0.1 onto the floor before a test begins.
        Pass(0.5f);
    }

    Ref<Camera> m_camera;
};

TEST_F(LineWalkerTest, WalksTurnsJumpsAndLooksNoFurtherThanItsLimit) {
    ASSERT_TRUE(m_actor->IsGrounded());
    m_controls->stick = {0, 1};
    Pass(1);
    EXPECT_NEAR(Where().z, 5, 0.3f);
    EXPECT_NEAR(Where().x, 0, 0.05f);

    m_controls->stick = {0, 0};
    Tap();
    EXPECT_TRUE(PassUntil(0.5f, [&] { return Where().y > 0.5f; }));
    EXPECT_TRUE(PassUntil(2, [&] { return m_actor->IsGrounded(); }));

    // The test's handler gives the camera drag the stick's value; a unit of drag is two degrees.
    m_controls->stick = {22.5f, -100};
    Frames();
    EXPECT_NEAR(Heading(m_actor->Self().Forward()), 45, 1);
    // A drag of -100 would mean 200 degrees, so the downward pitch has to stop at its limit of 80.
    EXPECT_NEAR(ToEuler(m_camera->Self().LocalRotation()).x, 80, 0.5f);
}

}  // namespace
}  // namespace kv
