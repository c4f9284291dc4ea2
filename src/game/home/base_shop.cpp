/*
 * Fills a shop's grid and passes presses between its cells and the popup. A press on a cell
 * previews its item and makes it the selected one; the buy button then calls back into that cell,
 * which puts on an owned item or asks for an ad. Ad progress returns through OnUpdateAdAmount,
 * which unlocks the cell once the count is full.
 */
#include "game/home/base_shop.h"

#include "engine/core/format.h"
#include "engine/ui/scroll_view.h"
#include "game/ads/ads_adapter.h"
#include "game/foundation/data_assets.h"
#include "game/foundation/utils.h"

namespace kv {

void BaseShopItemButton::OnCreate() { buttonItem->onClick.Listen(*this, &BaseShopItemButton::ChooseSkin); }

void BaseShopItemButton::Init(int index, const BaseShopData& shopData) {
    Self().name = shopData.name;
    itemID = index;
    iconImage->m_sprite = shopData.m_shopIcon;
    itemType = shopData.itemType;
    // A subclass sets isBought in here, so this must come before the lock is drawn.
    SetBuyState(index);
    locked->SetActive(!isBought);
}

void BaseShopItemButton::RefreshLock() {
    // An item already known as owned is not looked up again.
    if (!isBought) SetBuyState(itemID);
    locked->SetActive(!isBought);
}

void BaseShopItemButton::ChooseSkin() {
    m_baseShopPopup->PreviewSkin(itemID, itemType, iconImage->m_sprite, isBought, kPreviewScale);
    // The cells share the popup's one counter, so each keeps its own numbers and writes them when
    // chosen.
    m_baseShopPopup->SetAdAmount(m_current, m_max);
}

void BaseShopItemButton::BuyItem() {
    // An item that is neither owned nor won by ads ignores the press.
    if (isBought) {
        SetSkin();
        m_baseShopPopup->BuySkinSuccess();
    } else if (itemType == ShopItemType::Ads) {
        AdsAdapter::Instance->ShowRewardedVideo(AdPlacement::rw_brainrot_skin_shop_item,
                                                {*this, [this] { OnIncrease(*this); }});
    }
}

void BaseShopItemButton::SetSkin() { m_baseShopPopup->AssignSkin(itemID); }

void BaseShopItemButton::OnUpdateAdAmount(int amount, int maxAmount) {
    m_current = amount;
    m_max = maxAmount;
    if (amount == maxAmount) {
        BuySuccess();
        // A count of 0 out of 0 unlocks the item too, but without the event, as no ad was watched.
        if (amount != 0) unlockedByAds();
    }
    if (m_baseShopPopup->selectedSkinID == itemID) m_baseShopPopup->SetAdAmount(amount, maxAmount);
}

void BaseShopItemButton::BuySuccess() {
    isBought = true;
    locked->SetActive(false);
    m_baseShopPopup->UnlockSkin(itemID);
}

void BaseShopPopup::OnCreate() {
    BasePopup::OnCreate();
    // Measured before any preview resizes the image; taken later, each sprite would be fitted into
    // the shape of the one before.
    _rectSkinImageSize = skinImage->Size();
    buttonBuy->onClick.Listen(*this, &BaseShopPopup::BuySkin);
}

void BaseShopPopup::OnEnabled() { _scrollRect->ScrollToTop(); }

BaseShopItemButton& BaseShopPopup::AssignItem(int index, const BaseShopData& data) {
    auto& cell = parentShopItem->Spawn(shopItemButton).Get<BaseShopItemButton>();
    cell.m_baseShopPopup = this;
    cell.Init(index, data);
    // BuySkin uses the item's id as a place in this list, so cells must be added in order of id,
    // from 0.
    shopItemButtons.push_back(cell);
    return cell;
}

void BaseShopPopup::PreviewSkin(int id, ShopItemType itemType, Sprite sprite, bool isBought, float scale) {
    skinImage->m_sprite = std::move(sprite);
    // Needs the new sprite in place, because it takes the proportions from it.
    Utils::SetNativeImage(*skinImage, _rectSkinImageSize, scale);
    selectedSkinID = id;
    if (isBought) {
        ShowFace(NotCurrentlySelected(id) ? select : selected);
    } else {
        // A null face matches none of the three, so all are hidden.
        ShowFace(itemType == ShopItemType::Ads ? ads : nullptr);
    }
    onPreview(id);
}

void BaseShopPopup::BuySkin() {
    // The id is -1 until something has been previewed.
    if (selectedSkinID >= 0) shopItemButtons[selectedSkinID]->BuyItem();
}

void BaseShopPopup::SetAdAmount(int amount, int maxAmount) {
    m_adAmount->SetText(Format("{0} / {1}", amount, maxAmount));
}

void BaseShopPopup::ShowFace(const Ref<Object>& face) {
    for (const Ref<Object>& each : {select, selected, ads}) each->SetActive(each == face);
}

}  // namespace kv
