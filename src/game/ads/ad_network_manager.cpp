/*
 * Loads, shows and replaces ads of five formats through the ad service, and reports their outcomes
 * and revenue. SetData must run before Init, since loading reads the unit ids it stores. Load
 * fills a slot with one ad and routes its events to the main loop, where handlers update the
 * statuses in AdsAdapter or tell EventAds. OnFrame watches those statuses and schedules a new load
 * after a failure. A rewarded show also has a request object, which the ad's events mark and the
 * DeliverOutcome routine waits on.
 */
#include "game/ads/ad_network_manager.h"

#include <array>

#include "game/ads/ads_adapter.h"
#include "game/foundation/pref_data.h"
#include "game/startup/consent.h"
#include "game/startup/service_replies.h"
#include "game/startup/tracking_event.h"
#include "services/consent_service.h"
#include "services/services.h"

namespace kv {
namespace {

// Stops the doubling at 1 << 6, a wait of 64.
constexpr int kMostBackOffDoublings = 6;
// Seconds before the outcome of a rewarded request is first looked at.
constexpr float kOutcomeDelay = 0.2f;
/// How long after a rewarded ad has closed its network may still report the reward.
constexpr float kLateRewardSeconds = 1;

AdService& Network() { return Services::Get().ads; }

const char* RevenueNameOf(AdFormat format) {
    // Indexed by the value of the format, so the order must follow the enum. A format past the end
    // makes at() throw.
    constexpr std::array kNames = {"Open Ads", "Banner Ads", "MRec Ads", "Interstitial Ads", "Rewarded Video Ads"};
    return kNames.at(size_t(format));
}

}  // namespace

// The listener goes first, because the ad's events are bound to it: what the old ad still reports
// must not touch the slot's next ad.
void V1_AdNetworkManager::Slot::Drop() {
    listening.reset();
    ad.reset();
    loaded = false;
}

void V1_AdNetworkManager::SetData() {
    _appOpenAd.unitId = PrefData::open_ad_id.Get();
    _bannerView.unitId = PrefData::banner_ad_id.Get();
    _bannerViewMRec.unitId = PrefData::mrec_ad_id.Get();
    _interstitialAd.unitId = PrefData::inter_ad_id.Get();
    _rewardedAd.unitId = PrefData::reward_ad_id.Get();
    _bannerSizeOption = PrefData::banner_size_option.Get();
}

// Privacy is sent before the network starts and again whenever the player closes the privacy
// options. No ad is requested until initialization reports back, and OnFrame does nothing before
// then either.
void V1_AdNetworkManager::Init() {
    SendPrivacy();
    ConsentPrompt::onPrivacyOptionsClosed.Listen(*this, &V1_AdNetworkManager::SendPrivacy);
    Network().Initialize(OnMainLoop(*this, [this] {
        initializeDone = true;
        FLoadAds();
    }));
}

void V1_AdNetworkManager::SendPrivacy() {
    Network().SetPrivacy({.consentGiven = Services::Get().consent.IsGranted(), .doNotSell = true});
}

void V1_AdNetworkManager::FLoadAds() {
    LoadAppOpenAd();
    CreateBannerView();
    CreateBannerMRecView();
    LoadInterstitialAd();
    LoadRewardedAd();
}

// Replaces whatever the slot held, even an ad that is still loading. The handlers keep a reference
// to the slot, so it must outlive its listener; the slots are members of this manager.
void V1_AdNetworkManager::Load(Slot& slot, AdFormat format, const AdListener& listener) {
    slot.Drop();
    // A new object for each load ties the events to this ad alone.
    slot.listening = std::make_unique<Tracked>();
    // Passes on any number of arguments and allows handlers that were left empty, as the banner
    // leaves them all.
    const auto relay = [&slot](auto handler) {
        return OnMainLoop(*slot.listening, [handler](auto... arguments) {
            if (handler) handler(arguments...);
        });
    };
    const auto onLoaded = [&slot, then = listener.onLoaded] {
        // Set before the caller's handler runs, so that handler already finds the slot loaded.
        slot.loaded = true;
        if (then) then();
    };
    // An ad that failed to show is spent.
    const auto onShowFailed = [&slot, then = listener.onShowFailed] {
        slot.loaded = false;
        if (then) then();
    };
    const auto onClicked = [then = listener.onClicked] {
        // Set for a click on any format, ahead of that format's own handler.
        AdsAdapter::backAppNotAdsResume = true;
        if (then) then();
    };

    // Option 1 is adaptive; every other value means the standard size.
    const BannerSize size = _bannerSizeOption == 1 ? BannerSize::Adaptive : BannerSize::Standard;
    slot.ad = Network().Load(
        {.format = format, .unitId = slot.unitId, .bannerSize = size},
        {.onLoaded = OnMainLoop(*slot.listening, onLoaded),
         .onLoadFailed = relay(listener.onLoadFailed),
         .onOpened = relay(listener.onOpened),
         .onClicked = OnMainLoop(*slot.listening, onClicked),
         .onClosed = relay(listener.onClosed),
         .onShowFailed = OnMainLoop(*slot.listening, onShowFailed),
         // Money earned counts even when the ad is gone by the time it is reported.
         .onPaid = OnMainLoop(*this, [format](const AdPayment& payment) { LogRevenueAdNetwork(payment, format); })});
}

// The status goes from loading to loaded or load_failed, and from showing to show_fail if the show
// fails. Closing the ad starts the next load at once, which puts the status back to loading.
void V1_AdNetworkManager::LoadAppOpenAd() {
    AdsAdapter::aoaStatus = ads_status::loading;
    Load(_appOpenAd, AdFormat::AppOpen,
         {.onLoaded =
              [this] {
                  _appOpenRetryAttempt = 0;
                  AdsAdapter::aoaStatus = ads_status::loaded;
              },
          .onLoadFailed = [](const std::string&) { AdsAdapter::aoaStatus = ads_status::load_failed; },
          .onOpened = [] { EventAds::OnShowSuccessAppopen(); },
          .onClosed = [this] { LoadAppOpenAd(); },
          .onShowFailed = [] { AdsAdapter::aoaStatus = ads_status::show_fail; }});
}

void V1_AdNetworkManager::ShowAppOpenAd() {
    if (!_appOpenAd.CanShow()) return;
    AdsAdapter::aoaStatus = ads_status::showing;
    _appOpenAd.ad->Show();
}

void V1_AdNetworkManager::CreateBannerView() { Load(_bannerView, AdFormat::Banner, {}); }

void V1_AdNetworkManager::ShowBanner() {
    // The banner may not exist yet, as when it is asked for before initialization is done, so it
    // is created on demand.
    if (!_bannerView.ad) CreateBannerView();
    _bannerView.ad->Show();
}

void V1_AdNetworkManager::CreateBannerMRecView() {
    Load(_bannerViewMRec, AdFormat::MediumRectangle,
         {.onLoadFailed = [](const std::string&) { EventAds::OnShowFailMrec(); },
          .onOpened = [] { EventAds::OnShowSuccessMrec(); }});
}

void V1_AdNetworkManager::ShowMRec() {
    if (_bannerViewMRec.ad) {
        mrecShowing = true;
    } else {
        CreateBannerMRecView();
    }
    _bannerViewMRec.ad->Show();
}

void V1_AdNetworkManager::HideMRec() {
    // Without an ad there is nothing to hide, and no event is sent.
    if (!_bannerViewMRec.ad) return;
    _bannerViewMRec.ad->Hide();
    mrecShowing = false;
    EventAds::OnHideMrec();
}

// The outcome of the load goes to EventAds and leaves interStatus untouched here; opening, closing
// and a failed show set it directly. A closed ad is spent, so its replacement is requested
// immediately.
void V1_AdNetworkManager::LoadInterstitialAd() {
    AdsAdapter::interStatus = ads_status::loading;
    const auto onLoaded = [this] {
        _interstitialRetryAttempt = 0;
        EventAds::OnLoadSuccessInter();
    };
    const auto onClosed = [this] {
        AdsAdapter::interStatus = ads_status::hide;
        LoadInterstitialAd();
    };
    Load(_interstitialAd, AdFormat::Interstitial,
         {.onLoaded = onLoaded,
          .onLoadFailed = [](const std::string& error) { EventAds::OnLoadFailInter(error); },
          .onOpened = [] { AdsAdapter::interStatus = ads_status::showing; },
          .onClicked = [] { EventAds::OnClickInter(); },
          .onClosed = onClosed,
          .onShowFailed = [] { AdsAdapter::interStatus = ads_status::show_fail; }});
}

void V1_AdNetworkManager::ShowInterstitialAd(AdPlacement placement, Callback<> onInterComplete,
                                             Callback<> onInterFail) {
    // Only one of the two callbacks is handed on: the failure one when no ad is ready, otherwise
    // the completion one, before the ad is shown.
    if (!_interstitialAd.CanShow()) return EventAds::OnShowFailInter(placement, onInterFail);
    EventAds::OnShowSuccessInter(placement, onInterComplete);
    _interstitialAd.ad->Show();
}

void V1_AdNetworkManager::LoadRewardedAd() {
    AdsAdapter::rewardStatus = ads_status::loading;
    const auto onLoaded = [this] {
        _rewardRetryAttempt = 0;
        EventAds::OnLoadSuccessReward();
    };
    // The timer keeps its own copy of the request, because another show may replace
    // m_showingRequest in the meantime. If the ad closes at 10.0 s and the reward is reported at
    // 10.6 s, the timer finds the status already set at 11.0 s and changes nothing.
    const auto onClosed = [this] {
        // Silence means no reward only once a late report has had its moment.
        AfterReal(kLateRewardSeconds, [request = m_showingRequest] { EndWithoutReward(request.get()); });
        AdsAdapter::rewardStatus = ads_status::hide;
        LoadRewardedAd();
    };
    const auto onShowFailed = [this] {
        EndWithoutReward(m_showingRequest.get());
        AdsAdapter::rewardStatus = ads_status::show_fail;
        if (m_showingRequest) EventAds::OnShowFailReward(m_showingRequest->placement);
    };
    Load(_rewardedAd, AdFormat::Rewarded,
         {.onLoaded = onLoaded,
          .onLoadFailed = [](const std::string&) { EventAds::OnLoadFailReward(); },
          .onOpened = [] { AdsAdapter::rewardStatus = ads_status::showing; },
          .onClicked = [] { EventAds::OnClickReward(); },
          .onClosed = onClosed,
          .onShowFailed = onShowFailed});
}

// The outcome travels through the request's status. The routine starts first and waits, then
// either the missing ad marks the request as failed here or the ad's events mark it later.
void V1_AdNetworkManager::ShowRewardedAd(AdPlacement placement, Callback<> onRwComplete, Callback<> onRwFail) {
    const auto request = std::make_shared<RewardRequest>(RewardRequest{placement, onRwComplete, onRwFail});
    Start(DeliverOutcome(request));
    if (!_rewardedAd.CanShow()) {
        request->status = StatusAds::NotiShowFail;
        return;
    }
    // Lets the handlers for closing and for a failed show, which were bound when the ad was
    // loaded, find the request they belong to.
    m_showingRequest = request;
    EventAds::OnShowSuccessReward(placement);
    // Bound to the manager and not to the slot: closing the ad reloads the slot and drops its
    // listener, and a reward reported after that must still count.
    _rewardedAd.ad->Show(OnMainLoop(*this, [request] { request->status = StatusAds::ShowSuccess; }));
}

void V1_AdNetworkManager::EndWithoutReward(RewardRequest* request) {
    // Only an undecided request is changed, so a reward that was already reported stands. A null
    // request is ignored.
    if (request && request->status == StatusAds::None) request->status = StatusAds::NoReward;
}

// Takes the pointer by value, so the routine keeps the request alive while it waits, even after a
// newer show has replaced it in the manager.
Routine V1_AdNetworkManager::DeliverOutcome(std::shared_ptr<RewardRequest> request) {
    // Callers get their callback after this delay at the earliest, even when no ad was ready.
    co_await Seconds(kOutcomeDelay);
    co_await Until([&request] { return request->status != StatusAds::None; });
    // A request that ended as NoReward matches neither line, so neither callback is called for it.
    if (request->status == StatusAds::ShowSuccess) EventAds::OnCompleteReward(request->placement, request->onComplete);
    if (request->status == StatusAds::NotiShowFail) EventAds::OnNotiFailReward(request->onFail);
}

void V1_AdNetworkManager::OnFrame() {
    if (!initializeDone) return;
    // Both failures lead to a new load, since an ad that failed to show cannot be shown again.
    const auto failed = [](ads_status status) {
        return status == ads_status::load_failed || status == ads_status::show_fail;
    };
    if (failed(AdsAdapter::interStatus)) {
        LoadAfterBackOff(AdsAdapter::interStatus, _interstitialRetryAttempt, &V1_AdNetworkManager::LoadInterstitialAd);
    }
    if (failed(AdsAdapter::rewardStatus)) {
        LoadAfterBackOff(AdsAdapter::rewardStatus, _rewardRetryAttempt, &V1_AdNetworkManager::LoadRewardedAd);
    }
    // An app-open ad that failed to load is not tried again, but one that failed to show was spent and is replaced.
    if (AdsAdapter::aoaStatus == ads_status::show_fail) {
        LoadAfterBackOff(AdsAdapter::aoaStatus, _appOpenRetryAttempt, &V1_AdNetworkManager::LoadAppOpenAd);
    }
}

void V1_AdNetworkManager::LoadAfterBackOff(ads_status& status, int& attempts, void (V1_AdNetworkManager::*load)()) {
    // Leaves the failed state at once; otherwise OnFrame would schedule another load in each frame
    // of the wait.
    status = ads_status::loading;
    // The count goes up before it is used, so the waits are 2, 4, 8, 16, 32 and then 64 each time.
    // A successful load sets it back to 0.
    After(float(1 << std::min(++attempts, kMostBackOffDoublings)), [this, load] { (this->*load)(); });
}

void V1_AdNetworkManager::LogRevenueAdNetwork(const AdPayment& payment, AdFormat format) {
    // A payment without a source or an amount, or with a negative amount, is not logged; one of
    // exactly 0 is.
    if (!payment.source || !payment.micros || *payment.micros < 0) return;
    // Amounts come in millionths: 2500 micros are 0.0025.
    const double revenue = float(*payment.micros) * 1e-6f;
    const std::string network = Network().NetworkName();

    // The same record goes to analytics and along with the attribution revenue, so both carry the
    // same figures.
    const AnalyticsParameters record = {{"ad_platform", network},
                                        {"ad_source", payment.source->name},
                                        {"ad_unit_name", payment.source->id},
                                        {"ad_format", RevenueNameOf(format)},
                                        {"value", revenue},
                                        {"currency", payment.currency}};
    TrackingEvent::LogAnalytics("ad_impression", record);
    TrackingEvent::LogAttributionRevenue({.monetizationNetwork = payment.source->name,
                                          .mediationNetwork = network,
                                          .currency = "USD",
                                          .revenue = revenue},
                                         record);
}

}  // namespace kv
