#pragma once

#include <map>

#include "engine/ui/graphics.h"
#include "game/foundation/ad_unlocks.h"
#include "game/foundation/button_effect_logic.h"

namespace kv {

namespace ui {
class ScrollView;
}
class BaseWeapon;
class InventoryItemUI;
class InventoryPopup;
class WeaponController;

/// The shop's entry for a weapon. Throws `std::out_of_range` for an unknown name.
const WeaponShopData& WeaponEntry(const std::string& name);

/// One weapon on the store's tools page, sold for cash or for ads.
class WeaponItemPanel : public Component, public IAdAmount {
public:
    Ref<ui::Picture> m_icon;
    Ref<ui::Label> m_name, m_description, m_price, m_adText;
    Ref<ButtonEffectLogic> m_buyButton, m_adBuyButton;
    Ref<Object> m_boughtButton;

    std::string ItemName() const override;
    bool IsShopRow() const override { return true; }
    void OnUpdateAdAmount(int amount, int maxAmount) override;

    void Init(const WeaponShopData& data);
    /// By whichever means it is sold.
    void PurchaseItem() { HasAd() ? WatchAd() : SpendMoney(); }
    /// The player has lost the weapon, so it is for sale again.
    void ResetShopItem();
    void SetBought(bool bought);

private:
    void OnCreate() override;
    bool HasAd() const;
    void SpendMoney();
    void BuyItem();
    void WatchAd();

    const WeaponShopData* m_data = nullptr;  ///< in the run's table
};

/// The store's tools page.
class WeaponShopPopup : public Component {
public:
    Ref<ui::ScrollView> _scrollRect;
    Prefab m_shopItemPanel;  ///< has a `WeaponItemPanel` on its root
    Ref<Object> m_panelParent;

    // These do nothing before the page has been shown.
    void ResetItemBuyState(const std::string& name);
    void MarkBought(const std::string& name);
    void WatchAd(const std::string& name);

private:
    void OnEnabled() override;
    void OnStart() override;

    std::map<std::string, Ref<WeaponItemPanel>> m_itemPanelDict;
};

/// Hands the player the weapons that are bought or unlocked, and keeps the shop and the inventory in step with what
/// the player carries. Weapons last one visit to the mode. Add it before any zone that counts weapon ads.
class WeaponShopController : public Component {
public:
    static inline Ref<WeaponShopController> Instance;

    Ref<WeaponController> m_player;
    Ref<WeaponShopPopup> m_toolsPage;
    Ref<InventoryPopup> m_inventory;
    std::string m_initWP;  ///< the name of the weapon that every visit starts with

    /// Nothing when the player has it already.
    void SetPlayerWeapon(const WeaponShopData& data);
    void SwapWeapon(const InventoryItemUI& row);

private:
    void OnCreate() override;
    void OnStart() override;
    void AddItemToInventory(const BaseWeapon& weapon);
    void RemoveItemFromInventory(const BaseWeapon& weapon);
};

}  // namespace kv
