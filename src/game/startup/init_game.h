#pragma once

#include "engine/core/component.h"

namespace kv {

namespace ui {
class Fillable;
}

/// The boot object: it counts the start, fetches the remote configuration, and loads the home scene behind the
/// loading screen. It also owns the two overlays that announce an ad.
class InitGame : public Component {
public:
    static constexpr int kHomeBuildIndex = 1;

    static inline Ref<InitGame> Instance;
    /// The boot has finished.
    static inline PerRun<bool> LoadComplete;
    /// The ads layer may start.
    static inline PerRun<bool> InitAds;
    /// This run's fetch has succeeded.
    static inline PerRun<bool> config_loaded;
    /// This run's fetch has switched the rate-us prompt on. An earlier run's does not count.
    static inline PerRun<bool> on_off_rate;

    Ref<Object> loadingCanvas;
    Ref<ui::Fillable> process;
    Ref<Object> adBreak;
    Ref<ui::Fillable> fillAdBreakImage;
    Ref<Object> loadingAoa;

    void OnCreate() override;
    void OnStart() override { Start(Boot()); }

    /// Shows the ad-break overlay for a second: `action` runs halfway, `onHidden` at the end.
    void ShowAdBreak(Callback<> action, Callback<> onHidden);
    bool AdsBreakActive() const { return adBreak->IsActiveSelf(); }
    /// Shows the resume overlay for three seconds, with an ad after the first.
    void ShowLoadingAdsBreak();

private:
    Routine Boot();
    Routine WaitForAppOpenAd();
    Routine LoadSceneAsync(int buildIndex);
    Routine InitializeRemoteConfig();
    static void CheckConfig();
    Routine RunAdBreak(Callback<> action, Callback<> onHidden);
    Routine RunResumeOverlay();

    bool isLoadingAOA = false;
};

}  // namespace kv
