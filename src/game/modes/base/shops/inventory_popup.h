#pragma once

#include <deque>
#include <map>

#include "game/foundation/base_popup.h"
#include "game/home/inventory_item_ui.h"

namespace kv {

/// The weapons that the player carries, a row each.
class InventoryPopup : public BasePopup {
public:
    Ref<Object> m_contentParent;
    Prefab m_itemPrefab;  ///< has an `InventoryItemUI` on its root

    void Show() override;
    void Hide() override;

    InventoryItemUI& AddInventoryItem(const WeaponShopData& weapon);
    void RemoveInventoryItem(const std::string& name);

private:
    std::map<std::string, Ref<InventoryItemUI>> m_inventoryItems;
    std::deque<Ref<InventoryItemUI>> m_inactiveItems;
};

}  // namespace kv
