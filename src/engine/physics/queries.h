#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace kv::physics {

/// What pulls on dynamic bodies and limp characters, in metres a second squared. Toys fall briskly.
inline constexpr Vec3 kGravity{0, -20, 0};

/// Which colliders a query sees.
struct Filter {
    LayerSet layers = PhysicsLayer::World;
    bool triggers = false;           ///< triggers as well as solid colliders
    const Object* ignore = nullptr;  ///< with everything below it
};

struct Hit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;  ///< travelled
};

// A cast gives the nearest hit. It does not see a collider that it starts inside. `direction` may have any length.
std::optional<Hit> CastRay(Vec3 origin, Vec3 direction, float maxDistance, const Filter& filter = {});
std::optional<Hit> CastLine(Vec3 from, Vec3 to, const Filter& filter = {});
/// A sphere that starts touching a collider and moves into it hits at distance 0.
std::optional<Hit> CastSphere(Vec3 origin, float radius, Vec3 direction, float maxDistance, const Filter& filter = {});

// Overlaps come in the order the colliders entered the world.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, const Filter& filter = {});
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, const Filter& filter = {});
/// The round-ended cylinder around the segment from `a` to `b`, such as a character's body.
std::vector<Ref<Collider>> OverlapCapsule(Vec3 a, Vec3 b, float radius, const Filter& filter = {});

/// The colliders now in the world.
int CountColliders();

}  // namespace kv::physics
