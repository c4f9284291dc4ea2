#pragma once

#include "engine/render/mesh.h"
#include "engine/render/particles.h"

namespace kv {

class G11_Bullet;

/// Where shots leave `BlasterMesh`.
inline constexpr Vec3 kBlasterMuzzle{0, 0.17f, 0.72f};

/// A toy gun with its grip at the origin and its barrel along +Z.
MeshPtr BlasterMesh(Color color);
/// A burst, thrown along +Z.
std::vector<Emitter> MuzzleFlash();

/// Gives a bullet its body and its glowing look. Returns its trigger, for the caller to put on a layer.
Collider& DressBullet(G11_Bullet& bullet, float radius, Color color);

}  // namespace kv
