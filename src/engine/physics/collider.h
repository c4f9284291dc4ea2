#pragma once

#include "engine/core/component.h"
#include "engine/physics/layers.h"
#include "engine/physics/solid.h"

struct btDbvtNode;

namespace kv {

class CharacterActor;
class RigidBody;
namespace physics {
class Space;
}

/// A shape that blocks, or, as a trigger, only notices. It follows its object however that is moved or scaled, and
/// characters ride it; disabling the component takes it out of the world.
///
/// A trigger and another collider report each other through the zone hooks when their layers meet, they are not parts
/// of one body, and at least one belongs to a `RigidBody` (every character has one). The hooks are called on each
/// collider's own object, and for a solid collider on its body's object too.
class Collider : public Component {
public:
    float m_friction = 0.6f;            ///< against dynamic bodies
    bool m_oneWay = false;              ///< characters pass through it, except from above
    Ref<CharacterActor> m_letsThrough;  ///< one character that it does not block
    bool m_navigable = true;            ///< whether a navigation mesh is baked with it

    Collider& SetTrigger(bool trigger = true);
    bool IsTrigger() const { return m_trigger; }
    Collider& SetLayer(PhysicsLayer layer);
    PhysicsLayer Layer() const { return m_layer; }
    /// In the object's space.
    Collider& SetCenter(Vec3 center);
    Vec3 Center() const { return m_center; }

    /// The body on this object or its nearest parent with one, or null; looked up when the collider begins to run.
    RigidBody* Body() const { return m_body.Get(); }
    /// The character whose own capsule this is, or null.
    CharacterActor* Character() const { return m_character.Get(); }

    Bounds WorldBounds() const;
    /// `point` itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    const physics::Solid& WorldSolid() const;
    /// Rises in the order in which colliders first entered the world.
    uint32_t Id() const { return m_id; }

    void OnCreate() override;
    void OnEnabled() override;
    void OnDeactivated() override;

protected:
    explicit Collider(Vec3 center) : m_center(center) {}
    /// Fills in the kind and the size for that world scale.
    virtual void Shape(physics::Solid& solid, Vec3 scale) const = 0;
    void Changed();

private:
    friend class CharacterActor;
    friend class physics::Space;

    Vec3 m_center;
    PhysicsLayer m_layer = PhysicsLayer::World;
    bool m_trigger = false;
    Ref<RigidBody> m_body;
    Ref<CharacterActor> m_character;

    mutable physics::Solid m_solid;
    mutable uint32_t m_solidVersion = 0;
    mutable bool m_solidStale = true;

    // The space's notes.
    uint32_t m_id = 0;
    btDbvtNode* m_leaf = nullptr;
    physics::Extent m_extent;
    Vec3 m_travel{0};  ///< how its body moved in this step, teleports apart
    bool m_mobile = false;
    bool m_awaitsRefit = false;
    bool m_awaitsZones = false;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : Collider(center), m_size(size) {}

    Vec3 Size() const { return m_size; }
    void SetSize(Vec3 size);

private:
    void Shape(physics::Solid& solid, Vec3 scale) const override;
    Vec3 m_size;
};

/// Stands along the object's y axis; `height` includes the round ends.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = Vec3(0))
        : Collider(center), m_radius(radius), m_height(height) {}

    float Radius() const { return m_radius; }
    float Height() const { return m_height; }
    void SetSize(float radius, float height);

private:
    void Shape(physics::Solid& solid, Vec3 scale) const override;
    float m_radius;
    float m_height;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3(0)) : Collider(center), m_radius(radius) {}

    float Radius() const { return m_radius; }
    void SetRadius(float radius);

private:
    void Shape(physics::Solid& solid, Vec3 scale) const override;
    float m_radius;
};

/// Stands along the object's y axis: discs, turntables, pillars.
class CylinderCollider : public Collider {
public:
    explicit CylinderCollider(float radius = 0.5f, float height = 1, Vec3 center = Vec3(0))
        : Collider(center), m_radius(radius), m_height(height) {}

private:
    void Shape(physics::Solid& solid, Vec3 scale) const override;
    float m_radius;
    float m_height;
};

/// A shell of triangles, blocking from both sides; on a dynamic body, their convex hull. It costs more than the
/// other shapes and has no inside to push things out of, so prefer a turned box for a ramp.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(std::vector<physics::Triangle> triangles)
        : Collider(Vec3(0)), m_triangles(std::move(triangles)) {}

private:
    void Shape(physics::Solid& solid, Vec3 scale) const override;
    std::vector<physics::Triangle> m_triangles;
    mutable Vec3 m_builtScale{0};
};

/// Two solid colliders began to touch; one of them is a character or on a dynamic body.
struct Collision {
    Collider& other;
    Vec3 point;
    Vec3 normal;  ///< from the other towards the receiver
};

}  // namespace kv
