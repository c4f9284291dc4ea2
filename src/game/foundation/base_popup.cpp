/*
 * Fades a popup's group in and out and holds back its close button. Each fade first kills the one
 * running on the group, so the latest call wins. `isShow` flips as a fade begins, but the object
 * is switched off only when the fade-out completes, through `OnHidden`.
 */
#include "game/foundation/base_popup.h"

#include "engine/tween/tween.h"

namespace kv {
namespace {

constexpr float kCloseButtonDelay = 1.75f;
constexpr float kCloseButtonGrowth = 0.7f;

}  // namespace

void BasePopup::OnCreate() {
    if (btnClose) btnClose->onClick.Listen(*this, &BasePopup::Hide);
}

void BasePopup::Show() {
    FadeIn(Clock::Scaled);
    if (btnClose) DelayCloseButton();
}

void BasePopup::Hide() { FadeOut(Clock::Scaled); }

void BasePopup::OnDeactivated() {
    if (btnClose) tween::Kill(btnClose->Self());
    if (main) tween::Kill(*main);
}

void BasePopup::FadeIn(Clock clock) {
    isShow = true;
    Self().SetActive(true);
    tween::Kill(*main);
    main->SetAlpha(0);
    const Tween fade = tween::Fade(*main, 1, kFadeSeconds);
    if (clock == Clock::Unscaled) fade.Unscaled();
}

void BasePopup::FadeOut(Clock clock) {
    isShow = false;
    tween::Kill(*main);
    const Tween fade = tween::Fade(*main, 0, kFadeSeconds).OnComplete(*this, &BasePopup::OnHidden);
    if (clock == Clock::Unscaled) fade.Unscaled();
}

void BasePopup::DelayCloseButton() {
    tween::Kill(btnClose->Self());
    btnClose->Self().SetLocalScale(0);
    m_closeButtonDelay.Stop();
    m_closeButtonDelay = AfterReal(kCloseButtonDelay, [this] {
        // A popup hidden within the 1.75 seconds has `isShow` false by now, so its button stays at
        // scale 0.
        if (isShow) tween::Scale(btnClose->Self(), 1, kCloseButtonGrowth);
    });
}

}  // namespace kv
