#pragma once

#include <string_view>

#include "game/foundation/data_assets.h"

namespace kv {

class BaseWeapon;

/// Weapon names.
namespace weapons {

inline constexpr char kSwatter[] = "Swatter";
inline constexpr char kTrap[] = "Trap";
inline constexpr char kSpeedCoil[] = "SpeedCoil";
inline constexpr char kPan[] = "Pan";
inline constexpr char kGravityCoil[] = "GravityCoil";
inline constexpr char kBomb[] = "Bomb";
inline constexpr char kCloak[] = "Cloak";
inline constexpr char kBees[] = "Bees";
inline constexpr char kHammer[] = "Hammer";
inline constexpr char kStunGun[] = "StunGun";
inline constexpr char kWeb[] = "Web";
inline constexpr char kSwapper[] = "Swapper";
inline constexpr char kMedusa[] = "Medusa";
inline constexpr char kCarpet[] = "Carpet";

}  // namespace weapons

/// Every weapon of the base mode, in the order of the store's tools page.
SO_WeaponShopData WeaponTable();

struct WeaponRow {
    const char* name;
    const char* title;
    const char* description;
    int price = 0;
    int ads = 0;         ///< sold for these instead of cash
    float cooldown = 0;  ///< seconds; 0 for a weapon that works by being held
    MeshPtr model;
    float opacity = 1;  ///< of the model in use
    /// Adds the weapon's own component and whatever that needs.
    std::function<BaseWeapon&(Object& root)> addKind;

    /// The weapon's template.
    void operator()(Object& root) const;
};

/// Throws `std::out_of_range` for an unknown name.
const WeaponRow& WeaponNamed(std::string_view name);

}  // namespace kv
