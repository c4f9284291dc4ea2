/*
 * Shows waiting texts with a short bounce, and lets a replay button show an interstitial before it
 * asks for a faded reload of the scene.
 */
#include "game/courses/countdown_screen.h"

#include "engine/core/scenes.h"
#include "engine/tween/tween.h"
#include "game/ads/ads_adapter.h"
#include "game/foundation/button_effect_logic.h"
#include "game/home/home_ui_controller.h"

namespace kv {

void CountdownUIManager::PopWaitText(std::string_view text) {
    m_waitText->SetText(text);
    // Starting from 0.8 each time gives the elastic tween a distance to cover, even when the
    // previous text has already reached 1.
    m_waitText->Self().SetLocalScale(0.8f);
    tween::Scale(m_waitText->Self(), 1, 0.8f).SetEase(Ease::OutElastic);
}

void RestartMenu::OnCreate() {
    m_replayButton->onClick.Listen(*this, [this] {
        AdsAdapter::Instance->ShowInterstitial(m_logNextEnd ? AdPlacement::inter_next_end
                                                            : AdPlacement::inter_no_thank);
        HomeUIController::Instance->CallLoadingFadePanel({*this, Scenes::Reload}, true, true);
    });
}

}  // namespace kv
