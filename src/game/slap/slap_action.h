#pragma once

#include "game/bots/follow_waypoints.h"
#include "game/slap/glove_ability.h"
#include "game/slap/slap_hitbox.h"

namespace kv {

/// A character's swing, its timing, and the glove that it wears.
class SlapAction : public Component, public ISlapper {
public:
    std::vector<Ref<SlapHitbox>> m_hitBox;  ///< inactive outside a swing
    float m_hitDuration = 0.3f;             ///< seconds that the hitboxes stay on
    float m_cooldowm = 0.5f;                ///< seconds from then until the next swing
    bool m_canHit = true;                   ///< false from the start of a swing to the end of its cooldown
    bool m_canUse = true;                   ///< cleared where nobody may be slapped
    Ref<GloveAbility> m_currentGA;          ///< absent before the first glove

    bool CanHit() const override { return m_canHit && m_canUse; }
    /// Where it cannot be used, the arm swings and hits nothing.
    void StartHit() override;
    bool CanAbility() const override { return m_canUse && m_currentGA && m_currentGA->CanActivate(); }
    void StartAbility() override;
    void ForceStopHit();
    void ForceCanHit();

    /// Whether it wears the glove of that name.
    bool CheckAbilityOverlap(std::string_view abilityName) const;
    /// Puts on a glove that has just been made, which becomes a child of the character. The old one is destroyed.
    void SetGloveAbility(GloveAbility& glove);

protected:
    virtual Routine HitCoroutine();
    void SetHitboxes(bool on);
    Routine FinishSwing();

private:
    void OnDeactivated() override;
    void SwapParticles(const GloveAbility& glove);

    Ref<Object> _particleLeft, _particleRight;
};

/// The player's swing: it whooshes when it misses, and cools down as long as the glove's ability does.
class PlayerSlapAction : public SlapAction {
public:
    static inline Ref<PlayerSlapAction> m_instance;

    float GetSlapCooldown() const { return m_cooldowm + m_hitDuration; }
    float GetAbilityCooldown() const { return m_currentGA ? m_currentGA->m_cooldown : 0; }

private:
    void OnCreate() override { ClaimInstance(m_instance); }
    Routine HitCoroutine() override;
};

}  // namespace kv
