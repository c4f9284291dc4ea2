/*
 * Turns taps on a course's screen into rewarded ads, and hands out what was bought only from the
 * ad's callback. The jetpack lasts as long as a fill animation, whereas the shield is counted down
 * by a coroutine that later ads extend. The derived screens run the base OnStart as well as their
 * own wiring, and pass skips and skin resets on to the course manager.
 */
#include "game/courses/course_hud.h"

#include "engine/core/format.h"
#include "engine/tween/tween.h"
#include "game/ads/ads_adapter.h"
#include "game/characters/player_data_setter.h"
#include "game/characters/shield_component.h"
#include "game/courses/course_manager.h"
#include "game/home/home_ui_controller.h"
#include "game/startup/tracking_event.h"

namespace kv {
namespace {

constexpr float kShieldSecondsPerAd = 180;

void SetShield(bool on) {
    if (ShieldComponent::Instance) ShieldComponent::Instance->ToggleEffect(on);
}

}  // namespace

void ProgressBar::SetProgress(float ratio) {
    m_fill->SetFill(ratio);
    m_text->SetText("Progress: " + PercentText(ratio));
}

void Parkour_UIManager::OnStart() {
    if (m_btnSummonJetpack) m_btnSummonJetpack->onClick.Listen(*this, &Parkour_UIManager::SummonJetpack);
    if (m_finishBtn) m_finishBtn->onClick.Listen(*this, &Parkour_UIManager::Finish);
    if (btnShield) btnShield->onClick.Listen(*this, &Parkour_UIManager::Shield);
}

void Parkour_UIManager::Finish() {
    AdsAdapter::Instance->ShowInterstitial(AdPlacement::inter_next_end);
    HomeUIController::Instance->LeaveMode();
}

void Parkour_UIManager::SetJetpackState(bool on) {
    m_btnJetpack->SetActive(on);
    m_jetpackGraphic->SetActive(on);
    m_btnJump->SetActive(!on);
    m_jetpackAvailable = !on;
    m_btnSummonJetpack->SetInteractable(!on);
    m_jetpackAdIcon->SetActive(!on);
}

void Parkour_UIManager::SummonJetpack() {
    if (!m_jetpackAvailable) return;
    AdsAdapter::Instance->ShowRewardedVideo(AdPlacement::rw_jetpack, {*this, &Parkour_UIManager::GiveJetpack});
}

void Parkour_UIManager::GiveJetpack() {
    TrackingEvent::LogAnalytics(Format("rw_game_{0}_buy_jetpack", GameId()));
    SetJetpackState(true);
    m_jetpackFill->SetFill(1);
    // The animation doubles as the timer: the bar runs from 1 to 0 in m_jetpackDuration seconds,
    // and its end brings the jump button back and lets the jetpack be bought again.
    tween::FillTo(*m_jetpackFill, 0, m_jetpackDuration).SetEase(Ease::Linear).OnComplete(*this, [this] {
        SetJetpackState(false);
    });
}

void Parkour_UIManager::Shield() {
    AdsAdapter::Instance->ShowRewardedVideo(AdPlacement::rw_shield, {*this, &Parkour_UIManager::GiveShield});
}

// Time bought and time left grow together, so the bar shows the share left of everything bought in
// this run. With 120 of 180 seconds left, another ad makes it 300 of 360, about 0.83.
void Parkour_UIManager::GiveShield() {
    TrackingEvent::LogAnalytics(Format("rw_game_{0}_buy_shield", GameId()));
    _shieldDuration += kShieldSecondsPerAd;
    _shieldCurTimer += kShieldSecondsPerAd;
    shieldFiller->SetFill(_shieldCurTimer / _shieldDuration);
    // A second countdown beside a running one would take two seconds off for each that passes.
    if (!m_shieldRoutine.IsRunning()) m_shieldRoutine = Start(CountShieldDown());
}

Routine Parkour_UIManager::CountShieldDown() {
    SetShield(true);
    while (_shieldCurTimer > 0) {
        co_await Seconds(1);
        shieldFiller->SetFill(--_shieldCurTimer / _shieldDuration);
    }
    // Clearing the total as well lets the next purchase begin with a full bar; a kept 180 would
    // make it 180 of 360.
    _shieldDuration = _shieldCurTimer = 0;
    SetShield(false);
}

void HC_UIManager::OnStart() {
    Parkour_UIManager::OnStart();
    m_unlockSkin->onClick.Listen(*this, [this] {
        const auto reward = [this] {
            // The meter starts again, so the next checkpoint that advances it shows 15%.
            m_hcAI->ResetSkin();
            WearPopupSkin(false);
        };
        AdsAdapter::Instance->ShowRewardedVideo(AdPlacement::rw_buy_skin_now, {*this, reward});
    });
    // A second tap while the popup fades would hand out the next skin too.
    m_changeSkin->onClick.Listen(*this, [this] {
        if (m_skinPopup->isShow) WearPopupSkin(true);
    });
}

void HC_UIManager::WearPopupSkin(bool staysClickable) {
    PlayerDataSetter::Instance->UnlockPopupSkin();
    m_skinPopup->SetClickableAreaState(staysClickable);
    m_skinPopup->Hide();
}

void HC_UIManager::SetUnlockState(bool unlocked) {
    m_unlockSkin->Self().SetActive(!unlocked);
    m_changeSkin->Self().SetActive(unlocked);
}

void HC_UIManager::ShowSkinPopup(float fill) {
    if (m_skinPopup->isShow) return;
    m_skinPopup->Show();
    m_skinPopup->SetFill(fill);
}

void PlainCourse_UIManager::OnStart() {
    if (m_btnSkip) m_btnSkip->onClick.Listen(*m_hcAI, &HC_AIManager::SkipCheckpoint);
    m_skipPopupButton->onClick.Listen(*this, [this] {
        // This offers the ad; the popup is then closed whether or not a reward follows.
        m_hcAI->SkipCheckpoint();
        m_skipPopup->Hide();
    });
    HC_UIManager::OnStart();
}

void PlainCourse_UIManager::ShowSkipPopup() {
    if (!m_skipPopup->isShow) m_skipPopup->Show();
}

}  // namespace kv
