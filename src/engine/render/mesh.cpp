/*
 * Holds a fixed list of shapes and what can be told of them at once: their common bounds and
 * whether one is see-through or patterned. Triangles wait for the first request and are then kept
 * for each detail. DetailAt picks the detail by distance and size.
 */
#include "engine/render/mesh.h"

#include "engine/render/tessellation.h"

namespace kv {

Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
    const Vec3 center = Vec3(matrix * Vec4(bounds.Center(), 1));
    const Vec3 half = bounds.Size() * 0.5f;
    Vec3 reach{0};
    // Each matrix column adds its absolute share, so the box still holds all eight corners after a
    // turn.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

std::optional<Detail> DetailAt(float distance, float size) {
    constexpr float kFarSizes = 8, kLostSizes = 200;    // times its own size
    constexpr float kAlwaysNear = 17, kAlwaysFar = 50;  // metres
    if (distance > size * kLostSizes) return {};
    // A 1 m thing turns coarse past 17 m, a 4 m one past 32 m and a 10 m one past 50 m.
    return distance > std::clamp(size * kFarSizes, kAlwaysNear, kAlwaysFar) ? Detail::Far : Detail::Near;
}

Mesh::Mesh(std::vector<MeshShape> shapes) : m_shapes(std::move(shapes)) {
    for (const MeshShape& shape : m_shapes) {
        const Bounds bounds = Transformed(Bounds::Around({}, shape.size), shape.placement);
        // Starting from the first shape keeps the origin out unless a shape reaches it.
        if (&shape == &m_shapes.front()) m_bounds = bounds;
        m_bounds.Include(bounds.min);
        m_bounds.Include(bounds.max);
        m_seeThrough = m_seeThrough || shape.color.a < 1;
        m_patterned = m_patterned || shape.pattern != Pattern::None;
    }
}

const Geometry& Mesh::GetGeometry(Detail detail) const {
    std::optional<Geometry>& geometry = m_geometry[static_cast<int>(detail)];
    if (!geometry) geometry = Tessellate(*this, detail);
    return *geometry;
}

std::vector<Vec3> Mesh::Triangles() const {
    const Geometry& geometry = GetGeometry(Detail::Far);
    std::vector<Vec3> corners;
    corners.reserve(geometry.indices.size());
    for (const std::uint32_t index : geometry.indices) corners.push_back(geometry.vertices[index].position);
    return corners;
}

}  // namespace kv
