#pragma once

#include "engine/core/component.h"
#include "game/ads/event_ads.h"

namespace kv {

class V1_AdNetworkManager;
enum class AppState;

/// Whether an interstitial respects the pause after the previous one.
enum class AdTiming { Capped, Immediately };

/// The one door between the game and its ads. It applies the remote switches, the grace time and the capping, and
/// has three rules of its own: the idle break, the second interstitial, and the ad on returning to the app.
///
///     AdsAdapter::Instance->ShowRewardedVideo(AdPlacement::rw_shield, {*this, &CourseHud::GiveShield});
///
/// A request may be refused in silence, so nothing may wait for one of its callbacks.
class AdsAdapter : public Component {
public:
    using where = AdPlacement;

    static inline Ref<AdsAdapter> Instance;
    static inline PerRun<ads_status> aoaStatus, interStatus, rewardStatus;
    /// An ad was clicked, so the next return to the app is from the advertiser and gets no ad.
    static inline PerRun<bool> backAppNotAdsResume;
    /// The medium rectangle has opened full-screen content and has not been hidden since.
    static inline PerRun<bool> showingMRec;

    Ref<V1_AdNetworkManager> v1AdNetworkManager;
    /// Whether checkpoint skin pads carry the ad mark.
    bool onOffIconAdsCheckpointSkin = false;

    void OnCreate() override;
    void OnStart() override { Start(StartNetwork()); }
    void OnFrame() override;

    /// `onRwComplete` grants the reward. When no ad is ready the player is told to try again.
    void ShowRewardedVideo(AdPlacement placement, Callback<> onRwComplete);
    /// The same, with `onRwFail` in place of that notice. An ad that is closed early or breaks calls neither.
    void ShowRewardedVideo(AdPlacement placement, Callback<> onRwComplete, Callback<> onRwFail);
    /// `onInterComplete` runs as the ad starts to show.
    void ShowInterstitial(AdPlacement placement, AdTiming timing = AdTiming::Capped, Callback<> onInterComplete = {},
                          Callback<> onInterFail = {});
    /// The same behind the ad-break overlay, for interrupting play. Refused while that overlay shows.
    void ShowInterstitialAdsBreak(AdPlacement placement, AdTiming timing = AdTiming::Capped,
                                  Callback<> onInterComplete = {}, Callback<> onInterFail = {});
    /// Whether interstitials are allowed at all just now.
    bool PassConditionInter() const;

    void ShowBanner();
    void HideBanner();
    void ShowMrec();
    /// `isHide`: the popup that showed it is closing, so the banner comes back.
    void HideMrec(bool isHide);
    void OffAllAds();

    /// The app-open ad.
    void ShowAoa();
    bool IsAoaLoaded() const;
    /// Brings the medium rectangle back if it was showing when the app returned.
    void CheckMrecShowAfterResume();

private:
    static constexpr double kLongAgo = -100;

    void SetData();
    Routine StartNetwork();
    void ListenToBanners();
    void ListenToInterstitials();
    void ListenToRewarded();
    void OnAppStateChanged(AppState state);

    void ReportEngagement();
    void BreakWhenIdle();
    void ShowSecondInterstitialWhenDue();
    void ResumeWhenDue();
    void ShowAdsResume();

    /// Takes a request through the gate and the capping, reporting how far it gets.
    bool AdmitInterstitial(AdPlacement placement, AdTiming timing);
    void PresentInterstitial(AdPlacement placement, Callback<> onInterComplete, Callback<> onInterFail);
    void ArmSecondInterstitial();

    // Copies of the remote values, in seconds. They are fixed once the network has started.
    bool _onOffAds = false, _bannerOnOff = false, _mrecBannerOnOff = false, _interAdOnOff = false;
    bool _resumeAds = false, _inter2OnOff = false;
    double _noInterDuration = 0, _interCappingTime = 0, _afkInterCappingTime = 0;
    double _userHighlyEngagementTime = 0, _userHighlyEngagementInterAdBreakCapping = 0, _waitInter2Time = 0;

    // Moments of game time
    double _lastTimeShowAoa = kLongAgo, _lastTimeShowInter = kLongAgo, _lastTimeShowRw = kLongAgo;
    double _lastTimeShowInter2 = 0;

    // Seconds counted towards the end of the grace time, the idle break and the resume ad
    double _lastTimeNoInter = 0, _lastTimeAfk = 0, _timeClickedAd = 0;

    bool resumeApp = false;
    bool _canShowInter2 = false;
    bool mrecShowing = false;  ///< when the app returned
    int _index5min = 1;
};

}  // namespace kv
