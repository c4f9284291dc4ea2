/*
 * Checks when a waypoint lets a bot move on, and the random helpers that go with it. A gate add-on
 * on the same object as the WaypointScript decides what CanMove answers. The tests change what the
 * add-on watches, the successor's position or a spinner's angle, and ask again.
 */
#include "game/bots/waypoint.h"

#include <algorithm>

#include "game/courses/waypoint_gates.h"
#include "support/engine_test.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using WaypointTest = EngineTest;

TEST_F(WaypointTest, ADistanceGateOpensOnceItsSuccessorIsNear) {
    auto& gate = NewObject("Gate").Add<WaypointScript>();
    gate.Self().Add<DistanceWPCM_Addon>().m_maxDis = 3;
    auto& next = NewObject("Next").Add<WaypointScript>();
    gate.m_nextWaypoints = {next};
    Frames();
    // The last distance follows two open ones and shuts the gate again, so an opened gate does not
    // stay open.
    for (const auto& [away, open] : {std::pair{3.1f, false}, {2.9f, true}, {0.0f, true}, {12.0f, false}}) {
        SCOPED_TRACE(away);
        next.Self().SetPosition({0, 0, away});
        EXPECT_EQ(gate.CanMove(), open);
    }
}

TEST_F(WaypointTest, ARotationGateOpensWithinItsAnglesOnly) {
    auto& spinner = NewObject("Spinner").Add<CustomDoRotate>();
    // At speed 0 the angle set in the loop stays put. The lower limit of 80 itself counts as open.
    spinner.m_rotateSpeed = 0;
    auto& waypoint = NewObject("Gate").Add<WaypointScript>();
    auto& gate = waypoint.Self().Add<RotateWPCM_Addon>();
    gate.m_customRotate = spinner;
    gate.m_minRot = 80;
    gate.m_maxRot = 100;
    Frames();
    for (const auto& [angle, open] : {std::pair{90.0f, true}, {101.0f, false}, {80.0f, true}, {79.5f, false}}) {
        SCOPED_TRACE(angle);
        spinner.m_currentRotation = angle;
        EXPECT_EQ(waypoint.CanMove(), open);
    }
    // The angle it keeps goes round, so at 120 degrees a second the gate opens three times in nine seconds.
    spinner.m_rotateSpeed = 120;
    spinner.m_currentRotation = 0;
    int openings = 0;
    bool wasOpen = false;
    for (int step = 0; step < int(9 / Time::kStep); ++step) {
        Frames();
        const bool open = waypoint.CanMove();
        // Counts changes from shut to open, as the gate can stay open over several steps. Nine
        // seconds at 120 degrees make 1080, or three turns.
        openings += open && !wasOpen;
        wasOpen = open;
        // An angle that grew past 360 would cross 80 to 100 just once, and openings would be 1.
        ASSERT_LT(spinner.m_currentRotation, 360);
    }
    EXPECT_EQ(openings, 3);
}

TEST_F(WaypointTest, AWaypointWithoutAGateAlwaysLetsGoAndItsRadiusFallsBackToOne) {
    auto& waypoint = NewObject("Plain").Add<WaypointScript>();
    Frames();
    EXPECT_TRUE(waypoint.CanMove());
    EXPECT_EQ(waypoint.GetRandomRadius(), 1);
    // An override of 0 is used as a radius and does not bring back the fallback.
    waypoint.m_overrideRandomOffset = 0;
    EXPECT_EQ(waypoint.GetRandomRadius(), 0);
}

TEST_F(WaypointTest, RandomKfromNDrawsDifferentNumbersBelowN) {
    EXPECT_THAT(WaypointUtils::RandomKfromN(0, 5), IsEmpty());
    std::vector<int> all = WaypointUtils::RandomKfromN(3, 3);
    std::ranges::sort(all);
    EXPECT_THAT(all, ElementsAre(0, 1, 2));
    for (int draw = 0; draw < 50; ++draw) {
        std::vector<int> some = WaypointUtils::RandomKfromN(4, 9);
        ASSERT_EQ(some.size(), 4u);
        // Sorting puts equal numbers side by side for adjacent_find and makes front and back the
        // smallest and largest.
        std::ranges::sort(some);
        EXPECT_EQ(std::ranges::adjacent_find(some), some.end());
        EXPECT_GE(some.front(), 0);
        EXPECT_LT(some.back(), 9);
    }
}

}  // namespace
}  // namespace kv
