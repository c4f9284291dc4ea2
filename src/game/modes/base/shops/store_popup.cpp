/*
 * Switches the store between its two pages, one at a time, and asks for an interstitial ad on
 * closing.
 */
#include "game/modes/base/shops/store_popup.h"

#include "game/ads/ads_adapter.h"

namespace kv {

void StorePopup::OnCreate() {
    BasePopup::OnCreate();
    // A page already chosen through `ShowPage` is kept.
    if (!m_currentPopup) ShowPage(*brainrotShopPopup);
    buttonBrainrotSkin->onClick.Listen(*this, [this] { ShowPage(*brainrotShopPopup); });
    buttonTools->onClick.Listen(*this, [this] { ShowPage(*weaponPopup); });
}

void StorePopup::ShowPage(Object& page) {
    if (m_currentPopup) m_currentPopup->SetActive(false);
    m_currentPopup = page;
    page.SetActive(true);
}

void StorePopup::Hide() {
    BasePopup::Hide();
    AdsAdapter::Instance->ShowInterstitial(AdPlacement::inter_brainrot_shop_popup);
}

}  // namespace kv
