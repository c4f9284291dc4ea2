/*
 * Keeps a row for each carried weapon, filed by name, and puts the rows of removed weapons aside
 * for reuse. The banner ad is shown and hidden together with the popup.
 */
#include "game/modes/base/shops/inventory_popup.h"

#include "game/ads/ads_adapter.h"
#include "game/modes/base/shops/weapon_shop.h"
#include "game/weapons/weapon_controller.h"

namespace kv {

void InventoryPopup::Show() {
    BasePopup::Show();
    AdsAdapter::Instance->ShowMrec();
    const BaseWeapon* held = WeaponShopController::Instance->m_player->CurrentWeapon();
    for (const auto& [name, row] : m_inventoryItems) row->SetSelected(held && held->m_weaponName == name);
}

void InventoryPopup::Hide() {
    BasePopup::Hide();
    AdsAdapter::Instance->HideMrec(true);
}

// Expects a name that has no row yet: adding it twice would refile the name and leave the earlier
// row showing, beyond the reach of `RemoveInventoryItem`.
InventoryItemUI& InventoryPopup::AddInventoryItem(const WeaponShopData& weapon) {
    if (m_inactiveItems.empty())
        m_inactiveItems.emplace_back(m_contentParent->Spawn(m_itemPrefab).Get<InventoryItemUI>());
    InventoryItemUI& row = *m_inactiveItems.front();
    m_inactiveItems.pop_front();
    row.Self().SetActive(true);
    row.InitItem(weapon);
    // A reused row may still be marked from its last weapon.
    row.SetSelected(false);
    m_inventoryItems[weapon.m_weaponName] = row;
    return row;
}

void InventoryPopup::RemoveInventoryItem(const std::string& name) {
    const auto filed = m_inventoryItems.extract(name);
    if (!filed) return;
    filed.mapped()->Self().SetActive(false);
    m_inactiveItems.push_back(filed.mapped());
}

}  // namespace kv
