#pragma once

#include <vector>

#include "game/weapons/base_weapon.h"
#include "game/weapons/hittable.h"

namespace kv {

class Combatant;
class LineView;
class Tether;

/// Acts on the character nearest to its aim, and never fires without one. The player aims with the camera, a bot with
/// its body.
class GunType_WP : public BaseWeapon {
public:
    float m_range = 12;       ///< metres
    float m_angleLimit = 35;  ///< degrees off the aim

    void OnInventorySet(CharacterInfoHolder& holder) override;

protected:
    bool CanActivate() override;
    virtual bool FindTarget();
    /// Everyone in range but the carrier.
    std::vector<Ref<Object>> CharactersInRange() const;

    Ref<Object> m_foundTarget;

private:
    Ref<Object> m_referenceTransform;
};

/// Sets bees on its target.
class BeeLauncher_WP : public GunType_WP {
public:
    float m_duration = 5;  ///< seconds

private:
    void WeaponAction() override;
};

/// Turns everyone in range to stone, whichever way it points.
class Medusa_WP : public GunType_WP {
public:
    float m_duration = 3;  ///< seconds
    Ref<Object> m_rangeVisual;

private:
    void OnEquip() override;
    void OnUnEquip() override;
    bool FindTarget() override;
    void WeaponAction() override;

    std::vector<Ref<Object>> m_foundTargets;
};

/// Knocks its target down from afar.
class StunGun_WP : public GunType_WP {
public:
    PlayerHitInfo m_hitInfo;
    Ref<Particles> m_particle;  ///< is turned with its back to the target

private:
    void WeaponAction() override;
};

/// Knocks its target down and drags it along, until just before it gets up.
class WebSlinger_WP : public GunType_WP {
public:
    PlayerHitInfo m_hitboxStats;
    Ref<LineView> m_line;  ///< disabled at first
    Ref<Tether> m_joint;

private:
    bool CanActivate() override;
    void WeaponAction() override;
    void OnUpdate(float dt) override;
    void OnUnEquip() override;
    void Release();

    Ref<Combatant> m_targetStatus;  ///< while the web holds
    Task m_disableJointCoroutine;
};

/// Its carrier and its target change places.
class Swapper_WP : public GunType_WP {
    void WeaponAction() override;
};

}  // namespace kv
