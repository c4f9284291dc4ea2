/*
 * A plain colour value with conversions and channel-by-channel arithmetic, all usable at compile
 * time. Nothing is clamped, and the operators treat opacity like the other channels: adding two
 * opaque colours gives an opacity of 2.
 */
#pragma once

#include <cstdint>

namespace kv {

/// Red, green, blue and opacity, each from 0 to 1, as they are shown (sRGB).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives 1, 128 / 255 (about 0.5) and 0. Bits above the lowest 24 are ignored.
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    /// Hue in turns: 0 and 1 are red.
    static constexpr Color Hsv(float hue, float saturation, float value) {
        const auto channel = [&](float offset) {
            float k = offset + hue * 6;
            // Wraps `k` into one turn of 6. The cast rounds towards zero, so negatives need one
            // turn more: -1 becomes 5.
            k -= 6 * float(int(k / 6) - (k < 0));
            // For hue 0, red has k = 5 and a ramp of -1, clamped to 0, so it keeps the full value;
            // green (3) and blue (1) reach 1 and lose the saturated part.
            const float ramp = k < 4 - k ? k : 4 - k;
            return value - value * saturation * (ramp < 0 ? 0 : ramp > 1 ? 1 : ramp);
        };
        return {channel(5), channel(3), channel(1), 1};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Darker(float amount) const { return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a}; }
    constexpr Color Lighter(float amount) const {
        return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
    }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace kv
