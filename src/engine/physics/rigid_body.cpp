/*
 * Holds a body's velocity and spin and turns pushes into changes of them. Forces pass through
 * Amount into SetVelocity, and torques into SetAngularVelocity; both setters mark the body as
 * disturbed. Dynamics knows a body only while it is dynamic and enabled.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/dynamics.h"
#include "engine/physics/space.h"

namespace kv {

using physics::Dynamics;

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic == IsKinematic()) return;
    m_velocity = m_spin = Vec3(0);
    if (m_kind == BodyKind::Character) {
        m_held = kinematic;
        return;
    }
    // OnDeactivated and OnEnabled do nothing unless the body is dynamic, so one must run before
    // the kind changes and the other after it.
    if (IsRunning()) OnDeactivated();
    m_kind = kinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
    if (IsRunning()) OnEnabled();
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (IsKinematic()) return;
    m_velocity = velocity;
    m_disturbed = true;
}

void RigidBody::SetAngularVelocity(Vec3 spin) {
    if (!IsDynamic()) return;
    m_spin = spin;
    m_disturbed = true;
}

// An impulse of 10 on a mass of 2 changes the velocity by 5; a force is also scaled by the length
// of the step.
Vec3 RigidBody::Amount(Vec3 amount, Push push) const {
    if (push == Push::VelocityChange) return amount;
    return amount * (push == Push::Force ? Time::kStep : 1) / m_mass;
}

void RigidBody::AddForce(Vec3 amount, Push push) { SetVelocity(m_velocity + Amount(amount, push)); }

void RigidBody::AddForceAt(Vec3 amount, Vec3 point, Push push) {
    AddForce(amount, push);
    AddTorque(Cross(point - Position(), amount), push);
}

// Spin is for the eye, so every body is taken to turn like a ball of its size, and none faster than can be seen.
void RigidBody::AddTorque(Vec3 amount, Push push) {
    constexpr float kFastestSpin = 25;
    if (!IsDynamic() || m_freezeRotation) return;
    // A cube of side 1 has a diagonal of 1.73, which gives a radius of 0.58 and an inertia of 0.13
    // for each unit of mass.
    const float radius = m_colliders.empty() ? 0.5f : Length(m_colliders.front()->WorldBounds().Size()) / 3;
    const float inertia = 0.4f * std::max(radius * radius, 0.01f);
    SetAngularVelocity(ClampLength(m_spin + Amount(amount, push) / inertia, kFastestSpin));
}

void RigidBody::AddExplosionForce(float amount, Vec3 center, float radius, Push push) {
    const float distance = Distance(center, Position());
    // Also keeps a radius of 0 from reaching the division below. At distance 4 of radius 10, 0.6
    // of the amount is left.
    if (distance >= radius) return;
    const Vec3 away = distance > 1e-4f ? (Position() - center) / distance : kUp;
    AddForce(away * amount * (1 - distance / radius), push);
}

void RigidBody::MovePosition(Vec3 position) {
    Self().SetInterpolated(true);
    // The travel is measured from the old position, so this must come before SetPosition.
    NoteTravel(position - Position());
    Self().SetPosition(position);
}

void RigidBody::MoveRotation(Quat rotation) {
    Self().SetInterpolated(true);
    Self().SetRotation(glm::normalize(rotation));
}

void RigidBody::NoteTravel(Vec3 travel) {
    for (const Ref<Collider>& collider : m_colliders) physics::Space::NoteTravel(*collider, travel);
}

void RigidBody::OnEnabled() {
    if (!IsDynamic()) return;
    m_reshaped = true;
    Self().SetInterpolated(true);
    TheSystem<Dynamics>().Add(*this);
}

void RigidBody::OnDeactivated() {
    if (!IsDynamic()) return;
    Self().SetInterpolated(false);
    TheSystem<Dynamics>().Remove(*this);
}

}  // namespace kv
