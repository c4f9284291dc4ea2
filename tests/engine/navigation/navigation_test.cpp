/*
 * Bakes walkable surfaces over simple scenes and checks the paths, nearest points and agents that
 * use them. The geometry has to stand before the surface is baked; a link added afterwards is
 * followed by another bake.
 */
#include "engine/navigation/navigation.h"

#include "support/character_test.h"

namespace kv {
namespace {

class Navigation : public CharacterTest {
protected:
    NavSurface& Bake() {
        NavSurface& surface = NewObject("Navigation").Add<NavSurface>();
        surface.m_wholeScene = true;
        Frames();
        return surface;
    }
};

TEST_F(Navigation, PathsGoRoundWallsAndUpRamps) {
    Floor(40);
    Block({0, 2, -5}, {16, 4, 4});
    // A ramp 6 long at 30 degrees rises 3 and ends at z = 2 + 5.2 = 7.2, exactly where the
    // platform begins.
    Ramp(2, 30, 6);
    Block({0, 1.5f, 10.2f}, {8, 3, 6});
    Block({0, 1, -10}, {40, 2, 1}).SetTrigger();
    Bake();

    const std::vector<Vec3> path = nav::FindPath({0, 0, -15}, {0, 3, 11});
    ASSERT_GE(path.size(), 4u);
    EXPECT_THAT(path.front(), IsNear(Vec3(0, 0, -15), 0.15f));
    EXPECT_THAT(path.back(), IsNear(Vec3(0, 3, 11), 0.15f));

    Enter(path.front());
    for (const Vec3& corner : path) {
        EXPECT_TRUE(PassUntil(4, [&] {
            m_controls->stick = m_actor->Controller()->StickToward(corner - Where());
            return Distance(Where(), corner) < 0.4f;
        }));
    }
}

TEST_F(Navigation, TheNearestPointIsNeverInsideABlockOrBeyondReach) {
    EXPECT_FALSE(nav::NearestPoint({}, 10));
    Floor(20);
    Block({0, 5, 0}, {6, 10, 6});
    NavSurface& surface = Bake();
    EXPECT_THAT(*nav::NearestPoint({1, 0, 0}, 10), IsNear(Vec3(3.6f, 0, 0), 0.35f));
    // The floor's corner is only 2.83 away, within the reach of 3. Nothing is found because the
    // walkable area stops short of the rim.
    EXPECT_FALSE(nav::NearestPoint({12, 0, 12}, 3));
    surface.Self().Destroy();
    Frames();
    EXPECT_TRUE(nav::FindPath({5, 0, 5}, {6, 0, 6}).empty());
}

TEST_F(Navigation, OnlyALinkCrossesAGap) {
    Floor(10);
    Block({0, -0.5f, 13}, {10, 1, 10});
    NavSurface& surface = Bake();
    EXPECT_LT(nav::FindPath({}, {0, 0, 13}).back().z, 5);

    NavLink& link = NewObject("Link", {3, 0, 4}).Add<NavLink>();
    // Counted from the link's own place, so the far end is at z = 9, beyond the gap between 5 and
    // 8.
    link.m_end = {0, 0, 5};
    link.m_bothWays = false;
    surface.Bake();
    EXPECT_GT(nav::FindPath({0, 0, 13}, {}).back().z, 8);
    NavAgent& agent = NewObject("Agent").Add<NavAgent>();
    agent.SetDestination({0, 0, 13});
    EXPECT_TRUE(PassUntil(3, [&] { return agent.Position().x > 2.9f; }));
    EXPECT_TRUE(PassUntil(5, [&] { return agent.HasArrived(); }));
    EXPECT_THAT(agent.Position(), IsNear(Vec3(0, 0, 13), 0.15f));
}

}  // namespace
}  // namespace kv
