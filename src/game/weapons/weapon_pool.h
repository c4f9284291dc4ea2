#pragma once

#include <map>
#include <vector>

#include "game/weapons/base_weapon.h"

namespace kv {

class WeaponController;

/// Makes weapons, and keeps spent ones for the next buyer.
class WeaponPool : public Component {
public:
    static inline Ref<WeaponPool> Instance;

    std::vector<WeaponTemplate> m_weaponPrefabPairs;  ///< those that can be asked for by name

    /// An idle one, or else a new one.
    BaseWeapon& GetWeapon(const WeaponTemplate& weapon);
    BaseWeapon& GetWeapon(const std::string& name);
    /// Nothing happens when the character carries one of that name already.
    void GiveWeaponToController(const WeaponTemplate& weapon, WeaponController& controller);
    void ReturnWeapon(BaseWeapon& weapon);

private:
    void OnCreate() override { ClaimInstance(Instance); }
    BaseWeapon& CreateWeapon(const WeaponTemplate& weapon);

    std::map<std::string, std::vector<Ref<BaseWeapon>>> m_weaponDict;  ///< the idle ones
};

/// Hangs a weapon's object under the character who is about to receive it.
void AttachWeapon(BaseWeapon& weapon, Object& carrier);

}  // namespace kv
