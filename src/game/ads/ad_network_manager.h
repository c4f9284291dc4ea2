#pragma once

#include <memory>

#include "engine/core/component.h"
#include "game/ads/event_ads.h"
#include "services/ad_service.h"

namespace kv {

/// Keeps one ad of each format loaded, shows what `AdsAdapter` asks for and reports back through `EventAds`.
/// It makes no decisions of policy.
class V1_AdNetworkManager : public Component {
public:
    void OnFrame() override;

    /// Takes the ad units and the banner size from their stored keys.
    void SetData();
    /// Passes on the player's consent, starts the network and loads every format.
    void Init();

    /// One is held, loaded and not spent by a failed show.
    bool IsAdsOpenAvailable() const { return _appOpenAd.loaded; }
    void ShowAppOpenAd();

    void ShowBanner();
    /// Destroys it; the next show loads another.
    void HideBanner() { _bannerView.Drop(); }
    void ShowMRec();
    void HideMRec();
    void DestroyMRec() { _bannerViewMRec.Drop(); }
    bool IsMrecShowing() const { return mrecShowing; }

    void ShowInterstitialAd(AdPlacement placement, Callback<> onInterComplete, Callback<> onInterFail);
    /// Destroys the interstitial that is held.
    void CheckDestroyAds() { _interstitialAd.Drop(); }
    void ShowRewardedAd(AdPlacement placement, Callback<> onRwComplete, Callback<> onRwFail);

private:
    /// The place of one format's ad. Late events of an ad that it no longer holds are ignored.
    struct Slot {
        std::string unitId;
        std::unique_ptr<Ad> ad;
        std::unique_ptr<Tracked> listening;  ///< owns the callbacks of `ad`
        bool loaded = false;                 ///< and not spent by a failed show

        bool CanShow() const { return loaded && ad->CanShow(); }
        void Drop();
    };

    enum class StatusAds { None, NotiShowFail, ShowSuccess, NoReward };
    struct RewardRequest {
        AdPlacement placement;
        Callback<> onComplete;
        Callback<> onFail;
        StatusAds status = StatusAds::None;
    };

    /// Replaces the slot's ad. The listener's functions run on the main loop.
    void Load(Slot& slot, AdFormat format, const AdListener& listener);
    void SendPrivacy();
    void FLoadAds();
    void LoadAppOpenAd();
    void CreateBannerView();
    void CreateBannerMRecView();
    void LoadInterstitialAd();
    void LoadRewardedAd();
    /// Counts one more failure in a row and loads again after 2, 4, 8 ... up to 64 seconds.
    void LoadAfterBackOff(ads_status& status, int& attempts, void (V1_AdNetworkManager::*load)());
    static void EndWithoutReward(RewardRequest* request);
    Routine DeliverOutcome(std::shared_ptr<RewardRequest> request);
    static void LogRevenueAdNetwork(const AdPayment& payment, AdFormat format);

    Slot _appOpenAd, _bannerView, _bannerViewMRec, _interstitialAd, _rewardedAd;
    int _bannerSizeOption = 1;
    int _interstitialRetryAttempt = 0;
    int _rewardRetryAttempt = 0;
    int _appOpenRetryAttempt = 0;                     ///< failed shows in a row
    std::shared_ptr<RewardRequest> m_showingRequest;  ///< the one whose ad was last put on the screen
    bool initializeDone = false;
    bool mrecShowing = false;
};

}  // namespace kv
