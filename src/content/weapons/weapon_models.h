#pragma once

#include "engine/render/mesh.h"

/// What is held has its grip at the origin, its barrel along +Z and its blade along +Y.
namespace kv::weapon_models {

MeshPtr Swatter();
MeshPtr Pan();
MeshPtr Mallet();
MeshPtr SpeedCoil();
MeshPtr GravityCoil();
MeshPtr BeeBlaster();
MeshPtr Zapper();
MeshPtr GumGun();
MeshPtr Switcheroo();
MeshPtr StoneStare();
MeshPtr Bomb();
/// Lying on its origin.
MeshPtr Trap(bool shut);
// These two are modelled round the feet of whoever uses them.
MeshPtr Cloak();
MeshPtr Carpet();

}  // namespace kv::weapon_models
