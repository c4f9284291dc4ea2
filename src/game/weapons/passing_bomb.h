#pragma once

#include "engine/tween/tween.h"
#include "game/weapons/base_weapon.h"
#include "game/weapons/hittable.h"

namespace kv {

class WeaponController;

/// A bomb that its carrier lights and then tries to be rid of.
class PassBomb_WP : public BaseWeapon {
public:
    Ref<Object> m_bomb;    ///< carries the `PassingBomb`; inactive until lit
    Ref<Object> m_sparks;  ///< inactive until lit

private:
    void OnCreate() override { m_ogScale = m_weaponModel->LocalScale(); }
    void WeaponAction() override;
    void OnReturnWeapon() override;

    Tween m_anim;
    Vec3 m_ogScale{1};
};

/// The lit bomb. It passes to whoever its holder touches, and goes off at the tenth tick. Its holder cannot swap.
class PassingBomb : public CharacterDetector {
public:
    Ref<BaseWeapon> m_weaponComponent;
    PlayerHitInfo m_hitInfo;
    Clip m_tickSound;
    Clip m_explodeSound;

private:
    void OnEnabled() override;
    void ProcessEnterAction(CharacterActor& actor) override;
    void LeaveHolder();
    Routine Explode();

    Ref<WeaponController> m_owningWP;
    double m_canHandAt = 0;
};

}  // namespace kv
