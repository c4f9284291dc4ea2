#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"

namespace kv {

/// A way across a gap that the mesh cannot see, from this object to `m_end`. Paths have a corner at either end.
class NavLink : public Component {
public:
    Vec3 m_end{0, 0, 1};  ///< in the object's space
    bool m_bothWays = true;
};

/// Where bots can walk: a mesh baked from the solid, navigable world colliders and the links on its object and below,
/// when the component first runs. Colliders on a `RigidBody` are left out. Queries see every running surface.
class NavSurface : public Component {
public:
    NavSurface();
    ~NavSurface() override;

    float m_agentRadius = 0.5f;
    float m_agentHeight = 1.8f;
    float m_maxClimb = 0.45f;   ///< the highest step
    float m_maxSlope = 50;      ///< degrees
    float m_cellSize = 0.25f;   ///< the finest detail; widened for a very large level
    bool m_wholeScene = false;  ///< takes the scene's colliders and links, wherever they hang

    /// Bakes afresh, after the level has changed.
    void Bake();

    std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) const;
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

    void OnEnabled() override;
    void OnDeactivated() override;

private:
    struct Baked;
    std::unique_ptr<Baked> m_baked;
};

namespace nav {

/// The nearest point of any mesh, if one is within `maxDistance`.
std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance);
/// The corners of the shortest way, the start first. When the goal cannot be reached the way ends as near to it as
/// it can; it is empty when either end is more than a few metres off the mesh.
std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

}  // namespace nav

/// Slides its object along the mesh to a destination, with no physics.
class NavAgent : public Component {
public:
    float m_speed = 3.5f;
    float m_turnSpeed = 360;  ///< degrees a second

    void SetDestination(Vec3 destination);
    Vec3 Destination() const { return m_destination; }
    bool HasArrived() const { return m_next >= m_corners.size(); }

    void OnFrame() override;

private:
    Vec3 m_destination{0};
    std::vector<Vec3> m_corners;
    size_t m_next = 0;
};

}  // namespace kv
