#pragma once

#include "engine/render/mesh.h"

namespace kv::shooter_art {

/// A boiler of a robot, eight metres tall, with its cannon at `kMuzzle`.
MeshPtr Boss();
inline constexpr Vec3 kMuzzle{0, 3.2f, 3.9f};
/// With its grip at the origin.
MeshPtr Mallet();
/// Both blow along +Z.
MeshPtr FanCage(float radius);
MeshPtr FanBlades(float radius);
MeshPtr SpikedBall(float radius);
/// Stands on its origin.
MeshPtr Portcullis(float width, float height);

}  // namespace kv::shooter_art
