#pragma once

#include <vector>

#include "engine/ui/graphics.h"
#include "game/foundation/ad_unlocks.h"
#include "game/foundation/base_popup.h"
#include "game/foundation/enums.h"

namespace kv {

namespace ui {
class ScrollView;
}
class BaseShopPopup;

/// One cell of a shop's grid.
class BaseShopItemButton : public Component, public IAdAmount {
public:
    static constexpr float kPreviewScale = 1.5f;

    /// A cell's last ad has been watched. The base mode celebrates and closes its store.
    static inline Event<> unlockedByAds;

    Ref<ButtonEffectLogic> buttonItem;
    Ref<Object> locked;
    Ref<ui::Picture> iconImage;
    Ref<BaseShopPopup> m_baseShopPopup;

    int ItemId() const override { return itemID; }
    void OnUpdateAdAmount(int amount, int maxAmount) override;

    void OnCreate() override;
    virtual void Init(int index, const BaseShopData& shopData);
    /// Sets `isBought` from what is stored.
    virtual void SetBuyState(int /*index*/) {}
    virtual void SetSkin();
    virtual void BuySuccess();

    /// Puts this item in the shop's preview.
    void ChooseSkin();
    /// Selects the item when it is owned, and otherwise asks for an ad.
    void BuyItem();
    /// Catches up with an item that was won outside the shop.
    void RefreshLock();

protected:
    int itemID = 0;
    bool isBought = false;

private:
    ShopItemType itemType{};
    int m_current = 0, m_max = 0;
};

/// A grid of items, a preview of the chosen one, and one action button whose face says what a press will do.
class BaseShopPopup : public BasePopup {
public:
    Prefab shopItemButton;
    Ref<Object> parentShopItem;
    Ref<ui::Picture> skinImage;  ///< the preview
    Ref<ButtonEffectLogic> buttonBuy;
    Ref<Object> select, selected, ads;  ///< the action button's faces
    Ref<ui::ScrollView> _scrollRect;
    Ref<ui::Label> m_adAmount;
    std::vector<Ref<BaseShopItemButton>> shopItemButtons;
    int selectedSkinID = -1;
    Event<int> onPreview;  ///< with the item's id

    void OnCreate() override;
    void OnEnabled() override;
    void OnStart() override { InitList(); }

    virtual void InitList() {}
    virtual int GetCurrentSkin() const { return 0; }
    /// Makes the cell of an item.
    virtual BaseShopItemButton& AssignItem(int index, const BaseShopData& data);
    bool NotCurrentlySelected(int id) const { return id != GetCurrentSkin(); }
    virtual void PreviewSkin(int id, ShopItemType itemType, Sprite sprite, bool isBought, float scale);
    /// The ad counter has already stored the skin and put it on.
    void UnlockSkin(int /*itemID*/) { BuySkinSuccess(); }
    virtual void AssignSkin(int itemID) = 0;

    void BuySkin();
    void BuySkinSuccess() { ShowFace(selected); }
    void SetAdAmount(int amount, int maxAmount);

private:
    void ShowFace(const Ref<Object>& face);

    Vec2 _rectSkinImageSize{0};
};

}  // namespace kv
