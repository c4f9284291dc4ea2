/*
 * Shows popups together with an MREC ad that is taken away as they close, and draws the skin meter
 * as an image that shrinks as the earned share grows.
 */
#include "game/courses/course_popups.h"

#include "engine/core/format.h"
#include "engine/tween/tween.h"
#include "game/ads/ads_adapter.h"
#include "game/startup/rate_prompt.h"

namespace kv {

std::string PercentText(float share) { return Format("{}%", std::lrint(share * 100)); }

void SkinUnlockPopup::OnCreate() {
    BasePopup::OnCreate();
    btnNoThank->onClick.Listen(*this, &SkinUnlockPopup::NoThank);
}

void SkinUnlockPopup::Show() {
    BasePopup::Show();
    m_joystick->SetActive(false);
    AdsAdapter::Instance->ShowMrec();
    SetClickableAreaState(true);
}

void SkinUnlockPopup::Hide() {
    BasePopup::Hide();
    AdsAdapter::Instance->HideMrec(true);
}

void SkinUnlockPopup::OnHidden() {
    BasePopup::OnHidden();
    // Waiting for OnHidden instead of Hide keeps the joystick off until the popup has gone.
    m_joystick->SetActive(true);
}

void SkinUnlockPopup::SetSkin(const Sprite& picture) { m_characterImage->m_sprite = m_fillImage->m_sprite = picture; }

void SkinUnlockPopup::SetFill(float fill) {
    // The image starts 0.15 above its target, which matches the meter's usual step of 15: a fill
    // of 0.45 shows 0.70 shrinking to 0.55, while the label says 45%.
    m_fillImage->SetFill(1 - fill + 0.15f);
    tween::FillTo(*m_fillImage, 1 - fill, 0.5f).SetEase(Ease::Linear);
    m_percentFill->SetText(PercentText(fill));
}

void SkinUnlockPopup::NoThank() {
    AdsAdapter::Instance->ShowInterstitialAdsBreak(AdPlacement::inter_ad_break);
    RERozu::ShowRate();
}

void SkipPopup::Show() {
    BasePopup::Show();
    AdsAdapter::Instance->ShowMrec();
}

void SkipPopup::Hide() {
    AdsAdapter::Instance->HideMrec(true);
    BasePopup::Hide();
}

}  // namespace kv
