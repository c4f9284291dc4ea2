#pragma once

#include "content/art/themes.h"
#include "engine/render/mesh.h"

/// Meshes that dress a level, for `AddMesh`. Each stands on its origin unless it says otherwise, and none has a
/// collider. The same `variant` always gives the same mesh. Sizes are metres.
namespace kv::scenery {

/// About 5 tall, of the theme's flora.
MeshPtr Tree(const Theme& theme, int variant = 0);
MeshPtr Bush(const Theme& theme, int variant = 0);
MeshPtr Flowers(int variant = 0);
/// About 2 across.
MeshPtr Rock(const Theme& theme, int variant = 0);
/// About 10 across.
MeshPtr Cloud(Color color = kWhite, int variant = 0);
MeshPtr Hill(const Theme& theme, float radius, float height, int variant = 0);
MeshPtr Mountain(const Theme& theme, float height, int variant = 0);

/// Bare, with its flat top at the origin: also good under a platform or an arena.
MeshPtr Island(const Theme& theme, float radius, int variant = 0);
/// The same with trees, rocks and perhaps a building.
MeshPtr GardenIsland(const Theme& theme, float radius, int variant = 0);

/// About 5 wide, with its door towards +Z.
MeshPtr House(const Theme& theme, int variant = 0);
MeshPtr Tower(const Theme& theme, float height, int variant = 0);
/// A gateway to run through along Z, its posts `width` apart.
MeshPtr Arch(const Theme& theme, float width, float height);
MeshPtr Fence(Color color, Vec3 from, Vec3 to);
MeshPtr Flag(Color color, float height = 3);
MeshPtr Lamp(const Theme& theme);

/// Three on strings, about 3.5 tall.
MeshPtr Balloons(int variant = 0);
/// About 9 tall.
MeshPtr HotAirBalloon(int variant = 0);
/// A half ring that faces along Z.
MeshPtr Rainbow(float radius);
/// Centred on its origin.
MeshPtr Planet(float radius, int variant = 0);

}  // namespace kv::scenery
