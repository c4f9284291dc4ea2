#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace kv {

/// The sky, fog and light of a scene. The defaults are a bright morning.
struct Environment {
    Color zenith = Color::Hex(0x2f8ff5);
    Color horizon = Color::Hex(0xc9edff);  ///< the fog has this colour too
    Color nadir = Color::Hex(0x6cbdf7);
    Color clouds = kWhite;                    ///< clear for a cloudless sky
    float fogStart = 55;                      ///< metres
    float fogEnd = 330;                       ///< metres; nothing beyond is drawn
    Vec3 sunDirection{0.42f, -0.82f, 0.38f};  ///< the way its light travels
    Color sunLight{0.40f, 0.36f, 0.25f};
    Color skyLight{0.71f, 0.74f, 0.84f};     ///< falls on everything from above
    Color groundLight{0.66f, 0.62f, 0.70f};  ///< and this from below
};

}  // namespace kv
