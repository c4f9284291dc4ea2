#pragma once

#include "engine/render/mesh.h"

/// What a seeker can turn into. Each stands on its origin, about a metre wide and no taller than a character.
namespace kv::prop_art {

// Out of doors
MeshPtr Barrel();
MeshPtr Crate();
MeshPtr HayBale();
MeshPtr Pumpkin();
MeshPtr MilkChurn();
MeshPtr Toadstool();
MeshPtr Stump();
MeshPtr Sack();
MeshPtr Beehive();
MeshPtr PottedPlant();
// Indoors
MeshPtr Armchair();
MeshPtr FloorLamp();
MeshPtr GiftBox();
MeshPtr ToyBlock();
MeshPtr BeachBall();
MeshPtr Teddy();
MeshPtr Television();
MeshPtr Stool();
MeshPtr Books();
// In town
MeshPtr Cactus();
MeshPtr Jar();
MeshPtr MelonBasket();
MeshPtr TrafficCone();
MeshPtr OilDrum();
MeshPtr Tyres();
MeshPtr Dustbin();
MeshPtr Hydrant();
MeshPtr Suitcase();

/// For pictures: a barrel with eyes.
MeshPtr PeekingBarrel();

}  // namespace kv::prop_art
