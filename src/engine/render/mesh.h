#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/material.h"

namespace kv {

/// The box round `bounds` after a transformation.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);

/// One shape of a mesh, centred on its own origin. `MeshBuilder` makes them.
struct MeshShape {
    enum class Kind : std::uint8_t { Box, Ball, Dome, Capsule, Cone, Torus, Prism };

    Kind kind = Kind::Box;
    Vec3 size{1};                 ///< of the box round it, metres
    float bevel = 0;              ///< metres
    float taper = 1;              ///< a cone's top radius over its bottom radius
    float arc = 360;              ///< degrees of a torus
    int sides = 0;                ///< flat faces round the axis; 0 is smooth
    std::vector<Vec2> outline{};  ///< a prism's face
    Mat4 placement{1};
    Color color = {1, 1, 1, 1};
    Pattern pattern = Pattern::None;
    float patternSize = 1;
    float glow = 0;
    int bone = 0;
};

struct Vertex {
    Vec3 position;
    Vec2 uv;  ///< pattern repeats
    std::array<std::int8_t, 4> normal;
    std::array<std::uint8_t, 4> color;
    std::uint8_t pattern, glow, bone, padding;
};

/// Indexed triangles, wound so that (b - a) x (c - a) points outwards.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Far things are drawn without bevels, tiny shapes or many sides.
enum class Detail : std::uint8_t { Near, Far };

/// How finely to draw something `size` metres across from `distance` metres away; nothing when it is too small to see.
std::optional<Detail> DetailAt(float distance, float size);

/// An unchanging list of shapes. Triangles are made only when first asked for, so undrawn meshes cost next to nothing.
class Mesh {
public:
    explicit Mesh(std::vector<MeshShape> shapes);

    const std::vector<MeshShape>& Shapes() const { return m_shapes; }
    const Bounds& LocalBounds() const { return m_bounds; }
    bool HasSeeThroughShapes() const { return m_seeThrough; }
    bool HasPatternedShapes() const { return m_patterned; }
    const Geometry& GetGeometry(Detail detail) const;
    /// The coarse surface, three corners a triangle, for colliders.
    std::vector<Vec3> Triangles() const;

private:
    std::vector<MeshShape> m_shapes;
    Bounds m_bounds;
    bool m_seeThrough = false, m_patterned = false;
    mutable std::array<std::optional<Geometry>, 2> m_geometry;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace kv
