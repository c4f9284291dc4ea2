#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace kv {

/// A repeating design in lighter and darker tones of a surface's own colour.
enum class Pattern : std::uint8_t { None, Tiles, Checker, Stripes, Planks, Bricks, Dots, Waves };

/// How a material's colour meets the colours of the mesh.
enum class Finish : std::uint8_t {
    Paint,    ///< multiplies them
    Dye,      ///< replaces their hue and keeps their light and dark (stone, blood)
    Metal,    ///< dyes and polishes them (gold)
    Crystal,  ///< dyes them and lights the edges (diamond, ice)
    Rainbow,  ///< replaces their hue with bands that run up the model
};

/// How a mesh is drawn. A plain value: every view has its own copy, so changing one changes that object alone.
struct Material {
    Color color = {1, 1, 1, 1};       ///< an alpha below 1 makes the mesh see-through
    float glow = 0;                   ///< 0 is lit by the sun; 1 is unlit, at full brightness
    Pattern pattern = Pattern::None;  ///< for the shapes that have none of their own
    float patternSize = 1;            ///< metres a repeat
    Vec2 scroll = {0, 0};             ///< repeats a second
    Finish finish = Finish::Paint;

    bool operator==(const Material&) const = default;
};

/// Whether a mesh drawn in `material` shows a pattern anywhere.
inline bool ShowsPattern(bool meshHasPatterns, const Material& material) {
    return meshHasPatterns || material.pattern != Pattern::None;
}

}  // namespace kv
