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
    Vec3 sunDirection{0.55f, -0.78f, 0.22f};  ///< the way its light travels
    Color sunLight{0.42f, 0.38f, 0.27f};
    Color skyLight{0.62f, 0.66f, 0.76f};     ///< falls on everything from above
    Color groundLight{0.70f, 0.66f, 0.72f};  ///< and this from below
};

}  // namespace kv
