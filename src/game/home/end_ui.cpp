/*
 * Grows the player's picture from nothing whenever the screen is enabled, and shows and hides the
 * ad along with the screen. A screen without a picture still gets the ad.
 */
#include "game/home/end_ui.h"

#include "engine/tween/tween.h"
#include "game/ads/ads_adapter.h"
#include "game/foundation/data_controller.h"

namespace kv {

void EndUI::AssignSkin(const ShopData& shopData) {
    if (m_playerImage) m_playerImage->m_sprite = shopData.icon;
}

void EndUI::OnStart() {
    AssignSkin(DataController::Instance->shopData.shopItemData[DataController::UserCurSkin.Get()]);
}

void EndUI::OnEnabled() {
    if (m_playerImage) {
        // A tween left from the last time would fight the new one over the scale.
        tween::Kill(m_playerImage->Self());
        m_playerImage->Self().SetLocalScale(0);
        tween::Scale(m_playerImage->Self(), 1, 1);
    }
    if (AdsAdapter::Instance) AdsAdapter::Instance->ShowMrec();
}

void EndUI::OnDeactivated() {
    if (AdsAdapter::Instance) AdsAdapter::Instance->HideMrec(true);
}

}  // namespace kv
