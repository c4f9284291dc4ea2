/*
 * Moves weapons between an inventory, the hand and a cooldown list. Receiving a weapon subscribes
 * to its events: activation puts it on the cooldown list, and the drop of a one-time weapon takes
 * the held one out. RemoveWeapon undoes all of that. Every change of hand goes through PutInHand,
 * and OnFrame updates the held weapon and runs the cooldowns. A count of locks bars swapping, but
 * not removal.
 */
#include "game/weapons/weapon_controller.h"

#include "game/foundation/debug_logger.h"
#include "game/weapons/character_info_holder.h"

namespace kv {

void WeaponController::OnCreate() {
    for (const Ref<BaseWeapon>& weapon : DEBUG_START_GAME) AttemptReceiveWeapon(*weapon);
}

void WeaponController::OnFrame() {
    if (m_currentWeapon) m_currentWeapon->OnUpdate(Time::Delta());
    // Cooldowns run for weapons that have been put away too, which is why they have a list of
    // their own.
    for (const Ref<BaseWeapon>& weapon : m_cooldownWeapons) weapon->UpdateCooldown(Time::Delta());
    std::erase_if(m_cooldownWeapons, [](const Ref<BaseWeapon>& weapon) { return weapon->CanUse(); });
}

BaseWeapon* WeaponController::FindWeapon(std::string_view name) const {
    for (const Ref<BaseWeapon>& weapon : m_weaponInventory) {
        if (weapon->m_weaponName == name) return weapon.Get();
    }
    return nullptr;
}

bool WeaponController::AttemptReceiveWeapon(BaseWeapon& weapon) {
    if (ContainsWeapon(weapon.m_weaponName)) {
        Log::Warning("Weapon already in inventory: {}", weapon.Self().name);
        return false;
    }
    m_weaponInventory.emplace_back(weapon);
    weapon.OnInventorySet(Get<CharacterInfoHolder>());
    if (weapon.m_oneTimeUse) weapon.WeaponDropAction.Listen(*this, &WeaponController::AttemptRemoveCurrentWeapon);
    weapon.OnAbilityActivation.Listen(*this, &WeaponController::AddToUpdateList);
    weaponReceived(weapon);
    return true;
}

void WeaponController::AttemptRemoveCurrentWeapon() {
    if (m_currentWeapon) RemoveWeapon(*m_currentWeapon);
}

void WeaponController::RemoveWeapon(BaseWeapon& weapon) {
    // A weapon that is not carried leaves everything as it was and raises no event.
    if (std::erase(m_weaponInventory, Ref(weapon)) == 0) {
        Log::Warning("Weapon not in inventory: {}", weapon.Self().name);
        return;
    }
    // Otherwise this controller would go on running the cooldown of a weapon it no longer has.
    std::erase(m_cooldownWeapons, Ref(weapon));
    // The weapon may go on to another character; a subscription left behind would make this
    // controller react to its use there.
    weapon.WeaponDropAction.Remove(*this);
    weapon.OnAbilityActivation.Remove(*this);
    // Calls PutInHand rather than EquipWeapon, which would do nothing under a lock and leave a
    // removed weapon in the hand.
    if (m_currentWeapon == &weapon) PutInHand(nullptr);
    weaponRemoved(weapon);
}

void WeaponController::EquipWeapon(BaseWeapon* weapon) {
    // Picking the weapon already in hand is ignored, so its OnUnEquip and OnEquip do not run
    // again.
    if (IsSwappable() && m_currentWeapon != weapon) PutInHand(weapon);
}

void WeaponController::PutInHand(BaseWeapon* weapon) {
    // The old weapon takes back its effects before the new one applies its own, and handChanged
    // comes last, when CurrentWeapon is already the new one.
    if (m_currentWeapon) m_currentWeapon->OnUnEquip();
    Get<CharacterInfoHolder>().SetEquipAnim(weapon);
    m_currentWeapon = weapon;
    if (weapon) weapon->OnEquip();
    handChanged();
}

void WeaponController::SwapByName(std::string_view name) {
    if (BaseWeapon* weapon = FindWeapon(name)) {
        EquipWeapon(weapon);
    } else {
        DebugLogger::Log(Format("Weapon not found in inventory: {}", name));
    }
}

// Counted from what is in the hand, so that a swap after a pick from the inventory never lands on the same weapon.
void WeaponController::SwapWeapon() {
    if (m_weaponInventory.empty()) return;
    const auto held = std::ranges::find(m_weaponInventory, m_currentWeapon);
    // The distance to the end is 1 for the last weapon and 0 for an empty hand, which is not
    // found; both go to the front. With three weapons and the first in hand it is 3, so the second
    // follows.
    const bool wraps = m_weaponInventory.end() - held <= 1;
    EquipWeapon((wraps ? m_weaponInventory.front() : *std::next(held)).Get());
}

void WeaponController::SetSwappableLocks(bool isSwappable) {
    // Locks add up: after two, one release leaves the count at 1 and swapping stays barred.
    // IsSwappable wants exactly 0, so a negative count bars it as well.
    m_swappableLocks += isSwappable ? -1 : 1;
    if (m_swappableLocks < 0) DebugLogger::LogError("Something went wrong with setting swappable");
}

void WeaponController::WeaponAction() {
    // SlapHittable clears m_isUsable while the character is knocked down.
    if (m_isUsable && m_currentWeapon) m_currentWeapon->OnActivated();
}

void WeaponController::AddToUpdateList(BaseWeapon& weapon) {
    // A weapon listed twice would cool down twice as fast.
    if (std::ranges::find(m_cooldownWeapons, Ref(weapon)) != m_cooldownWeapons.end()) {
        return DebugLogger::Log("list arelady contains wp");
    }
    m_cooldownWeapons.emplace_back(weapon);
}

}  // namespace kv
