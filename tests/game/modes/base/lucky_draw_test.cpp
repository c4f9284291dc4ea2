/*
 * Draws twenty thousand times per case and checks the bounds and odds of what comes out. DrawPrize
 * reads and rewrites the static LuckBlockSpawner::randomCount, so its draws depend on one another
 * and the tests of it set that counter themselves. DrawDecoy is judged by its ids and mutations
 * alone.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/modes/base/shops/lucky_block.h"

namespace kv {
namespace {

using enum Brainrot_Mutation;

constexpr int kKinds = 30;
constexpr int kDraws = 20000;

TEST(LuckyDraw, CheapPrizesInARowWidenTheNextDrawAndAnyOtherPrizeNarrowsItBack) {
    // A reference, so each later read shows what the last draw left in the counter.
    int& cheapInARow = LuckBlockSpawner::randomCount;
    cheapInARow = 0;
    std::map<int, int> ids;
    std::map<Brainrot_Mutation, int> cheapMutations;
    for (int draw = 0; draw < kDraws; ++draw) {
        const int before = cheapInARow;
        const LuckyDraw prize = Reward_LuckyBlock::DrawPrize(kKinds);
        ASSERT_LT(prize.id, before + 14);
        if (prize.id < 8) {
            ASSERT_EQ(cheapInARow, before + 1);
            ++cheapMutations[prize.mutation];
        } else {
            ASSERT_EQ(cheapInARow, 0);
            ASSERT_EQ(prize.mutation, Default) << prize.id;
        }
        // Only draws from a zero counter are tallied, since a higher one lets in ids above 13.
        if (before == 0) ++ids[prize.id];
    }
    // From a fresh counter: 0 to 13, where 12 is never given and 13 comes up for it as well.
    EXPECT_EQ(ids.begin()->first, 0);
    EXPECT_EQ(ids.rbegin()->first, 13);
    EXPECT_FALSE(ids.contains(12));
    EXPECT_NEAR(double(ids[13]) / ids[11], 2, 0.35);
    const double cheap = cheapMutations[Default] + cheapMutations[Gold] + cheapMutations[Diamond];
    EXPECT_NEAR(cheapMutations[Default] / cheap, 0.7, 0.03);
    EXPECT_NEAR(cheapMutations[Gold] / cheap, 0.2, 0.03);
    EXPECT_NEAR(cheapMutations[Diamond] / cheap, 0.1, 0.03);
}

TEST(LuckyDraw, TheRangeFollowsTheCounterAndTheTable) {
    const struct {
        // The highest id is the counter plus 13, capped at the last kind: 3 gives 16, 20 would
        // give 33 but stops at 29, and 0 with ten kinds stops at 9.
        int cheapInARow, kinds, highest;
    } kCases[] = {{3, kKinds, 16}, {20, kKinds, kKinds - 1}, {0, 10, 9}};
    for (const auto& [cheapInARow, kinds, highest] : kCases) {
        SCOPED_TRACE(testing::Message() << cheapInARow << " in a row of " << kinds);
        int seen = -1;
        for (int draw = 0; draw < kDraws; ++draw) {
            // Set again before every draw, because DrawPrize changes it.
            LuckBlockSpawner::randomCount = cheapInARow;
            seen = std::max(seen, Reward_LuckyBlock::DrawPrize(kinds).id);
        }
        EXPECT_EQ(seen, highest);
    }
}

TEST(LuckyDraw, TheDecoyIsAlwaysAFineGoldOrDiamondOne) {
    std::map<Brainrot_Mutation, int> mutations;
    int lowest = kKinds, highest = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
        const LuckyDraw decoy = Reward_LuckyBlock::DrawDecoy(kKinds);
        lowest = std::min(lowest, decoy.id);
        highest = std::max(highest, decoy.id);
        ++mutations[decoy.mutation];
    }
    EXPECT_EQ(lowest, 20);
    EXPECT_EQ(highest, kKinds - 1);
    // Counted before the lookups below, as operator[] would add a missing key.
    EXPECT_EQ(mutations.size(), 2u);
    EXPECT_GT(mutations[Gold], 0);
    EXPECT_GT(mutations[Diamond], 0);
}

}  // namespace
}  // namespace kv
