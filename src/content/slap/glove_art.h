#pragma once

#include "engine/render/mesh.h"

namespace kv::glove_art {

// Gloves stand on their cuff at the origin, about 0.85 m tall, palm towards +Z.
MeshPtr Plain();
MeshPtr Anchor();
MeshPtr Boomerang();
MeshPtr Bull();
MeshPtr Brick();
MeshPtr Slicer();
MeshPtr Diamond();
MeshPtr Dual();
/// On a spring that reaches half a metre below the origin.
MeshPtr Extended();
MeshPtr Flash();
MeshPtr Gravity();
MeshPtr Magnet();
MeshPtr Orbit();
MeshPtr Frost();
MeshPtr Speedrun();
MeshPtr SuperJump();
MeshPtr Swapper();

// Weapons stand the same way, gripped at the origin.
MeshPtr Pan();
MeshPtr Hammer();
MeshPtr Trident();
MeshPtr ThrowingStar();
MeshPtr Wand();
/// A weapon laid along +Z, as its ability wants it. `kStandUp` stands it up again.
MeshPtr Lying(const MeshPtr& weapon);
inline constexpr Vec3 kStandUp{-90, 0, -90};

// What gloves make, centred.
/// 2 m tall.
MeshPtr DroppedAnchor();
MeshPtr BrickBlock(Vec3 size);
/// Flies along +Z.
MeshPtr Crescent();
MeshPtr Gem(float radius, Color color);

}  // namespace kv::glove_art
