/*
 * Two routines run side by side at the start: `InitializeRemoteConfig` fetches and mirrors the
 * remote values, while `Boot` fills the loading bar and holds the home scene back. They meet in
 * `WaitForAppOpenAd`, which watches `config_loaded` but gives up after nine ticks, so a fetch that
 * fails or is slow cannot block the boot. The ad-break and resume overlays are separate routines,
 * started on request.
 */
#include "game/startup/init_game.h"

#include "engine/core/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "engine/ui/touch_controls.h"
#include "game/ads/ads_adapter.h"
#include "game/foundation/debug_logger.h"
#include "game/foundation/pref_data.h"
#include "game/startup/analytics_remote.h"
#include "game/startup/consent.h"
#include "game/startup/game_manager.h"
#include "game/startup/remote_mirror.h"
#include "game/startup/service_replies.h"
#include "services/services.h"

namespace kv {
namespace {

constexpr int kWindowSeconds = 9;
constexpr float kFillAtWindowEnd = 0.9f;
constexpr float kLastFillSeconds = 2;
constexpr float kBannerDelay = 2;
constexpr float kAdBreakHalf = 0.5f;

bool WantsAppOpenAdAtBoot() {
    // `OnCreate` has already counted this start, so 1 means the first one.
    const int opens = PrefData::count_open_app.Get();
    return PrefData::open_ad_on_off.Get() && (opens >= 2 || (opens == 1 && PrefData::show_open_ads_first_open.Get()));
}

void ResetJoystick(bool visible) {
    if (ui::Joystick::Instance) ui::Joystick::Instance->ResetPos(visible);
}

}  // namespace

void InitGame::OnCreate() {
    // Capping before the addition keeps the count at INT32_MAX instead of overflowing.
    PrefData::count_open_app.Set(std::min(PrefData::count_open_app.Get(), INT32_MAX - 1) + 1);
    if (!ClaimInstance(Instance)) return;
    Self().KeepAcrossScenes();
    Time::SetTargetFrameRate(kFrameRate);
    Start(InitializeRemoteConfig());
}

Routine InitGame::Boot() {
    // Loading starts now, but the scene is activated only once `LoadComplete` is set below.
    Start(LoadSceneAsync(kHomeBuildIndex));
    loadingCanvas->SetActive(true);
    process->SetFill(0);
    tween::FillTo(*process, kFillAtWindowEnd, kWindowSeconds);

    co_await WaitForAppOpenAd();

    // Already set if the configuration came in time; otherwise the ads layer may start from here.
    InitAds = true;
    // The wait can end early, with the first fill still on its way to 0.9; it must not compete
    // with the next one.
    tween::Kill(*process);
    tween::FillTo(*process, 1, kLastFillSeconds).SetEase(Ease::Linear);
    co_await Seconds(kLastFillSeconds);
    LoadComplete = true;
    loadingCanvas->SetActive(false);

    co_await Seconds(kBannerDelay);
    if (PrefData::on_off_ads.Get()) {
        AdsAdapter::Instance->ShowBanner();
    } else {
        AdsAdapter::Instance->HideBanner();
    }
}

Routine InitGame::WaitForAppOpenAd() {
    for (int tick = 0; tick < kWindowSeconds; ++tick) {
        co_await Seconds(1);
        if (!config_loaded) continue;
        // The first tick that sees the configuration only lets the ads layer start; the ad is
        // looked for from the next tick on. If the configuration is there by second 3, the
        // earliest ad comes at second 4.
        if (!InitAds) {
            InitAds = true;
        } else if (WantsAppOpenAdAtBoot() && AdsAdapter::Instance->IsAoaLoaded() && CMPManager::Initialized) {
            AdsAdapter::Instance->ShowAoa();
            co_await NextFrame();
            co_return;
        }
    }
}

Routine InitGame::LoadSceneAsync(int buildIndex) {
    const SceneLoad load = Scenes::LoadAsync(buildIndex);
    load.AllowActivation(false);
    co_await Until([] { return *LoadComplete; });
    load.AllowActivation(true);
}

Routine InitGame::InitializeRemoteConfig() {
    co_await Until([] { return *AnalyticsRemote::initialized; });
    co_await NextFrame();

    RemoteConfigService& remote = Services::Get().remoteConfig;
    Reply<FetchStatus> fetch;
    remote.Fetch(std::chrono::seconds(0), fetch.Receiver());
    co_await fetch.Arrival();
    if (*fetch != FetchStatus::Success) {
        // `config_loaded` stays false, so the boot waits out its window without an app-open ad.
        DebugLogger::LogError("the remote configuration was not fetched");
        co_return;
    }

    Reply<> activation;
    remote.Activate(activation.Receiver());
    co_await activation.Arrival();
    // The values are mirrored before the flag is set, so whoever sees `config_loaded` can read
    // them.
    CheckConfig();
    config_loaded = true;
}

void InitGame::CheckConfig() {
    const RemoteConfigService& remote = Services::Get().remoteConfig;
    // Without this key nothing is mirrored, and the values of an earlier run stay in use.
    if (!remote.Has("on_off_ads")) return;
    MirrorRemoteValues(remote);
    on_off_rate = remote.Flag("on_off_rate");
}

void InitGame::ShowAdBreak(Callback<> action, Callback<> onHidden) {
    Start(RunAdBreak(std::move(action), std::move(onHidden)));
}

Routine InitGame::RunAdBreak(Callback<> action, Callback<> onHidden) {
    // Remembered from before the break, so that `action` cannot change what is restored at the
    // end.
    const bool hadMrec = AdsAdapter::showingMRec;
    adBreak->SetActive(true);
    fillAdBreakImage->SetFill(0);
    const Tween fill = tween::FillTo(*fillAdBreakImage, 1, kAdBreakHalf);
    ResetJoystick(false);

    // Real time keeps the overlay from hanging if game time is stopped.
    co_await RealSeconds(kAdBreakHalf);
    action();

    co_await RealSeconds(kAdBreakHalf);
    onHidden();
    ResetJoystick(true);
    adBreak->SetActive(false);
    fill.Kill();
    if (hadMrec) AdsAdapter::Instance->ShowMrec();
    AdsAdapter::Instance->ShowBanner();
}

void InitGame::ShowLoadingAdsBreak() {
    // Further calls are ignored until `RunResumeOverlay` clears the flag, so two overlays never
    // overlap.
    if (!std::exchange(isLoadingAOA, true)) Start(RunResumeOverlay());
}

Routine InitGame::RunResumeOverlay() {
    const Ref<AdsAdapter> ads = AdsAdapter::Instance;
    ResetJoystick(true);
    ads->HideBanner();
    ads->HideMrec(false);
    loadingAoa->SetActive(true);

    co_await RealSeconds(1);
    if (PrefData::show_open_ads_resume.Get()) {
        ads->ShowAoa();
    } else {
        ads->ShowInterstitial(AdPlacement::inter_resume_app, AdTiming::Immediately);
    }

    co_await RealSeconds(2);
    isLoadingAOA = false;
    loadingAoa->SetActive(false);
    ResetJoystick(true);
    ads->CheckMrecShowAfterResume();

    co_await RealSeconds(0.5f);
    ads->ShowBanner();
}

}  // namespace kv
