#pragma once

#include "engine/core/object.h"

namespace kv {

class PlayerTeleporter;

/// The places of the slap arena: a round island to fight on, and a fenced one above it to wait on.
struct ArenaMap {
    std::vector<Vec3> arenaSpawns;
    Vec3 waitingArea;
    PlayerTeleporter& teleporter;
    std::vector<Pose> shelves;  ///< one for each glove
    std::vector<Vec3> skinPads;
    Bounds bounds;  ///< whoever leaves them has fallen
};

/// Builds both islands, the arena's navigation mesh and the sky round them.
ArenaMap BuildArenaMap(Object& scene);

}  // namespace kv
