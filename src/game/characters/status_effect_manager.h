#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace kv {

class AbilityInfoContainer;

/// The slot that an effect takes; a character has at most one effect of each.
enum class StatusEffectType {
    None,
    Poison,
    Burn,
    Freeze,
    Stun,
    Heal,
    Shield,
    SpeedChange,
    AccelChange,
    PullBack,
    Grav,
    SuperJump,
};

/// A timed or lasting change to how a character moves. It sets the modifiers that it touches, and puts them back to
/// their plain values when it is removed.
class StatusEffect : public Tracked {
public:
    StatusEffect(StatusEffectType type, float duration, bool useDuration, bool canOverride, float value = 0)
        : m_type(type), m_duration(duration), m_value(value), m_useDuration(useDuration), m_canOverride(canOverride) {}

    StatusEffectType m_type;
    float m_duration;  ///< seconds left
    float m_value;
    bool m_useDuration;  ///< false lasts until removed
    bool m_canOverride;

    virtual void OnApply(AbilityInfoContainer& target) = 0;
    virtual void OnRemove(AbilityInfoContainer& target) = 0;
    virtual void OnUpdate(AbilityInfoContainer& /*target*/, float /*deltaTime*/) {}
    virtual void OnPhysicsTick(AbilityInfoContainer& /*target*/, float /*deltaTime*/) {}
};

/// Carries a character's status effects: `manager.AddStatusEffect(std::make_shared<Slow_SE>(3, 0.1f, true, true))`.
class StatusEffectManager : public Component {
public:
    using EffectPtr = std::shared_ptr<StatusEffect>;

    Ref<AbilityInfoContainer> m_abilityInfoContainer;

    /// An effect whose slot is taken is dropped, except that a speed change replaces one that may be overridden and
    /// is no larger.
    void AddStatusEffect(EffectPtr effect);
    /// Runs this effect's removal, and empties its slot whoever is in it.
    void RemoveStatusEffect(StatusEffect& effect);
    void RemoveAllStatusEffects();
    /// Null when the slot is empty.
    StatusEffect* ActiveEffect(StatusEffectType type) const;

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void ResolveStatusEffect(EffectPtr effect);

    std::vector<EffectPtr> m_activeEffects;
};

}  // namespace kv
