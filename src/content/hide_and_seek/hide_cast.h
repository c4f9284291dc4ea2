#pragma once

#include "content/prefabs/character.h"
#include "game/characters/movement_animation.h"
#include "game/modes/hide_and_seek/gun_characters.h"
#include "game/modes/hide_and_seek/hammer_game.h"

namespace kv {

// The characters of the two hide-and-seek games, and their pooled things.

MeshPtr MalletMesh();
MeshPtr HunterBlasterMesh();

G2_Player& MakeHammerPlayer(const Character& player);
void HammerBot(Object& root);
/// Its gun hangs on `camera`, since a hunter sees through its own eyes.
G11_Player& MakeGunPlayer(const Character& player, Object& camera);
void GunBot(Object& root);

void AddHideAndSeekPool(Object& scene, int bullets);

}  // namespace kv
