#pragma once

#include "game/weapons/base_weapon.h"

/// Each adds one weapon's tuned component to its root, with an empty model object and whatever else it works with.
namespace kv::weapon_kinds {

BaseWeapon& Swatter(Object& root);
BaseWeapon& Pan(Object& root);
BaseWeapon& Hammer(Object& root);
BaseWeapon& SpeedCoil(Object& root);
BaseWeapon& GravityCoil(Object& root);
BaseWeapon& Cloak(Object& root);
BaseWeapon& Carpet(Object& root);
BaseWeapon& Trap(Object& root);
BaseWeapon& Bomb(Object& root);
BaseWeapon& Bees(Object& root);
BaseWeapon& StunGun(Object& root);
BaseWeapon& Web(Object& root);
BaseWeapon& Swapper(Object& root);
BaseWeapon& Medusa(Object& root);

}  // namespace kv::weapon_kinds
