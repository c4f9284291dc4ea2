/*
 * Answers casts and overlap tests against the colliders in the world. A query builds a shape, has
 * Space gather the colliders whose extents touch its region, and lets their solids decide exactly.
 * Every cast ends in CastSphere, where a ray is a sphere of radius 0, and every overlap test ends
 * in Overlap.
 */
#include "engine/physics/queries.h"

#include "engine/physics/space.h"

namespace kv::physics {
namespace {

/// A long cast is made in stretches, so that it looks only at what is near its way.
constexpr float kFirstStretch = 16;
constexpr float kLongestCast = 4000;

// The list is one static that is refilled on each call, so a caller must be done with it before
// Candidates runs again.
const std::vector<Collider*>& Candidates(const Extent& region, const Filter& filter) {
    static std::vector<Collider*> found;
    TheSystem<Space>().Gather(region, filter.layers, filter.triggers, found);
    if (filter.ignore) std::erase_if(found, [&](const Collider* c) { return c->Self().IsInside(*filter.ignore); });
    return found;
}

std::vector<Ref<Collider>> Overlap(const Solid& solid, const Filter& filter) {
    std::vector<Ref<Collider>> found;
    for (Collider* collider : Candidates(solid.WorldExtent(), filter)) {
        if (solid.Overlaps(collider->WorldSolid())) found.emplace_back(collider);
    }
    return found;
}

// Tests the bare centre of a cast, not its whole sphere, so a sphere that merely touches or dips
// into a collider can still hit it.
bool StartsInside(const Solid& solid, Vec3 origin) {
    const auto gap = solid.Nearest({origin, origin}, 0);
    return gap && gap->distance < -1e-3f;
}

}  // namespace

std::optional<Hit> CastSphere(Vec3 origin, float radius, Vec3 direction, float maxDistance, const Filter& filter) {
    direction = Normalized(direction);
    maxDistance = std::min(maxDistance, kLongestCast);
    std::optional<Hit> nearest;
    // Stretches double: a cast of 100 looks at 0 to 16, 16 to 48 and 48 to 100, and stops after
    // the first stretch with a hit.
    for (float done = 0; done < maxDistance && !nearest;) {
        const float stretch = std::min(kFirstStretch + done, maxDistance - done);
        const Capsule sphere = Capsule{origin, origin, radius}.Moved(direction * done);
        const Vec3 motion = direction * stretch;
        for (Collider* collider : Candidates(Extent::Of(sphere).Swept(motion), filter)) {
            const auto impact = collider->WorldSolid().Sweep(sphere, motion);
            if (!impact) continue;
            const float distance = done + stretch * impact->fraction;
            // Candidates come in order of Id, so of two hits at the same distance the lower Id
            // stays.
            if ((nearest && distance >= nearest->distance) || StartsInside(collider->WorldSolid(), origin)) continue;
            nearest = Hit{collider, impact->point, impact->normal, distance};
        }
        // A shortened stretch is the last one; setting the end exactly keeps rounding from leaving
        // a sliver to cast.
        done = stretch < kFirstStretch + done ? maxDistance : done + stretch;
    }
    return nearest;
}

std::optional<Hit> CastRay(Vec3 origin, Vec3 direction, float maxDistance, const Filter& filter) {
    return CastSphere(origin, 0, direction, maxDistance, filter);
}

std::optional<Hit> CastLine(Vec3 from, Vec3 to, const Filter& filter) {
    return CastRay(from, to - from, Distance(from, to), filter);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, const Filter& filter) {
    return Overlap({.kind = Solid::Kind::Capsule, .centre = center, .half = {radius, 0, radius}}, filter);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, const Filter& filter) {
    return Overlap({.centre = center, .axes = glm::mat3_cast(rotation), .half = halfExtents}, filter);
}

std::vector<Ref<Collider>> OverlapCapsule(Vec3 a, Vec3 b, float radius, const Filter& filter) {
    const float length = Distance(a, b);
    // Two equal ends give no direction to turn to, so the axes stay unturned and the shape is a
    // sphere.
    const glm::mat3 axes = length > 0 ? glm::mat3_cast(FromToRotation(kUp, b - a)) : glm::mat3{1};
    return Overlap(
        {.kind = Solid::Kind::Capsule, .centre = (a + b) / 2.0f, .axes = axes, .half = {radius, length / 2, radius}},
        filter);
}

int CountColliders() { return TheSystem<Space>().Count(); }

}  // namespace kv::physics
