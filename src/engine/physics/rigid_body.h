#pragma once

#include <vector>

#include "engine/core/component.h"

namespace kv {

class Collider;
namespace physics {
class Dynamics;
}

enum class BodyKind {
    Dynamic,    ///< falls, is pushed and bounces
    Kinematic,  ///< goes only where its object is put
    Character,  ///< takes velocity and forces, and a `CharacterActor` does the moving
};

enum class Push {
    Force,           ///< for one physics step, divided by the mass
    Impulse,         ///< at once, divided by the mass
    VelocityChange,  ///< at once
};

/// Makes one body of the colliders on its object and below it. Setting the object's pose teleports it. A dynamic body
/// is swept, so it misses neither walls nor triggers at any speed; with triggers alone it flies through everything.
class RigidBody : public Component {
public:
    explicit RigidBody(BodyKind kind = BodyKind::Dynamic) : m_kind(kind) {}

    float m_mass = 1;
    float m_drag = 0;             ///< share of the velocity lost in a second
    float m_angularDrag = 0.05f;  ///< the same for the spin
    float m_bounciness = 0;       ///< 0 to 1
    bool m_useGravity = true;
    bool m_freezeRotation = false;

    /// While kinematic a body has no velocity and takes no forces. A character's body goes back to being one.
    void SetKinematic(bool kinematic);
    bool IsKinematic() const { return m_kind == BodyKind::Kinematic || m_held; }
    bool IsDynamic() const { return m_kind == BodyKind::Dynamic; }

    Vec3 Velocity() const { return m_velocity; }
    void SetVelocity(Vec3 velocity);
    /// Radians a second about the vector.
    Vec3 AngularVelocity() const { return m_spin; }
    void SetAngularVelocity(Vec3 spin);

    void AddForce(Vec3 amount, Push push = Push::Force);
    /// Also spins a dynamic body, when `point` is off its centre.
    void AddForceAt(Vec3 amount, Vec3 point, Push push = Push::Force);
    /// About a world axis.
    void AddTorque(Vec3 amount, Push push = Push::Force);
    /// Away from `center`, fading to nothing at `radius`.
    void AddExplosionForce(float amount, Vec3 center, float radius, Push push = Push::Force);

    /// For `OnPhysicsStep`: sets the pose, and has it drawn smoothly between steps.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    /// For whatever moves the body: the way it came in this step, along which triggers are looked for.
    void NoteTravel(Vec3 travel);

    void OnEnabled() override;
    void OnDeactivated() override;

private:
    friend class Collider;
    friend class physics::Dynamics;

    Vec3 Amount(Vec3 amount, Push push) const;

    BodyKind m_kind;
    bool m_held = false;
    Vec3 m_velocity{0};
    Vec3 m_spin{0};
    std::vector<Ref<Collider>> m_colliders;
    bool m_disturbed = true;  ///< its velocity was set from outside the simulation
    bool m_reshaped = true;
};

}  // namespace kv
