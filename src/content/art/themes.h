#pragma once

#include <array>
#include <span>

#include "engine/render/environment.h"
#include "engine/render/material.h"

namespace kv {

/// What grows in a theme.
enum class Flora { Leafy, Pine, Palm, Cactus, Candy, Mushroom, Crystal };

/// The look of one mode: its sky, the colours to build its level in, and the country round it.
struct Theme {
    const char* name;
    Environment environment;
    std::array<Color, 4> surfaces;     ///< for platforms and walls; none can be taken for a signal colour
    Color trim;                        ///< rails, posts and edges
    Pattern pattern = Pattern::Tiles;  ///< suits the surfaces
    Color ground, soil, rock;
    Flora flora = Flora::Leafy;
    std::array<Color, 2> foliage;
    Color water;
    bool inTheSky = false;  ///< made for a sky backdrop, though either kind works

    /// Goes round the surface colours.
    Color Surface(int index) const { return surfaces[size_t(index) % surfaces.size()]; }
};

/// One for each mode.
namespace themes {

extern const Theme kMeadow;    ///< Brainrot Base
extern const Theme kSkyIsles;  ///< Sky Course
extern const Theme kSunset;    ///< Slap Arena
extern const Theme kTwilight;  ///< Kelvaro Tower
extern const Theme kAutumn;    ///< Hammer Hide & Seek
extern const Theme kVolcano;   ///< Floor Is Lava
extern const Theme kBeach;     ///< Race
extern const Theme kCandy;     ///< Colour Blocks
extern const Theme kWinter;    ///< Tower Climb
extern const Theme kJungle;    ///< Slap Course
extern const Theme kDesert;    ///< Gun Hide & Seek
extern const Theme kCanyon;    ///< Shooter Course
extern const Theme kSpace;     ///< Wall Walk

std::span<const Theme* const> All();

}  // namespace themes
}  // namespace kv
