#pragma once

#include "engine/render/mesh.h"
#include "game/courses/map_choice.h"

namespace kv {

/// Each is a fenced yard at height 0, clear round the origin, with a way up that begins a few metres along +Z.
SO_LavaMapData LavaMaps();

/// A glowing box, one metre high, that stands on its origin.
MeshPtr LavaMesh(Vec2 size);

}  // namespace kv
