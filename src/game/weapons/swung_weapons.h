#pragma once

#include "game/weapons/base_weapon.h"

namespace kv {

class HitboxScript;

/// Hits whoever stands in its hitbox during a swing.
class Slapper_WP : public BaseWeapon {
public:
    Ref<HitboxScript> m_hitboxScript;  ///< its object has a trigger, disabled at first
    float m_hitboxDuration = 0.25f;    ///< seconds
    std::string m_swingAnim;

    void OnInventorySet(CharacterInfoHolder& holder) override;
    void OnUnEquip() override;
    void OnUpdate(float dt) override;

protected:
    void WeaponAction() override;
    void Swing();
    void SetHitbox(bool on);

private:
    float m_currentHitboxDuration = 0;
};

/// Lands half a second after its swing begins.
class Hammer_WP : public Slapper_WP {
public:
    Ref<Object> m_slamParticlePos;

    void OnUnEquip() override;

private:
    void WeaponAction() override;
    Routine Slam();

    Task m_enableHitboxCoroutine;
};

}  // namespace kv
