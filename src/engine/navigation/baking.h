#pragma once

#include <vector>

#include "engine/physics/solid.h"

class dtNavMesh;

namespace kv {
class NavSurface;
}

namespace kv::nav {

/// What a mesh is baked from.
struct Level {
    struct Link {
        Vec3 from, to;
        bool bothWays;
    };
    std::vector<physics::Solid> solids;
    std::vector<Link> links;
};

/// For `NavSurface` alone. False when there is nowhere to walk.
bool Bake(const Level& level, const NavSurface& settings, dtNavMesh& mesh);

}  // namespace kv::nav
