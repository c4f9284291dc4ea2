/*
 * The popup slides in, takes a star, and either starts the store's review or opens the feedback
 * panel. The review information is requested at the start, so that it is usually at hand by the
 * time the fifth star is tapped; `LaunchReview` asks again if it is not, and falls back on the
 * store page. `ButtonScale` is independent of this and only animates a pressed button.
 */
#include "game/startup/rate_manager.h"

#include "game/startup/rate_prompt.h"
#include "game/startup/service_replies.h"
#include "services/device_service.h"
#include "services/services.h"

namespace kv {
namespace {

void OpenStorePage() {
    const Services& services = Services::Get();
    services.device.OpenUrl(services.store.PageUrl(services.device.App().identifier));
}

}  // namespace

void RateManager::OnStart() { m_preparation = Start(PrepareReview()); }

void RateManager::ShowPopup() {
    RERozu::PopupShowing = true;
    objSubmitGray->SetActive(true);
    objSubmitGreen->SetActive(false);
    for (const Ref<Object>& star : starsOn) star->SetActive(false);
    showFB = false;
    canvas->SetActive(true);

    container->SetLocalPosition({0, -panelHeight, 0});
    canvasGroup->SetAlpha(0);
    // The backdrop reacts only once the panel is in place, so a tap during the slide cannot close
    // it.
    Slide(0, 1).OnComplete(*this, [this] { btnBackdrop->onClick.Listen(*this, &RateManager::HidePopup); });
}

void RateManager::HidePopup() {
    // A second tap must not start the slide again; `ShowPopup` adds the listener anew.
    btnBackdrop->onClick.Clear();
    Slide(-panelHeight, 0).OnComplete(*this, [this] {
        RERozu::PopupShowing = false;
        canvas->SetActive(false);
    });
}

Tween RateManager::Slide(float toY, float toAlpha) {
    // Opening and closing move the same panel, so the earlier slide has to stop first.
    sequence1.Kill();
    return sequence1 = Sequence(*this)
                           .Append(tween::Fade(*canvasGroup, toAlpha, effectTime))
                           .Join(tween::MoveLocalY(*container, toY, effectTime).SetEase(Ease::Linear));
}

void RateManager::OnStarClick(int value) {
    objSubmitGray->SetActive(false);
    objSubmitGreen->SetActive(true);
    // A `value` of 2 lights stars 0, 1 and 2, and a lower one later puts the rest out again.
    for (int star = 0; star < kStarCount; ++star) starsOn[star]->SetActive(star <= value);
    if (value == kStarCount - 1) {
        RateAndReview();
    } else {
        ShowFeedback();
    }
}

void RateManager::ShowFeedback() {
    // Another low star finds the panel open and must not replay its entrance. `ShowPopup` resets
    // the flag.
    if (std::exchange(showFB, true)) return;
    feedbackObj->SetActive(true);
    feedbackObj->SetLocalScale(0);
    titleObject->SetActive(false);
    tween::MoveLocal(*starRow, topPoint->LocalPosition(), effectTime).SetEase(Ease::Linear);
    tween::Scale(*feedbackObj, 1, effectTime).SetEase(Ease::Linear);
}

void RateManager::RateAndReview() {
    Start(LaunchReview());
    HidePopup();
}

Routine RateManager::PrepareReview() {
    Reply<std::optional<StoreService::ReviewInfo>> info;
    Services::Get().store.RequestReview(info.Receiver());
    co_await info.Arrival();
    m_reviewInfo = *info;
}

Routine RateManager::LaunchReview() {
    if (!m_reviewInfo) {
        // The first request is given up, so that only the new one fills `m_reviewInfo`.
        m_preparation.Stop();
        co_await PrepareReview();
    }
    if (!m_reviewInfo) co_return OpenStorePage();

    Reply<bool> succeeded;
    Services::Get().store.LaunchReview(*m_reviewInfo, succeeded.Receiver());
    co_await succeeded.Arrival();
    // The information serves one launch; the next has to request it again.
    m_reviewInfo.reset();
    if (!*succeeded) OpenStorePage();
}

void ButtonScale::OnPointerDown(const ui::Pointer& pointer) {
    Button::OnPointerDown(pointer);
    ScaleTo(m_pressedScale);
}

void ButtonScale::OnPointerUp(const ui::Pointer& pointer) {
    Button::OnPointerUp(pointer);
    ScaleTo(m_normalScale);
}

void ButtonScale::OnPointerEnter(const ui::Pointer&) {
    // A held finger that slides off and back on makes the button grow again.
    if (IsPressed()) ScaleTo(m_pressedScale);
}

void ButtonScale::OnPointerExit(const ui::Pointer&) {
    if (IsPressed()) ScaleTo(m_normalScale);
}

void ButtonScale::ScaleTo(float scale) {
    _tween.Kill();
    // Dividing the distance by the speed keeps the pace even: from 1 to 1.1 at speed 1 takes 0.1
    // seconds, and turning back at 1.05 takes 0.05.
    _tween = tween::Scale(Self(), scale, std::abs(scale - Self().LocalScale().x) / _scaleSpeed).Unscaled();
}

}  // namespace kv
