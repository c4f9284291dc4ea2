#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace kv::physics {

using Triangle = std::array<Vec3, 3>;

/// Every point within `radius` of the segment from `a` to `b`. A sphere has a == b; a point has no radius either.
struct Capsule {
    Vec3 a{0};
    Vec3 b{0};
    float radius = 0;

    Capsule Moved(Vec3 by) const { return {a + by, b + by, radius}; }
};

/// An axis-aligned box, as the search trees keep them.
struct Extent {
    Vec3 low{0};
    Vec3 high{0};

    static Extent Of(const Capsule& c) { return {glm::min(c.a, c.b) - c.radius, glm::max(c.a, c.b) + c.radius}; }
    Extent Grown(float by) const { return {low - by, high + by}; }
    Extent Swept(Vec3 by) const { return {glm::min(low, low + by), glm::max(high, high + by)}; }
    Extent Joined(const Extent& o) const { return {glm::min(low, o.low), glm::max(high, o.high)}; }
    bool Touches(const Extent& o) const {
        return low.x <= o.high.x && high.x >= o.low.x && low.y <= o.high.y && high.y >= o.low.y && low.z <= o.high.z &&
               high.z >= o.low.z;
    }
};

/// Triangles with a search tree over them.
class TriangleSet {
public:
    explicit TriangleSet(std::vector<Triangle> triangles);
    ~TriangleSet();

    const std::vector<Triangle>& All() const { return m_triangles; }
    const Extent& Whole() const { return m_whole; }
    /// The indices of the triangles that may touch `region`, ascending. Valid until the next call.
    const std::vector<int>& Near(const Extent& region) const;

private:
    struct Tree;
    std::vector<Triangle> m_triangles;
    Extent m_whole;
    std::unique_ptr<Tree> m_tree;
};

/// How a capsule stands to one convex piece of a solid.
struct Gap {
    float distance = 0;  ///< between the surfaces; negative when they overlap
    Vec3 normal{0};      ///< from the solid towards the capsule
    Vec3 point{0};       ///< on the solid
};

/// Where a moving capsule first meets a solid.
struct Impact {
    float fraction = 0;  ///< of the motion
    Vec3 normal{0};
    Vec3 point{0};
};

/// A collider's shape as it stands in the world, scale applied. All of the engine's queries end here.
struct Solid {
    enum class Kind { Box, Capsule, Cylinder, Mesh };

    Kind kind = Kind::Box;
    Vec3 centre{0};
    glm::mat3 axes{1};
    /// Box: half the size. Cylinder: radius, half the height, radius. Capsule: radius, half the segment, radius.
    Vec3 half{0};
    std::shared_ptr<const TriangleSet> mesh;

    Vec3 ToLocal(Vec3 point) const { return (point - centre) * axes; }
    Vec3 ToWorld(Vec3 point) const { return centre + axes * point; }
    Extent WorldExtent() const;
    /// A capsule solid itself; for the other kinds the largest sphere that surely fits inside.
    Capsule Core() const;

    /// Appends the gap to each piece that is no farther than `reach` from the capsule.
    void CollectGaps(const Capsule& capsule, float reach, std::vector<Gap>& gaps) const;
    /// The smallest gap, if it is no more than `reach`.
    std::optional<Gap> Nearest(const Capsule& capsule, float reach) const;
    /// Moves the capsule until it is `skin` away. Motion that eats less than `slack` of the skin is no impact, which
    /// lets a capsule glide along a surface and over its seams.
    std::optional<Impact> Sweep(const Capsule& capsule, Vec3 motion, float skin = 0, float slack = 0) const;
    bool Overlaps(const Solid& other) const;
    /// Of the faces that meet at a contact, the normal of the one that looks most like `up`.
    Vec3 FaceNormal(Vec3 point, Vec3 contactNormal, Vec3 up) const;
    /// Appends the surface as triangles in the world; round shapes are coarse.
    void Triangulate(std::vector<Triangle>& triangles) const;
};

}  // namespace kv::physics
