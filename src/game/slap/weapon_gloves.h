#pragma once

#include "game/slap/glove_ability.h"

namespace kv {

class LineView;
class WallMove;

/// A held weapon in place of the glove. Its mesh is modelled lying along +Z.
class Weapon_GA : public GloveAbility {
public:
    Weapon_GA() { isWeaponGA = true; }

    // In the hand
    Vec3 meshPosition{0};
    Vec3 meshRotation{0};  ///< Euler degrees
    float meshScale = 1;

    void AssignDisplayModel(Object& model) const override;

protected:
    void OnAbilityTaken() override;
    void OnAbilityExit() override;
    Object& HeldWeapon() const { return m_info->m_gloveWPRenderer->Self(); }
    void PlaySwing() const;
};

/// A blow with a thunderclap.
class Hammer_GA : public Weapon_GA {
public:
    float offset = 2;  ///< metres ahead at which the lightning strikes

private:
    void OnAbilityActivation() override;
};

/// Throws whoever is in front straight up, and a second later far away.
class Trident_GA : public Weapon_GA {
public:
    float offset = 2;  ///< metres ahead at which the water bursts

private:
    void OnAbilityTaken() override;
    void OnAbilityActivation() override;
    void OnAbilityExit() override;
    void OnRemoved() override;
    Routine Strike();
    void ReturnHitbox();

    Ref<SlapHitbox> m_hitbox;
    Ref<Object> m_hitboxParent;
    Vec3 m_hitboxPosition{0};
};

/// Sends a projectile at the nearest bot in front, or straight ahead.
class RangeAttack_GA : public Weapon_GA {
public:
    Prefab m_prefab;  ///< carries a `WallMove`
    Vec3 m_offset{0};
    bool disableWP = true;  ///< the weapon itself is thrown, so the hand is empty until the projectile expires

protected:
    void OnAbilityActivation() override;
    void OnAbilityExit() override;
    virtual void Shoot(Vec3 /*endPoint*/) {}

private:
    Vec3 AimFrom(Vec3 start) const;

    std::vector<Ref<WallMove>> m_flying;
};

/// The same with a bolt of light from the weapon.
class MagicWand_GA : public RangeAttack_GA {
public:
    Ref<LineView> lineRenderer;  ///< disabled at first
    float boltDuration = 0.2f;   ///< seconds

private:
    void Shoot(Vec3 endPoint) override;
};

}  // namespace kv
