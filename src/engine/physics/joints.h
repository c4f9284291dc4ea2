#pragma once

#include "engine/core/component.h"

namespace kv {

class RigidBody;

/// A ragdoll's joint: holds the dynamic body of its object to another at a point, and limits how far it swings and
/// twists from the pose in which both were turned alike. Disabling it breaks it; enabling mends it.
class LimbJoint : public Component {
public:
    Ref<RigidBody> m_connectedBody;
    Vec3 m_anchor{0};           ///< in this object's space
    Vec3 m_connectedAnchor{0};  ///< in the other's
    Vec3 m_axis = kUp;          ///< along the limb
    float m_swingLimit = 60;    ///< degrees
    float m_twistLimit = 20;    ///< degrees

    void OnEnabled() override;
    void OnDeactivated() override;
};

/// A rope from its object to a body, which it drags along once it is taut.
class Tether : public Component {
public:
    Ref<RigidBody> m_connectedBody;
    float m_length = 4;
    float m_maxReelSpeed = 25;  ///< metres a second at which an overstretched rope shortens

    /// What it took to hold the body in the last step; 0 while slack or loose.
    float CurrentForce() const { return m_connectedBody ? m_force : 0; }

    void OnPhysicsStep() override;

private:
    float m_force = 0;
};

}  // namespace kv
