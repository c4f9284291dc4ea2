#pragma once

#include "game/characters/status_effect_manager.h"
#include "game/slap/glove_ability.h"

namespace kv {

class BaseSlapHitbox;

/// Whoever is slapped is pulled back again.
class Boomerang_GA : public GloveAbility {
public:
    float m_boomerangStrength = 20;  ///< metres a second squared

private:
    void OnAbilityTaken() override;
};

/// A slow, heavy swing.
class Bull_GA : public GloveAbility {
public:
    float m_animSpeed = 0.6f;

private:
    void OnAbilityTaken() override;
    void OnAbilityExit() override;
};

/// A glove on each hand. The player's slaps count double.
class Dual_GA : public GloveAbility {
public:
    bool IsPair() const override { return true; }
    void AssignDisplayModel(Object& model) const override;

private:
    void OnAbilityTaken() override;
    void OnAbilityExit() override;

    Ref<SlapHitbox> m_secondGlove;
};

/// Held further out.
class Extended_GA : public GloveAbility {
    void OnAbilityTaken() override;
    void OnAbilityExit() override;
};

/// Each slap adds a hitbox that circles the wearer.
class Orbit_GA : public GloveAbility {
public:
    std::vector<Ref<BaseSlapHitbox>> m_orbits;  ///< inactive at first

private:
    void OnAbilityTaken() override;
    void OnAbilityExit() override;
    void ShowNextOrbit();

    size_t m_shown = 0;
};

/// Whoever is slapped can hardly move for five seconds.
class Slow_GA : public GloveAbility {
    void OnAbilityTaken() override;
};

/// The wearer runs three times as fast.
class Speedrun_GA : public GloveAbility {
    void OnAbilityTaken() override;
    void OnAbilityExit() override;

    StatusEffectManager::EffectPtr m_speed, m_acceleration;
};

}  // namespace kv
