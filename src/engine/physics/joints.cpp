/*
 * Registers limb joints with Dynamics and, on each physics step, pulls a tethered body back within
 * the rope's length.
 */
#include "engine/physics/joints.h"

#include "engine/physics/dynamics.h"
#include "engine/physics/rigid_body.h"

namespace kv {

void LimbJoint::OnEnabled() { TheSystem<physics::Dynamics>().Add(*this); }

void LimbJoint::OnDeactivated() { TheSystem<physics::Dynamics>().Remove(*this); }

void Tether::OnPhysicsStep() {
    m_force = 0;
    if (!m_connectedBody) return;
    const Vec3 offset = Position() - m_connectedBody->Position();
    const float stretch = Length(offset) - m_length;
    if (stretch <= 0) return;

    const Vec3 inward = Normalized(offset);
    const float closing = Dot(m_connectedBody->Velocity(), inward);
    // The force that would take up the whole stretch in one step, less the speed already closing
    // it.
    m_force = m_connectedBody->m_mass * std::max(0.0f, stretch / Time::kStep - closing) / Time::kStep;

    // Taking up the stretch over a few steps keeps the rope from flinging its load.
    constexpr float kReelTime = 0.1f;
    // A stretch of 1 asks for 10 m/s; from 2.5 on the default cap of 25 holds.
    const float wanted = std::min(stretch / kReelTime, m_maxReelSpeed);
    if (closing < wanted) m_connectedBody->AddForce(inward * (wanted - closing), Push::VelocityChange);
}

}  // namespace kv
