#include "support/base_test.h"

namespace kv {
namespace {

constexpr int kHopper = 0;  // earns 5 a second, so a minute away pays 5

struct TimeAway : BaseTest {
    /// Steps on a slot's plate from the middle of the yard, and returns what it paid beyond its running earnings.
    int64_t CollectOfflineCash(int slot) {
        Put(Hero(), Home().Position());
        const BaseSlot& plate = *Home().BaseSlots()[slot];
        const int64_t stale = plate.MoneyEarned();
        m_game.WaitUntil(2, [&] { return plate.MoneyEarned() > stale; });
        const int64_t expected = Cash() + plate.MoneyEarned();
        Put(Hero(), plate.Position());
        return Cash() - expected;
    }
};

// The base was left for the home screen, and the app then spends two hours in the background there. Coming back to
// the base pays what a launch after the same two hours pays, the app having been killed in the background.
TEST_F(TimeAway, InTheBackgroundOnTheHomeScreenPaysAsARelaunchAfterItWould) {
    StoreSlot(0, kHopper);
    EnterQuietly();
    Play("home\n device background");
    const StoredValues inTheBackground = m_game.saved.All();
    Play("device clock 120\n device foreground");
    EnterQuietly();
    const int64_t live = CollectOfflineCash(0);

    m_game.Quit();
    for (const auto& [key, value] : inTheBackground) m_game.saved.Set(key, value);
    EnterQuietly();
    EXPECT_EQ(CollectOfflineCash(0), live);
    EXPECT_EQ(live, 120 * 5);
}

}  // namespace
}  // namespace kv
