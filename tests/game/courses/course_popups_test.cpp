/*
 * Checks that a share becomes whole-percent text with ties going to the even neighbour, so 12.5
 * gives 12 and 37.5 gives 38.
 */
#include "game/courses/course_popups.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(PercentText, RoundsToWholePercentsWithHalvesToTheEvenNeighbour) {
    for (const auto& [share, text] :
         {std::pair{0.125f, "12%"}, {0.375f, "38%"}, {1 / 3.0f, "33%"}, {0.005f, "0%"}, {0.0f, "0%"}, {1.0f, "100%"}}) {
        EXPECT_EQ(PercentText(share), text) << share;
    }
}

}  // namespace
}  // namespace kv
