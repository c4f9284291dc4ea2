/*
 * Checks small helpers against fixed results: number and price texts, mutation scaling, base names
 * and vibration. The texts follow the locale of the services in scope, and the vibration test
 * reads its outcome from the device log.
 */
#include "game/foundation/utils.h"

#include <set>

#include "game/foundation/consts.h"
#include "game/foundation/data_controller.h"
#include "game/foundation/vibration.h"
#include "support/services_test.h"

namespace kv {
namespace {

using UtilsTest = ServicesTest;
using enum Brainrot_Mutation;

TEST_F(UtilsTest, NumbersAreShortenedAndFlooredInSinglePrecision) {
    // Decimals are cut, not rounded: 1250 gives 1.2K. Yet 999,999,999 gives 1000M, because
    // 999.999999 in single precision is already 1000 before the cut. Negative numbers and the last
    // row stay unshortened.
    const std::pair<int64_t, const char*> cases[] = {
        {-5000, "-5000"},
        {999, "999"},
        {1000, "1K"},
        {1099, "1K"},
        {1100, "1.1K"},
        {1250, "1.2K"},
        {999'999, "999.9K"},
        {1'050'000, "1M"},
        {123'456'789, "123.4M"},
        {999'999'999, "1000M"},
        {2'500'000'000, "2.5B"},
        {7'250'000'000'000, "7.2T"},
        {1'000'000'000'000'000, "1000000000000000"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(Utils::GetNumberAroundString(number), text);
    EXPECT_EQ(Utils::GetNumberAroundString(INT32_MAX), "2147483647");
    EXPECT_EQ(Utils::FormatPriceText(1500, TypeTextDisplayBrainRot::Price), "$1.5K");
    EXPECT_EQ(Utils::GetNumberFormat(-123'456'789), "-123,456,789");

    LocalServices german({.locale = "de_DE"});
    const ServicesScope scope(german.Bundle(m_saved));
    EXPECT_EQ(Utils::FormatPriceText(1500, TypeTextDisplayBrainRot::Profit), "$1,5K/s");
}

TEST_F(UtilsTest, MutationsScalePricesAndProfits) {
    // Fractions are dropped: Diamond costs half as much again, so 101 becomes 151.5 and then 151.
    const std::tuple<Brainrot_Mutation, int, int> cases[] = {
        {Default, 101, 3}, {Gold, 101, 4}, {Diamond, 151, 9}, {RainBow, 252, 12}, {Blood, 202, 10}};
    for (const auto& [mutation, price, profit] : cases) {
        EXPECT_EQ(Utils::BrainRotPrice(101, mutation), price);
        EXPECT_EQ(Utils::BrainRotProfit(3, mutation), profit);
    }
    EXPECT_EQ(Utils::BrainRotPrice(2'000'000'001, Blood), 4'000'000'002);
    // Four times two billion does not fit an int, so the profit stops at its maximum.
    EXPECT_EQ(Utils::BrainRotProfit(2'000'000'000, RainBow), INT32_MAX);
}

TEST_F(UtilsTest, BaseNamesRepeatOnlyOnceAllHaveBeenGiven) {
    std::set<std::string> names;
    // Thirty distinct names, then a repeat from the next call: the supply is exactly thirty.
    for (int i = 0; i < 30; ++i) names.insert(Consts::BaseName());
    EXPECT_EQ(names.size(), 30u);
    EXPECT_FALSE(names.contains(""));
    EXPECT_TRUE(names.contains(Consts::BaseName()));
}

TEST_F(UtilsTest, VibrationFollowsTheSetting) {
    for (const bool on : {false, true}) {
        DataController::Setting_Vibrate.Set(on);
        Vibration::Vibrate(on ? 50 : 20);
    }
    EXPECT_THAT(m_local.log.Take(), testing::ElementsAre("device vibrate milliseconds=50"));
}

}  // namespace
}  // namespace kv
