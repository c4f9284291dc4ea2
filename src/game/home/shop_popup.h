#pragma once

#include "game/home/base_shop.h"

namespace kv {

/// A character skin's cell.
class ShopItemButton : public BaseShopItemButton {
public:
    void SetBuyState(int index) override;
};

/// The shop of character skins.
class ShopPopup : public BaseShopPopup {
public:
    static inline Ref<ShopPopup> Instance;

    void OnCreate() override;
    void OnEnabled() override;
    void OnStart() override;

    void InitList() override;
    int GetCurrentSkin() const override;
    void AssignSkin(int itemID) override;

private:
    void PreviewCurrentSkin();
};

}  // namespace kv
