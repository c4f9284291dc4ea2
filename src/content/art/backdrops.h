#pragma once

#include <span>
#include <vector>

#include "content/art/themes.h"
#include "engine/core/object.h"
#include "engine/render/mesh.h"

// The world round a level, in one call. Nothing here has a collider or draws on the game's random numbers.
namespace kv {

class MeshView;

/// The theme's sky, and floating islands, clouds and balloons beside and below a route, `clearance` metres or more from
/// it. Give the points of a course in order, or the middle of an arena with its radius added to the clearance.
void AddSkyBackdrop(Object& scene, const Theme& theme, std::span<const Vec3> route, float clearance = 16);

/// The theme's sky, and country round a level that fills `level`: ground out to the horizon, a little below
/// `level.min.y`, then bushes, trees, houses, hills and mountains outside it. Returns the ground, which is left out
/// under `floored`, where the level has a floor of its own: hidden pixels cost a software renderer as much as seen
/// ones.
MeshView& AddLandBackdrop(Object& scene, const Theme& theme, const Bounds& level, const Bounds& floored);

/// The theme's water, rippling out to the horizon, with its surface at `center`.
void AddSea(Object& scene, const Theme& theme, Vec3 center);

struct Scattering {
    int count = 10;
    Bounds area;                    ///< the origins fall in here
    std::vector<Bounds> keepClear;  ///< but not in these, whatever the height
    Vec2 scale{0.8f, 1.3f};
    float spacing = 2;  ///< metres between any two; fewer are placed if there is no room
    uint64_t seed = 1;
};

/// Strews copies of the meshes, each turned and scaled at random.
void Scatter(Object& parent, const std::vector<MeshPtr>& meshes, const Scattering& how);

}  // namespace kv
