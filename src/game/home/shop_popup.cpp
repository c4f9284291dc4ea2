/*
 * Supplies the shared shop with character skins, taking the list from the shop data and the owned
 * and worn skins from DataController. A skin's place in that list is its id throughout, so
 * reordering the list changes what a saved id means.
 */
#include "game/home/shop_popup.h"

#include "game/foundation/data_controller.h"

namespace kv {
namespace {

const std::vector<ShopData>& Skins() { return DataController::Instance->shopData.shopItemData; }

}  // namespace

void ShopItemButton::SetBuyState(int index) { isBought = DataController::IsSkinOwned(index); }

void ShopPopup::OnCreate() {
    if (ClaimInstance(Instance)) BaseShopPopup::OnCreate();
}

void ShopPopup::OnEnabled() {
    BaseShopPopup::OnEnabled();
    // With no cells there is nothing to refresh, and OnStart draws the preview itself after
    // building the list.
    if (shopItemButtons.empty()) return;
    // The modes give skins away and change the worn one while the shop is closed.
    for (const Ref<BaseShopItemButton>& cell : shopItemButtons) cell->RefreshLock();
    PreviewCurrentSkin();
}

void ShopPopup::OnStart() {
    InitList();
    PreviewCurrentSkin();
}

void ShopPopup::InitList() {
    for (int id = 0; id < std::ssize(Skins()); ++id) DataController::Instance->AddSkin(AssignItem(id, Skins()[id]));
}

int ShopPopup::GetCurrentSkin() const { return DataController::UserCurSkin.Get(); }

void ShopPopup::AssignSkin(int itemID) { DataController::UserCurSkin.Set(itemID); }

// The saved id indexes the list directly, so it has to lie within it.
void ShopPopup::PreviewCurrentSkin() {
    const ShopData& skin = Skins()[GetCurrentSkin()];
    PreviewSkin(GetCurrentSkin(), skin.itemType, skin.m_shopIcon, true, BaseShopItemButton::kPreviewScale);
}

}  // namespace kv
