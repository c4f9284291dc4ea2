#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "game/foundation/enums.h"

namespace kv {

namespace ui {
class Label;
class Picture;
}  // namespace ui

/// Small helpers for money texts, prices and placing things.
class Utils {
public:
    /// 999, 1K, 1.2K, 2.5B: floored to one decimal, with the device's decimal mark.
    static std::string GetNumberAroundString(int64_t number);
    static std::string GetNumberAroundString(int number);
    /// "$1.5K" for a price, "$1.5K/s" for a profit.
    static std::string FormatPriceText(int64_t value, TypeTextDisplayBrainRot kind);
    static std::string FormatPriceText(int value, TypeTextDisplayBrainRot kind);
    /// "1,234,567" on every device.
    static std::string GetNumberFormat(int64_t number);
    /// Counts the text from one amount to the other in two seconds.
    static void AnimateMoneyChange(ui::Label& text, int from, int to);

    static int64_t BrainRotPrice(int64_t price, Brainrot_Mutation mutation);
    static int BrainRotProfit(int profit, Brainrot_Mutation mutation);

    /// Up to `range` away along each of the two horizontal axes.
    static Vec3 RandomAround(Vec3 center, float range);
    /// The point `ratio` of the way from x to y.
    static float SpriteMaskFillerPos(Vec2 minMax, float ratio) { return Lerp(minMax.x, minMax.y, ratio); }

    /// Gives the image its sprite's shape, as large as fits `parentSize`, times `scale`.
    static void SetNativeImage(ui::Picture& image, Vec2 parentSize, float scale);
    /// Whether the latest finger is on a control or a blocker.
    static bool IsPointerOverUIElement();
};

}  // namespace kv
