/*
 * Decides whether a requested ad may show, hands admitted requests to V1_AdNetworkManager and
 * turns the EventAds it raises into statuses and reports. Startup claims the instance, copies the
 * remote values, then waits for consent, configuration and a connection before the network starts.
 * An interstitial request passes a gate, a loaded check and a capping check before it is
 * presented, either directly or from the ad-break overlay. The frame update drives the timed
 * rules: engagement reports, the grace time, the idle break, the second interstitial and the
 * resume ad. The capping moments are shared, so one kind of ad can delay another.
 */
#include "game/ads/ads_adapter.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "game/ads/ad_network_manager.h"
#include "game/foundation/consts.h"
#include "game/foundation/data_controller.h"
#include "game/startup/consent.h"
#include "game/startup/game_manager.h"
#include "game/startup/init_game.h"
#include "game/startup/rate_prompt.h"
#include "game/startup/service_replies.h"
#include "game/startup/tracking_event.h"
#include "services/device_service.h"
#include "services/services.h"

namespace kv {
namespace {

constexpr int kEngagementMinutes = 5;
constexpr double kRewardedRequestGap = 1;
/// Long enough for the click on an ad to be reported before the return from it is judged.
constexpr double kResumeDelay = 0.2;

AnalyticsParameter Game() { return {Consts::game, GameManager::MiniGameIndex()}; }
AnalyticsParameter At(AdPlacement placement) { return {Consts::placement, NameOf(placement)}; }

/// An analytics event and its attribution twin with the same parameters.
void Report(const char* analyticsName, const char* attributionName, const AnalyticsParameters& parameters) {
    TrackingEvent::LogAnalytics(analyticsName, parameters);
    TrackingEvent::LogAttribution(attributionName, parameters);
}

bool IsShowing(ads_status status) { return status == ads_status::showing; }
double Since(double moment) { return Time::Now() - moment; }

}  // namespace

// A duplicate that fails to claim the instance returns before it reads settings or listens to
// anything.
void AdsAdapter::OnCreate() {
    if (!ClaimInstance(Instance)) return;
    SetData();
    if (!Services::Get().device.App().developmentBuild) Log::SetEnabled(false);

    // Not left until the network starts: a rewarded request made while offline needs its answer too.
    EventAds::OnNotiFailReward.Listen(*this, [](const Callback<>& onFail) {
        onFail();
        TrackingEvent::LogAnalytics("ads_rewarded_call_show_but_not_available", {Game()});
    });
}

// Runs at creation and again just before the network starts. Minutes and milliseconds become
// seconds here: an engagement time of 10 is kept as 600, and a `delay_call` of 3000 as 3.
void AdsAdapter::SetData() {
    _onOffAds = PrefData::on_off_ads.Get();
    _bannerOnOff = PrefData::banner_ad_on_off.Get();
    _interAdOnOff = PrefData::inter_ad_on_off.Get();
    _resumeAds = PrefData::resume_ads.Get();
    _mrecBannerOnOff = PrefData::mrec_ad_on_off.Get();
    // The first open and later opens have separate grace times; a count of 2 already selects the
    // second value.
    _noInterDuration = PrefData::count_open_app.Get() > 1 ? PrefData::no_inter_duration_2nd_open.Get()
                                                          : PrefData::no_inter_duration_1st_open.Get();
    _interCappingTime = PrefData::inter_capping_time.Get();
    _afkInterCappingTime = PrefData::afk_inter_capping_time.Get();
    _inter2OnOff = PrefData::user_highly_engagement_on_off.Get();
    _userHighlyEngagementTime = PrefData::user_highly_engagement_time.Get() * 60.0;
    // Starting from the engagement threshold, not from zero, makes the first second interstitial
    // wait for its capping too: with 600 and a capping of 120, an attempt to arm it at 700 is
    // refused and one at 730 passes.
    _lastTimeShowInter2 = _userHighlyEngagementTime;
    _userHighlyEngagementInterAdBreakCapping = PrefData::user_highly_engagement_inter_adbreak_capping.Get();
    _waitInter2Time = PrefData::delay_call.Get() / 1000.0;
    onOffIconAdsCheckpointSkin = PrefData::on_off_iconads_checkpoint_skin.Get();
    v1AdNetworkManager->SetData();
}

// The order matters: the settings are refreshed after the configuration wait, and every listener
// is in place before `Init` begins loading, so that no early load result is missed.
Routine AdsAdapter::StartNetwork() {
    co_await Until([] { return *CMPManager::Initialized && *InitGame::InitAds; });
    SetData();  // this run's fetch may have arrived
    while (!Services::Get().device.IsInternetReachable()) co_await Seconds(1);

    ListenToBanners();
    ListenToInterstitials();
    ListenToRewarded();
    EventAds::OnShowSuccessAppopen.Listen(*this, [] { TrackingEvent::LogAnalytics("ads_aoa_show_success"); });
    v1AdNetworkManager->Init();
    Services::Get().ads.WatchAppState(OnMainLoop(*this, [this](AppState state) { OnAppStateChanged(state); }));
}

void AdsAdapter::ListenToBanners() {
    // The banner gives way to the medium rectangle, and a failed rectangle brings the banner back
    // through `ShowBanner`, which applies its own switches again.
    EventAds::OnShowSuccessMrec.Listen(*this, [this] {
        showingMRec = true;
        HideBanner();
        TrackingEvent::LogAnalytics("ads_mrec_show_success", {Game()});
    });
    EventAds::OnShowFailMrec.Listen(*this, &AdsAdapter::ShowBanner);
    EventAds::OnHideMrec.Listen(*this, [] { showingMRec = false; });
}

void AdsAdapter::ListenToInterstitials() {
    EventAds::OnLoadSuccessInter.Listen(*this, [] {
        interStatus = ads_status::loaded;
        TrackingEvent::LogAnalytics("ads_inters_load_success");
    });
    EventAds::OnLoadFailInter.Listen(*this, [](const std::string& error) {
        interStatus = ads_status::load_failed;
        Report("ads_inters_load_fail", "af_inters_load_fail", {Game(), {Consts::errormsg, error}});
    });
    EventAds::OnShowSuccessInter.Listen(*this, [](AdPlacement placement, const Callback<>& onShow) {
        // The requester's callback runs before the status changes, so code inside it does not yet
        // see `showing` set by this listener.
        onShow();
        interStatus = ads_status::showing;
        const int game = GameManager::MiniGameIndex();
        TrackingEvent::LogAnalytics("ads_inters_displayed", {At(placement)});
        // A negative game index means no mini-game is active and is reported as home; index 3
        // gives `ads_inters_displayed_game_3`.
        TrackingEvent::LogAnalytics(
            game < 0 ? "ads_inters_displayed_home" : Format("ads_inters_displayed_game_{}", game), {At(placement)});
        TrackingEvent::LogAttribution("af_inters_displayed", {At(placement), Game()});
    });
    EventAds::OnShowFailInter.Listen(*this, [](AdPlacement, const Callback<>& onFail) {
        onFail();
        interStatus = ads_status::show_fail;
        Report("ads_inters_show_fail", "af_inters_show_fail", {Game()});
    });
    EventAds::OnClickInter.Listen(*this, [] { Report("ads_inters_click", "af_inters_click", {Game()}); });
}

void AdsAdapter::ListenToRewarded() {
    EventAds::OnLoadSuccessReward.Listen(*this, [] {
        rewardStatus = ads_status::loaded;
        Report("ads_rewarded_load_success", "af_rewarded_available", {});
    });
    EventAds::OnLoadFailReward.Listen(*this, [] {
        rewardStatus = ads_status::load_failed;
        Report("ads_rewarded_load_fail", "af_rewarded_load_fail", {Game()});
    });
    EventAds::OnShowSuccessReward.Listen(*this, [](AdPlacement placement) {
        Report("ads_rewarded_displayed", "af_rewarded_displayed", {At(placement), Game()});
    });
    EventAds::OnShowFailReward.Listen(*this, [](AdPlacement placement) {
        Consts::NotiAdsFail();
        Report("ads_rewarded_show_fail", "af_rewarded_show_fail", {At(placement), Game()});
    });
    EventAds::OnClickReward.Listen(*this, [] { Report("ads_rewarded_click", "af_rewarded_click", {Game()}); });
    EventAds::OnCompleteReward.Listen(*this, [](AdPlacement placement, const Callback<>& onComplete) {
        // The reward is granted before the event is reported.
        onComplete();
        Report("ads_rewarded_completed", "af_rewarded_completed", {At(placement), Game()});
    });
}

// Only marks the return; the ad itself is decided later in `ResumeWhenDue`. Coming to the
// foreground from one of our own full-screen ads does not count as a return.
void AdsAdapter::OnAppStateChanged(AppState state) {
    const bool returningFromAd = IsShowing(interStatus) || IsShowing(rewardStatus) || IsShowing(aoaStatus);
    if (state == AppState::Foreground && !returningFromAd && CMPManager::Initialized) resumeApp = true;
}

void AdsAdapter::OnFrame() {
    ReportEngagement();
    // Engagement is reported even with ads switched off, while every timer below this line stands
    // still.
    if (!_onOffAds) return;
    if (_lastTimeNoInter < _noInterDuration) _lastTimeNoInter += Time::Delta();
    BreakWhenIdle();
    ShowSecondInterstitialWhenDue();
    ResumeWhenDue();
}

// Sends one event per step of five minutes: past 300 seconds it logs 5m, past 600 seconds 10m. At
// most one goes out per frame, so a long gap is caught up over the following frames.
void AdsAdapter::ReportEngagement() {
    const int minutes = _index5min * kEngagementMinutes;
    if (Time::Now() <= minutes * 60) return;
    TrackingEvent::LogAnalytics(Format("user_engage_duration_{0}m", minutes));
    ++_index5min;
}

// A touch restarts the idle count. Time outside a mini-game neither adds to the count nor clears
// it.
void AdsAdapter::BreakWhenIdle() {
    if (input::IsTouching()) {
        _lastTimeAfk = 0;
    } else if (GameManager::MiniGameIndex() >= 0 && (_lastTimeAfk += Time::Delta()) >= _afkInterCappingTime) {
        // Cleared before the request, so a refused break waits a full idle period before it is
        // tried again.
        _lastTimeAfk = 0;
        ShowInterstitialAdsBreak(AdPlacement::inter_afk, AdTiming::Immediately);
    }
}

void AdsAdapter::ShowSecondInterstitialWhenDue() {
    if (!_canShowInter2 || Since(_lastTimeShowInter2) <= _waitInter2Time) return;
    // Disarmed before the request, so a refusal is not retried. The timing has to be
    // `Immediately`, because arming also restarted the ordinary capping and a capped request could
    // be refused for that reason.
    _canShowInter2 = false;
    ShowInterstitial(AdPlacement::inter_ad_break, AdTiming::Immediately);
}

// Counts frame time up to the delay, then handles the return once and resets the count for the
// next one.
void AdsAdapter::ResumeWhenDue() {
    if (!resumeApp) return;
    if (_timeClickedAd < kResumeDelay) {
        _timeClickedAd += Time::Delta();
        return;
    }
    resumeApp = false;
    _timeClickedAd = 0;
    // The click flag is read last and cleared as it is read, so one click suppresses one resume
    // ad. It is left untouched when loading is incomplete or resume ads are off.
    if (InitGame::LoadComplete && _resumeAds && !std::exchange(*backAppNotAdsResume, false)) ShowAdsResume();
}

void AdsAdapter::ShowAdsResume() {
    // The old value is kept, so a second return before `CheckMrecShowAfterResume` does not forget
    // a rectangle that is already hidden.
    mrecShowing = mrecShowing || v1AdNetworkManager->IsMrecShowing();
    InitGame::Instance->ShowLoadingAdsBreak();
}

void AdsAdapter::CheckMrecShowAfterResume() {
    if (std::exchange(mrecShowing, false)) ShowMrec();
}

void AdsAdapter::ShowRewardedVideo(AdPlacement placement, Callback<> onRwComplete) {
    ShowRewardedVideo(placement, std::move(onRwComplete), {*this, Consts::NotiAdsFail});
}

// With ads off the player gets a notice and neither callback runs. A repeat less than a second
// after the last accepted request, such as a double tap, is dropped without a notice.
void AdsAdapter::ShowRewardedVideo(AdPlacement placement, Callback<> onRwComplete, Callback<> onRwFail) {
    if (!_onOffAds) return Consts::NotiNoAds();
    if (Since(_lastTimeShowRw) < kRewardedRequestGap) return;

    Report("ads_rewarded_call_show", "af_rewarded_call_show", {At(placement), Game()});
    // An accepted rewarded request also restarts the interstitial capping, whether or not an ad
    // then appears.
    _lastTimeShowInter = _lastTimeShowRw = Time::Now();
    v1AdNetworkManager->ShowRewardedAd(placement, std::move(onRwComplete), std::move(onRwFail));
}

// While the rating switch is on, interstitials stay blocked until the rating prompt has been
// shown, and again whenever its popup is open. The grace time must also have been counted out by
// `OnFrame`.
bool AdsAdapter::PassConditionInter() const {
    // A player who is yet to be asked for a rating is kept in a good mood.
    const bool ratingComesFirst =
        InitGame::on_off_rate && (!DataController::UserRateShowed.Get() || RERozu::PopupShowing);
    return !ratingComesFirst && _onOffAds && _interAdOnOff && _lastTimeNoInter >= _noInterDuration;
}

// Each report marks a stage that was reached, so moving a check changes what the figures mean.
// Requests stopped by the gate are not reported at all.
bool AdsAdapter::AdmitInterstitial(AdPlacement placement, AdTiming timing) {
    if (!PassConditionInter()) return false;
    TrackingEvent::LogAnalytics("ads_inters_call_show", {Game()});
    TrackingEvent::LogAttribution("af_inters_call_show", {Game(), At(placement)});

    if (*interStatus != ads_status::loaded) return false;
    TrackingEvent::LogAttribution("af_inters_available", {Game()});

    // The last moment starts at -100, so with a capping of 120 and no earlier ad request, a capped
    // request first passes after 20 seconds of game time. `Immediately` skips this check.
    if (timing == AdTiming::Capped && Since(_lastTimeShowInter) <= _interCappingTime) return false;
    Report("ads_inters_passed_capping_time", "af_inters_passed_capping_time", {Game()});
    return true;
}

void AdsAdapter::PresentInterstitial(AdPlacement placement, Callback<> onInterComplete, Callback<> onInterFail) {
    // The capping restarts here and not at admission, so behind the overlay it counts from the
    // moment the overlay runs its callback.
    _lastTimeShowInter = Time::Now();
    EventAds::OnResetTimeInter();
    v1AdNetworkManager->ShowInterstitialAd(placement, std::move(onInterComplete), std::move(onInterFail));
}

void AdsAdapter::ShowInterstitial(AdPlacement placement, AdTiming timing, Callback<> onInterComplete,
                                  Callback<> onInterFail) {
    // On refusal neither callback runs.
    if (AdmitInterstitial(placement, timing)) PresentInterstitial(placement, onInterComplete, onInterFail);
}

void AdsAdapter::ShowInterstitialAdsBreak(AdPlacement placement, AdTiming timing, Callback<> onInterComplete,
                                          Callback<> onInterFail) {
    // With a remote period of 0 a break is asked for in every frame.
    if (InitGame::Instance->AdsBreakActive() || !AdmitInterstitial(placement, timing)) return;

    // Only players past the engagement time get the callback that arms a second interstitial; for
    // the others the overlay receives none.
    const bool engaged = _inter2OnOff && Time::Now() > _userHighlyEngagementTime;
    InitGame::Instance->ShowAdBreak(
        {*this, [=, this] { PresentInterstitial(placement, onInterComplete, onInterFail); }},
        engaged ? Callback<>(*this, &AdsAdapter::ArmSecondInterstitial) : nullptr);
    OffAllAds();
}

void AdsAdapter::ArmSecondInterstitial() {
    if (Since(_lastTimeShowInter2) <= _userHighlyEngagementInterAdBreakCapping) return;
    _canShowInter2 = true;
    // One moment serves both as the start of the short wait before the second interstitial and as
    // a restart of the ordinary capping.
    _lastTimeShowInter2 = _lastTimeShowInter = Time::Now();
}

void AdsAdapter::ShowBanner() {
    if (_onOffAds && _bannerOnOff && !RERozu::PopupShowing) v1AdNetworkManager->ShowBanner();
}

void AdsAdapter::HideBanner() { v1AdNetworkManager->HideBanner(); }

void AdsAdapter::ShowMrec() {
    if (_onOffAds && _mrecBannerOnOff && !RERozu::PopupShowing) v1AdNetworkManager->ShowMRec();
}

// With `isHide` false the resume flag survives, so `ShowAoa` can hide the rectangle and
// `CheckMrecShowAfterResume` can still restore it.
void AdsAdapter::HideMrec(bool isHide) {
    if (isHide) {
        mrecShowing = false;
        ShowBanner();
    }
    v1AdNetworkManager->HideMRec();
}

void AdsAdapter::OffAllAds() {
    // Unlike `HideMrec(false)`, this also cancels a pending return of the rectangle.
    mrecShowing = false;
    HideBanner();
    v1AdNetworkManager->HideMRec();
}

bool AdsAdapter::IsAoaLoaded() const { return v1AdNetworkManager->IsAdsOpenAvailable(); }

// The switch and the capping are read from storage on each call, not from the copies made in
// `SetData`. The ad is refused while an interstitial or rewarded ad is showing, and it leaves the
// interstitial capping alone.
void AdsAdapter::ShowAoa() {
    if (!_onOffAds || !PrefData::open_ad_on_off.Get() || !IsAoaLoaded()) return;
    if (IsShowing(interStatus) || IsShowing(rewardStatus)) return;
    if (Since(_lastTimeShowAoa) <= PrefData::open_ads_capping_time.Get()) return;

    HideBanner();
    HideMrec(false);
    v1AdNetworkManager->ShowAppOpenAd();
    _lastTimeShowAoa = Time::Now();
}

}  // namespace kv
