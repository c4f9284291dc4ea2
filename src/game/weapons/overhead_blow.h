#pragma once

#include "engine/core/component.h"

namespace kv {

class Animator;
class Particles;

/// A wind-up of half a second, then a hit volume that is live for a moment. Its tag says what it does to others.
class OverheadBlow : public Component {
public:
    Ref<Animator> m_animator;
    Ref<Object> attackCollider;  ///< inactive between blows
    Ref<Particles> attackParticle;

    /// Ignored while a blow is under way.
    void Attack();
    /// Breaks off a blow that is under way.
    void Cancel();

private:
    void OnDeactivated() override { Cancel(); }
    Routine Strike();

    bool canAttack = true;
};

}  // namespace kv
