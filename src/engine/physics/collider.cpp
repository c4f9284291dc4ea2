/*
 * Keeps a collider's shape in world space as a cached Solid and passes changes on. A setter calls
 * Changed, which marks that cache stale, flags the body for rebuilding and tells the Space; a new
 * pose raises the object's version instead. WorldSolid checks both when asked and refills the
 * cache through the subclass's Shape.
 */
#include "engine/physics/collider.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/space.h"

namespace kv {

using physics::Solid;

Collider& Collider::SetTrigger(bool trigger) {
    if (std::exchange(m_trigger, trigger) != trigger) Changed();
    return *this;
}

Collider& Collider::SetLayer(PhysicsLayer layer) {
    if (std::exchange(m_layer, layer) != layer) Changed();
    return *this;
}

Collider& Collider::SetCenter(Vec3 center) {
    m_center = center;
    Changed();
    return *this;
}

void Collider::Changed() {
    m_solidStale = true;
    if (m_body) m_body->m_reshaped = true;
    if (IsRunning()) TheSystem<physics::Space>().NoteChange(*this);
}

const Solid& Collider::WorldSolid() const {
    const Object& object = Self();
    // The exchange stands first so that the version is stored even when the stale flag alone would
    // force a refill; otherwise the next call would refill once more.
    if (std::exchange(m_solidVersion, object.PoseVersion()) != object.PoseVersion() || m_solidStale) {
        m_solidStale = false;
        const Vec3 scale = object.WorldScale();
        m_solid.axes = glm::mat3_cast(object.Rotation());
        // The offset is scaled before it is turned: a centre of (0, 1, 0) at scale 2 lies 2 units
        // along the object's own y axis.
        m_solid.centre = object.Position() + m_solid.axes * (m_center * scale);
        Shape(m_solid, scale);
    }
    return m_solid;
}

Bounds Collider::WorldBounds() const {
    const physics::Extent extent = WorldSolid().WorldExtent();
    return {extent.low, extent.high};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const auto gap = WorldSolid().Nearest({point, point}, 1e9f);
    return gap && gap->distance > 0 ? gap->point : point;
}

void Collider::OnCreate() {
    Self().WatchPose(*this, [this] {
        if (IsRunning()) TheSystem<physics::Space>().NoteChange(*this);
    });
}

void Collider::OnEnabled() {
    m_body = Self().FindInParents<RigidBody>();
    if (m_body) {
        m_body->m_colliders.emplace_back(this);
        m_body->m_reshaped = true;
    }
    TheSystem<physics::Space>().Add(*this);
}

void Collider::OnDeactivated() {
    if (m_body) {
        // Enabling again puts the collider at the back of this list, and the first solid one gives
        // the body its frame.
        std::erase(m_body->m_colliders, this);
        m_body->m_reshaped = true;
    }
    TheSystem<physics::Space>().Remove(*this);
}

void BoxCollider::SetSize(Vec3 size) {
    m_size = size;
    Changed();
}

void BoxCollider::Shape(Solid& solid, Vec3 scale) const { solid.half = glm::abs(m_size * scale) * 0.5f; }

void CapsuleCollider::SetSize(float radius, float height) {
    m_radius = radius;
    m_height = height;
    Changed();
}

void CapsuleCollider::Shape(Solid& solid, Vec3 scale) const {
    const float radius = m_radius * std::max(std::abs(scale.x), std::abs(scale.z));
    solid.kind = Solid::Kind::Capsule;
    // half.y covers the straight part only: radius 0.5 and height 2 give 2 / 2 - 0.5 = 0.5. Too
    // small a height gives 0, a sphere.
    solid.half = {radius, std::max(0.0f, m_height * std::abs(scale.y) / 2 - radius), radius};
}

void SphereCollider::SetRadius(float radius) {
    m_radius = radius;
    Changed();
}

void SphereCollider::Shape(Solid& solid, Vec3 scale) const {
    const float radius = m_radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    solid.kind = Solid::Kind::Capsule;
    solid.half = {radius, 0, radius};
}

void CylinderCollider::Shape(Solid& solid, Vec3 scale) const {
    const float radius = m_radius * std::max(std::abs(scale.x), std::abs(scale.z));
    solid.kind = Solid::Kind::Cylinder;
    solid.half = {radius, m_height * std::abs(scale.y) / 2, radius};
}

void MeshCollider::Shape(Solid& solid, Vec3 scale) const {
    // Moving must keep the same triangle set, since Dynamics drops an obstacle whose mesh pointer
    // differs.
    if (solid.mesh && scale == m_builtScale) return;
    m_builtScale = scale;
    std::vector<physics::Triangle> scaled = m_triangles;
    for (physics::Triangle& triangle : scaled) {
        for (Vec3& corner : triangle) corner *= scale;
    }
    solid.kind = Solid::Kind::Mesh;
    solid.mesh = std::make_shared<physics::TriangleSet>(std::move(scaled));
}

}  // namespace kv
