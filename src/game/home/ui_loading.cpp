/*
 * Runs a loading bar and a fade, each behind its own flag. std::exchange tests and sets the flag
 * in one step, so a call that comes while the flag is set is dropped together with its callback.
 */
#include "game/home/ui_loading.h"

#include "engine/tween/tween.h"
#include "game/ads/ads_adapter.h"

namespace kv {
namespace {

constexpr float kBarSeconds = 3;

}  // namespace

void UILoading::ShowPlayLoading(int gameId, Callback<> whenFull, bool autoHide) {
    AdsAdapter::Instance->ShowMrec();
    if (std::exchange(_isLoadingPlayGame, true)) return;
    tween::Kill(*process);
    onPlayLoading(gameId);
    bgPlay->SetActive(true);
    process->SetFill(0);
    tween::FillTo(*process, 1, kBarSeconds).OnComplete(*this, [this, whenFull, autoHide] {
        // The callback runs before the overlay is taken away, so its work stays covered.
        whenFull();
        if (autoHide) HidePlayLoading();
    });
}

void UILoading::HidePlayLoading() {
    AdsAdapter::Instance->HideMrec(true);
    bgPlay->SetActive(false);
    Hide();
}

void UILoading::ShowFade(Callback<> whenOpaque, bool autoHide) {
    if (std::exchange(_isLoading, true)) return;
    loadingFadeImage->Self().SetActive(true);
    // Ending the bar clears the fade's flag too, so an older fade-out may still be running and
    // would pull the alpha the other way.
    tween::Kill(*loadingFadeImage);
    loadingFadeImage->SetAlpha(0);
    tween::Fade(*loadingFadeImage, 1, loadingHalfDuration).OnComplete(*this, [this, whenOpaque, autoHide] {
        whenOpaque();
        if (autoHide) HideFade();
    });
}

void UILoading::HideFade() {
    tween::Fade(*loadingFadeImage, 0, loadingHalfDuration).OnComplete(*this, [this] {
        loadingFadeImage->Self().SetActive(false);
        Hide();
    });
}

}  // namespace kv
