/*
 * Computes easing curves as stateless closed formulas: Eased settles both ends itself, then picks
 * the formula for the range between them.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace kv {
namespace {

// Dips to about -0.1 near t = 0.42 and stays below 0 until t = 0.63, then climbs to 1.
float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three ever lower bounces, all arcs of one parabola.
float OutBounce(float t) {
    // In x the fall lasts 1; the arcs meet at height 1 at x = 1, 2 and 2.5, and the last ends
    // there at 2.75.
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float halfWidth) {
        return (x - middle) * (x - middle) + 1 - halfWidth * halfWidth;
    };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

}  // namespace

float Eased(Ease ease, float t) {
    // Makes the ends exact whatever the formula: OutElastic alone would give about 1.0005 at t =
    // 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(left);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace kv
