#pragma once

#include "engine/core/component.h"

namespace kv {

class BaseRespawn;

// Each of these sits beside a character's `BaseRespawn`. The first two need a model that stays in view when it dies.

/// The character's ragdoll falls apart when it dies, and is whole again when it comes back.
class JointDeathAddon : public Component {
    void OnCreate() override;
    void DisconnectJoints();
    void ReConnectJoints();
};

/// The same with a bang.
class ExplodeDeathAddon : public Component {
public:
    float m_minExplosionForce = 200;
    float m_maxExplosionForce = 500;

private:
    void OnCreate() override;
    void ExplodeDeath() { Start(Explode()); }
    Routine Explode();
    void ResetParts();
};

/// Hides the character's shadow while it is dead.
class BlobDisableRespawnAddon : public Component {
public:
    Ref<Object> m_projector;  ///< the object of the `DropShadow` below this one when unset

private:
    void OnCreate() override;
    void SetBlob(bool shown);
};

}  // namespace kv
