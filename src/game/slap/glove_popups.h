#pragma once

#include <map>

#include "game/home/base_shop.h"
#include "game/home/inventory_item_ui.h"

namespace kv {

class GloveShelf;
class SlapAction;

/// The gloves that the player owns; a tap puts one on.
class InventoryPopupGlove : public BasePopup {
public:
    Ref<Object> m_contentParent;
    Prefab m_itemPrefab;  ///< has an `InventoryItemUI` on its root
    Ref<SlapAction> m_action;

    void LoadInventory();
    /// Adds the glove's row, unless it has one.
    InventoryItemUI& AddInventoryItem(int dataIndex);
    void UnlockNewWeapon(int index);
    void UpdateSelection();
    void OnClickItem(int dataIndex);

    void OnStart() override { LoadInventory(); }
    void Show() override;
    void Hide() override;

private:
    std::map<int, Ref<InventoryItemUI>> m_rows;
};

/// Sells the glove of one shelf for a rewarded ad.
class BuyPopup : public BasePopup {
public:
    Ref<ButtonEffectLogic> buttonBuy;
    Ref<ui::Label> m_gloveName;    ///< optional
    Ref<ui::Picture> m_gloveIcon;  ///< optional

    void SetBuy(GloveShelf& shelf);
    void BuyGlove();
    void OnCreate() override;

private:
    Ref<GloveShelf> m_currentShelf;
};

/// One glove in the glove shop.
class SlapItemPanel : public Component, public IAdAmount {
public:
    Ref<ui::Picture> m_icon;
    Ref<ui::Label> m_name, m_description, m_adText;
    Ref<ButtonEffectLogic> m_adBuyButton;
    Ref<Object> m_boughtButton;  ///< the owned mark
    bool m_hasAd = false;

    void Init(int gloveIndex, const GloveShopData& record);
    void WatchAd();
    void ResetShopItem();

    std::string ItemName() const override;
    bool IsShopRow() const override { return true; }
    void OnUpdateAdAmount(int amount, int maxAmount) override;

private:
    void OnCreate() override;
    void OnEnabled() override;
    void SetButtons();
    void SetOwned(bool owned);

    const GloveShopData* m_data = nullptr;
    int id = 0;
};

/// Lists every glove, and unlocks each after its number of rewarded ads.
class SlapShopPopup : public BasePopup {
public:
    Ref<ui::ScrollView> _scrollRect;
    Prefab m_shopItemPanel;
    Ref<Object> m_panelParent;

    void OnEnabled() override;
    void OnStart() override;
};

/// A glove as a cell of a grid shop.
class GloveShopItemButton : public BaseShopItemButton {
public:
    void BuySuccess() override;
};

}  // namespace kv
