/*
 * Reuses weapons by name. ReturnWeapon files a spent weapon, inactive, under its m_weaponName;
 * GetWeapon takes the one that has waited longest under the template's name, or spawns one if none
 * is idle. The two names must therefore agree, or a returned weapon is never found again.
 */
#include "game/weapons/weapon_pool.h"

#include "game/weapons/weapon_controller.h"

namespace kv {

BaseWeapon& WeaponPool::GetWeapon(const WeaponTemplate& weapon) {
    std::vector<Ref<BaseWeapon>>& idle = m_weaponDict[weapon.name];
    if (idle.empty()) return CreateWeapon(weapon);
    // Refers to the weapon itself, not to its slot in the list, so it outlives the erase.
    BaseWeapon& first = *idle.front();
    idle.erase(idle.begin());
    return first;
}

BaseWeapon& WeaponPool::GetWeapon(const std::string& name) {
    const auto registered = std::ranges::find(m_weaponPrefabPairs, name, &WeaponTemplate::name);
    // A name that is not registered throws; there is no null result to check for.
    if (registered == m_weaponPrefabPairs.end()) AbsentReference::Throw();
    return GetWeapon(*registered);
}

BaseWeapon& WeaponPool::CreateWeapon(const WeaponTemplate& weapon) {
    return Self().Spawn(weapon.prefab).Get<BaseWeapon>();
}

void WeaponPool::GiveWeaponToController(const WeaponTemplate& weapon, WeaponController& controller) {
    // Asked first, so that no weapon is taken from the pool only to be refused.
    if (controller.ContainsWeapon(weapon.name)) return;
    BaseWeapon& given = GetWeapon(weapon);
    AttachWeapon(given, controller.Self());
    controller.AttemptReceiveWeapon(given);
    // A weapon from the idle list is still inactive from its return.
    given.Self().SetActive(true);
}

void WeaponPool::ReturnWeapon(BaseWeapon& weapon) {
    weapon.OnReturnWeapon();
    weapon.Self().SetActive(false);
    weapon.Self().SetParent(&Self());
    m_weaponDict[weapon.m_weaponName].emplace_back(weapon);
}

void AttachWeapon(BaseWeapon& weapon, Object& carrier) {
    weapon.Self().SetParent(&carrier);
    weapon.Self().SetLocalPosition(Vec3(0));
    weapon.Self().SetLocalRotation(kNoRotation);
}

}  // namespace kv
