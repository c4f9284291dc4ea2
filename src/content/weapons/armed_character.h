#pragma once

#include "content/prefabs/character.h"
#include "game/weapons/character_debuff.h"
#include "game/weapons/character_info_holder.h"
#include "game/weapons/hittable.h"
#include "game/weapons/weapon_controller.h"

namespace kv {

/// The components that `ArmCharacter` put on a character's root.
struct Armed {
    CharacterInfoHolder& info;
    WeaponController& weapons;
    SlapHittable& hittable;
    CharacterDebuff& debuff;  ///< the player's is a `PlayerDebuff`
};

/// Lets a character carry weapons and be hit by them. Its root also needs a `Combatant`.
Armed ArmCharacter(const Character& character);

}  // namespace kv
