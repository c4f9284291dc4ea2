#pragma once

#include <string_view>
#include <vector>

#include "game/weapons/base_weapon.h"

namespace kv {

/// The weapons that the character on its object carries, and the one in its hand.
class WeaponController : public Component {
public:
    std::vector<Ref<BaseWeapon>> DEBUG_START_GAME;  ///< owned from the start
    bool m_isUsable = true;

    /// Raised once a weapon has joined or left the inventory.
    Event<BaseWeapon&> weaponReceived;
    Event<BaseWeapon&> weaponRemoved;
    Event<> handChanged;

    /// In order of receipt.
    const std::vector<Ref<BaseWeapon>>& Inventory() const { return m_weaponInventory; }
    /// Null with an empty hand.
    BaseWeapon* CurrentWeapon() const { return m_currentWeapon.Get(); }
    bool ContainsWeapon(std::string_view name) const { return FindWeapon(name); }
    bool HasWeapon(std::string_view name) const { return ContainsWeapon(name); }
    bool IsUsable() const { return m_isUsable; }
    bool IsSwappable() const { return m_swappableLocks == 0; }

    /// False when it carries one of that name already.
    bool AttemptReceiveWeapon(BaseWeapon& weapon);
    void AttemptRemoveCurrentWeapon();
    /// Takes it out of the inventory, and out of the hand even while swapping is locked. It is not pooled.
    void RemoveWeapon(BaseWeapon& weapon);

    /// Null empties the hand. Ignored while swapping is locked, like the two below.
    void EquipWeapon(BaseWeapon* weapon);
    void SwapByName(std::string_view name);
    /// On to the next weapon of the inventory.
    void SwapWeapon();
    /// False takes a lock and true releases one; each lock needs its release.
    void SetSwappableLocks(bool isSwappable);

    /// Uses the weapon in hand.
    void WeaponAction();
    bool IsWeaponOnCooldown() const { return m_currentWeapon && !m_currentWeapon->CanUse(); }
    /// The share of the held weapon's cooldown that is left.
    float GetCurrentWeaponCooldown() const { return m_currentWeapon ? m_currentWeapon->GetCurrentCooldown() : 0; }

private:
    void OnCreate() override;
    void OnFrame() override;

    BaseWeapon* FindWeapon(std::string_view name) const;
    void PutInHand(BaseWeapon* weapon);
    void AddToUpdateList(BaseWeapon& weapon);

    Ref<BaseWeapon> m_currentWeapon;
    std::vector<Ref<BaseWeapon>> m_weaponInventory;
    std::vector<Ref<BaseWeapon>> m_cooldownWeapons;
    int m_swappableLocks = 0;
};

}  // namespace kv
