#pragma once

#include "game/weapons/base_weapon.h"

// Weapons that work simply by being in the hand.
namespace kv {

/// Hides its carrier.
class Cloak_WP : public BaseWeapon {
    void OnEquip() override;
    void OnUnEquip() override;
};

/// Lets its carrier fly.
class FlyingCarpet : public BaseWeapon {
    void OnEquip() override;
    void OnUnEquip() override;
};

/// Weakens gravity for its carrier.
class GravityCoil_WP : public BaseWeapon {
    void OnEquip() override;
    void OnUnEquip() override;
};

/// Makes its carrier faster.
class SpeedCoil_WP : public BaseWeapon {
public:
    // Added to the movement's multipliers.
    float m_speedDelta = 0.5f;
    float m_accelerationDelta = 0.5f;

private:
    void OnEquip() override;
    void OnUnEquip() override;
};

}  // namespace kv
