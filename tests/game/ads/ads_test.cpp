/*
 * Runs the AdsAdapter in a booted game against a local ad service and checks what it shows, logs
 * and pays out. Scripts set the device, the remote values and how ads end, and PassGameTime moves
 * to moments just before and after a time limit. Results are read from the log, the screen and
 * m_outcomes. Logged hands out the lines since its last call and drops those its pattern does not
 * match, so the order of these calls matters. The last test swaps in a service that calls back
 * from other threads.
 */
#include <thread>

#include "content/screens/play_controls.h"
#include "engine/audio/audio_device.h"
#include "engine/input/input.h"
#include "engine/ui/touch_controls.h"
#include "game/ads/ads_adapter.h"
#include "game/foundation/consts.h"
#include "support/boot_test.h"

namespace kv {
namespace {

using enum AdPlacement;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class AdsTest : public BootTest {
protected:
    static AdsAdapter& Ads() { return *AdsAdapter::Instance; }

    /// Boots with no grace time, and waits for the banner.
    void BootWith(const std::string& script = "") {
        // The remote values and the extra script are in place before Boot, so start-up already
        // runs with them. The closing Logged throws away the start-up lines, which leaves a test
        // with its own events alone.
        Play("device remote no_inter_duration_1st_open 0\n" + script);
        Boot();
        PassGameTime(2.5);
        Logged();
    }

    /// Game 4 begins, in a scene with nothing but the controls.
    void EnterMode() {
        Scenes::Register("Mode", [](Object& scene) { kit::AddPlayControls(ui::AddCanvas(scene, "Hud")); });
        GameManager::Instance->PlayMiniGame("Mode", 4);
    }

    /// Whether the request ends in an interstitial on the screen.
    bool Interstitial(AdTiming timing = AdTiming::Capped) {
        // Logged uses up the lines it reads, so an interstitial from an earlier request cannot be
        // taken for this one. The 0.1 seconds give the ad time to appear.
        Ads().ShowInterstitial(inter_next_end, timing);
        PassGameTime(0.1);
        return !Logged("^ad interstitial").empty();
    }

    /// A request whose callbacks write `name` and their outcome to m_outcomes.
    void RequestReward(const std::string& name = "") {
        // The name is captured by value because a callback can run long after this call has
        // returned. Both callbacks are tied to m_requester, which lives as long as the test.
        Ads().ShowRewardedVideo(rw_shield, {m_requester, [=, this] { m_outcomes.push_back(name + "reward"); }},
                                {m_requester, [=, this] { m_outcomes.push_back(name + "fail"); }});
    }

    Tracked m_requester;
    Lines m_outcomes;
};

TEST_F(AdsTest, NoInterstitialComesInTheGraceTimeWhichIsShorterFromTheSecondStart) {
    for (const double grace : {60, 30}) {
        m_game.Quit();
        Boot();
        // Subtracting Time::Now() takes off what the boot has used up. With a grace of 60 the
        // first request comes at 59.5 and is refused even with Immediately; the second comes at
        // 60.2, after 0.1 seconds inside Interstitial and 0.6 here, and is shown.
        PassGameTime(grace - 0.5 - Time::Now());
        EXPECT_FALSE(Interstitial(AdTiming::Immediately));
        PassGameTime(0.6);
        EXPECT_TRUE(Interstitial());
    }
}

TEST_F(AdsTest, CappingCountsFromTheLastInterstitialOrRewardedRequest) {
    BootWith();
    EXPECT_TRUE(Interstitial());
    PassGameTime(5);
    EXPECT_FALSE(Interstitial());
    EXPECT_TRUE(Interstitial(AdTiming::Immediately));
    PassGameTime(9.5);
    EXPECT_FALSE(Interstitial());
    // The request starts the capping anew: 9.5 seconds later an interstitial is still refused,
    // although the last one is some 19 seconds old. After another 0.1 and 0.6, at 10.2 seconds, it
    // is shown.
    RequestReward();
    PassGameTime(9.5);
    EXPECT_FALSE(Interstitial());
    PassGameTime(0.6);
    EXPECT_TRUE(Interstitial());
}

TEST_F(AdsTest, AnInterstitialSendsItsEventsInOrder) {
    BootWith("device ads manual");
    EnterMode();
    m_local.ads.paymentMicros = 250'000;
    Ads().ShowInterstitial(inter_no_thank, AdTiming::Capped, {m_requester, [this] { m_outcomes.push_back("shown"); }});
    // The callback has run by the time ShowInterstitial returns; it does not wait for the ad to be
    // closed.
    EXPECT_THAT(m_outcomes, ElementsAre("shown"));
    Play("wait 1.1");
    m_local.ads.Click(AdFormat::Interstitial);
    Play("tap AdClose\nwait 0.2");

    const std::string revenue =
        "ad_platform=placeholder ad_source=placeholder ad_unit_name=kelvaro-interstitial ad_format=Interstitial Ads "
        "value=0.25 currency=USD";
    // The pattern keeps the analytics, attribution and ad lines in one list, so their order across
    // the three is checked too. The 250,000 micros appear as 0.25, and the load of the next ad
    // comes last, after the close.
    EXPECT_EQ(Logged("^a"),
              (Lines{"analytics ads_inters_call_show game=4",
                     "attribution af_inters_call_show game=4 placement=inter_no_thank",
                     "attribution af_inters_available game=4", "analytics ads_inters_passed_capping_time game=4",
                     "attribution af_inters_passed_capping_time game=4",
                     "analytics ads_inters_displayed placement=inter_no_thank",
                     "analytics ads_inters_displayed_game_4 placement=inter_no_thank",
                     "attribution af_inters_displayed placement=inter_no_thank game=4", "ad interstitial",
                     "analytics ad_impression " + revenue,
                     "attribution ad_revenue monetization_network=placeholder mediation_network=placeholder "
                     "revenue_currency=USD revenue=0.25 " +
                         revenue,
                     "analytics ads_inters_click game=4", "attribution af_inters_click game=4",
                     "analytics ads_inters_load_success"}));
}

TEST_F(AdsTest, ANegativeOrMissingPaymentIsNotReported) {
    BootWith();
    for (const std::optional<int64_t> micros : {std::optional<int64_t>(-1), std::optional<int64_t>()}) {
        m_local.ads.paymentMicros = micros;
        Ads().HideBanner();
        Ads().ShowBanner();
        Play("wait 0.1");
        // The banner itself is logged again, but neither -1 nor a missing payment adds a revenue
        // event to it.
        EXPECT_THAT(Logged(), ElementsAre("ad banner"));
    }
}

TEST_F(AdsTest, StandingStillInAModeBringsAnAdBreakButNotAtHomeOrWhileTouching) {
    BootWith();
    PassGameTime(30);
    EnterMode();
    PassGameTime(19);
    // The touch starts the idle count again. Nothing has come 19.8 seconds after the release, and
    // 0.4 seconds later the notice is up, so the 20 seconds or so run from the last touch and not
    // from entering the mode. The check for no interstitials also covers the 30 seconds at home.
    input::FingerDown(0, {10, 400});
    PassGameTime(0.1);
    input::FingerUp(0, {10, 400});
    PassGameTime(19.8);
    EXPECT_THAT(Logged("inters"), IsEmpty());

    PassGameTime(0.4);
    EXPECT_TRUE(Shows("Ad break"));
    EXPECT_FALSE(m_local.ads.Visible(AdFormat::Banner));
    EXPECT_FALSE(ui::Joystick::Instance->IsRunning());
    // The notice comes before the ad: banner and joystick are already off, but no ad is shown
    // until the next second has passed.
    EXPECT_THAT(Logged("^ad "), IsEmpty());

    PassGameTime(1);
    EXPECT_FALSE(Shows("Ad break"));
    EXPECT_TRUE(ui::Joystick::Instance->IsRunning());
    EXPECT_THAT(Logged("^ad |displayed_"), ElementsAre("analytics ads_inters_displayed_game_4 placement=inter_afk",
                                                       "ad interstitial", "ad banner"));
}

TEST_F(AdsTest, AnIdlePeriodOfZeroShowsOneBreakAtATime) {
    BootWith("device remote afk_inter_capping_time 0");
    EnterMode();
    PassGameTime(9.9);
    // With a period of zero the player counts as idle all the time. Ten interstitials in 9.9
    // seconds and no show_fail mean that a new break waits for the running one to end.
    EXPECT_THAT(Logged("^ad interstitial|show_fail"), testing::AllOf(SizeIs(10), testing::Each("ad interstitial")));
}

TEST_F(AdsTest, AnEngagedPlayerGetsASecondInterstitialAfterABreak) {
    BootWith("device remote user_highly_engagement_time 1");
    // Moves to an absolute game time, asks for a break and checks that its first interstitial
    // came. That Logged call also drops the first one's displayed event, so the lines returned
    // belong to a second interstitial.
    const auto interstitialsOfABreakAt = [&](double time) {
        PassGameTime(time - Time::Now());
        Ads().ShowInterstitialAdsBreak(inter_respawn_player);
        PassGameTime(1.6);
        EXPECT_THAT(Logged("^ad interstitial"), SizeIs(1));
        PassGameTime(1);
        return Logged("ads_inters_displayed ");
    };
    EXPECT_THAT(interstitialsOfABreakAt(30), IsEmpty());
    EXPECT_THAT(interstitialsOfABreakAt(90), IsEmpty()) << "the capping counts from the engagement time";
    EXPECT_THAT(interstitialsOfABreakAt(106), ElementsAre("analytics ads_inters_displayed placement=inter_ad_break"));
    // At 140 the last second interstitial, from the break at 106, is about 34 seconds old, which
    // is too recent. At 155 it is about 49 seconds old, and another one may follow.
    EXPECT_THAT(interstitialsOfABreakAt(140), IsEmpty());
    EXPECT_THAT(interstitialsOfABreakAt(155), SizeIs(1));
}

TEST_F(AdsTest, ReturningToTheAppShowsTheAppOpenAdWithinItsCapping) {
    BootWith();
    Ads().ShowMrec();
    Logged();
    // The first return shows the app open ad; the second falls within its capping and gets the
    // welcome notice alone. Both times the rectangle is hidden during the notice and comes back
    // before the banner.
    for (const bool capped : {false, true}) {
        Play("device background\nwait 40\ndevice foreground\nwait 0.5");
        EXPECT_TRUE(Shows("Welcome back!"));
        EXPECT_FALSE(m_local.ads.Visible(AdFormat::MediumRectangle));
        PassGameTime(8);
        EXPECT_EQ(Logged("^ad "),
                  (capped ? Lines{"ad mrec", "ad banner"} : Lines{"ad app_open", "ad mrec", "ad banner"}));
    }
}

TEST_F(AdsTest, AnAppOpenAdThatFailsToShowIsReplacedAfterTheBackOff) {
    BootWith("device ads fail");
    Play("device background\ndevice foreground\nwait 1.3");
    EXPECT_EQ(*AdsAdapter::aoaStatus, ads_status::loading);
    EXPECT_FALSE(Ads().IsAoaLoaded()) << "the failed show spent it";
    // This is 2.8 seconds after the return, and the replacement is not there yet; at 3.5 seconds
    // it is. The failed show therefore does not load a new ad at once.
    PassGameTime(1.5);
    EXPECT_FALSE(Ads().IsAoaLoaded());
    PassGameTime(0.7);
    EXPECT_TRUE(Ads().IsAoaLoaded());

    PassGameTime(25);
    Play("device ads reward\ndevice background\ndevice foreground\nwait 1.5");
    EXPECT_TRUE(Shows("Welcome back!"));
    EXPECT_THAT(Logged("^ad app_open"), ElementsAre("ad app_open"));
}

TEST_F(AdsTest, TappingAPlaceholderAdReportsWhatARealAdWould) {
    BootWith("device ads manual");
    EnterMode();
    Ads().ShowMrec();
    Play("wait 0.1\ntap AdRectangle");
    EXPECT_THAT(Logged("mrec_show|^ad banner"), ElementsAre("analytics ads_mrec_show_success game=4"));
    EXPECT_FALSE(m_local.ads.Visible(AdFormat::Banner));

    Ads().ShowInterstitial(inter_next_end, AdTiming::Immediately);
    Play("wait 0.1\ntap AdCard\nwait 1.1\ntap AdClose\nwait 0.2");
    RequestReward();
    // The rewarded ad stays up for 3.6 seconds before it is closed, long enough to earn the reward
    // that m_outcomes is checked for.
    Play("wait 0.5\ntap AdCard\nwait 3.1\ntap AdClose\nwait 0.5");
    EXPECT_THAT(Logged("click"),
                ElementsAre("analytics ads_inters_click game=4", "attribution af_inters_click game=4",
                            "analytics ads_rewarded_click game=4", "attribution af_rewarded_click game=4"));
    EXPECT_THAT(m_outcomes, ElementsAre("reward"));
}

TEST_F(AdsTest, TheReturnFromAClickedAdOrAFullScreenOneBringsNoResumeAd) {
    BootWith("device remote show_open_ads_resume 0");
    RequestReward();
    PassGameTime(5);
    m_local.ads.Click(AdFormat::Banner);
    // The rewarded ad and the banner click come before this return, which brings no ad. The next
    // return has neither just before it and gets an interstitial, as the app open ad is switched
    // off for resuming.
    Play("device background\ndevice foreground\nwait 5");
    EXPECT_THAT(Logged("^ad "), ElementsAre("ad rewarded"));

    Play("device background\ndevice foreground\nwait 10");
    EXPECT_THAT(Logged("displayed_"), ElementsAre("analytics ads_inters_displayed_home placement=inter_resume_app"));
}

TEST_F(AdsTest, FailedLoadsBackOffUpToAMinuteAndASuccessStartsOver) {
    // Runs frames until the event is logged and returns the game seconds taken, rounded. It gives
    // up after 70, more than the longest expected wait of 64, so a missing event fails the
    // comparison and does not hang the test.
    const auto secondsUntil = [&](const std::string& event) {
        const double start = Time::Now();
        for (bool seen = false; !seen && Time::Now() < start + 70; m_game.Frame()) {
            for (const std::string& line : m_local.log.Take()) seen = seen || line.starts_with("analytics " + event);
        }
        return std::lround(Time::Now() - start);
    };
    for (const std::string format : {"ads_rewarded", "ads_inters"}) {
        Play("restart\nlog\ndevice ads none\nwait 0.1");
        // The first failure sets the starting point, so its own delay is not measured. From there
        // the waits double from 2 to 64 and then stay at 64.
        secondsUntil(format + "_load_fail game=-1");
        for (const int wait : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(secondsUntil(format + "_load_fail"), wait) << format;
    }
    // In this mode ads load but fail to show. The successful load after 64 seconds resets the
    // back-off, so the ad that replaces the failed one arrives after 2 seconds and not after
    // another 64.
    Play("device ads fail");
    EXPECT_EQ(secondsUntil("ads_inters_load_success"), 64);
    EXPECT_FALSE(Interstitial());
    EXPECT_EQ(secondsUntil("ads_inters_load_success"), 2);
}

TEST_F(AdsTest, ARewardedAdWatchedToItsEndHoldsTheGameAndRewardsOnce) {
    BootWith("device ads manual");
    RequestReward();
    const double before = Time::Now();
    Play("wait 0.9");
    // After 0.9 seconds the ad cannot be closed yet, so the tap fails and the script throws.
    EXPECT_THROW(Play("tap AdClose"), DriveFailure);
    Play("wait 5");
    EXPECT_TRUE(Shows("Reward earned!"));
    EXPECT_TRUE(audio::IsSuspended());
    // Almost six seconds of waiting have left the game clock where it was, since the open ad holds
    // the game.
    EXPECT_EQ(Time::Now(), before);

    Play("tap AdClose\nwait 5");
    EXPECT_FALSE(audio::IsSuspended());
    EXPECT_THAT(m_outcomes, ElementsAre("reward"));
    EXPECT_EQ(Logged("_rewarded_"), (Lines{"analytics ads_rewarded_call_show placement=rw_shield game=-1",
                                           "attribution af_rewarded_call_show placement=rw_shield game=-1",
                                           "analytics ads_rewarded_displayed placement=rw_shield game=-1",
                                           "attribution af_rewarded_displayed placement=rw_shield game=-1",
                                           "analytics ads_rewarded_load_success", "attribution af_rewarded_available",
                                           "analytics ads_rewarded_completed placement=rw_shield game=-1",
                                           "attribution af_rewarded_completed placement=rw_shield game=-1"}));
}

TEST_F(AdsTest, ARewardIsPaidOnceWhetherItIsReportedBeforeOrJustAfterTheClose) {
    // An empty optional means the reward is reported before the close. The delays of 0.8 and 1.5
    // seconds lie on either side of the time the adapter waits for a late report; after 1.5
    // neither callback runs.
    const struct {
        std::optional<float> earnedAfterClose;
        Lines outcomes;
    } cases[] = {{std::nullopt, {"reward"}}, {0.0f, {"reward"}}, {0.8f, {"reward"}}, {1.5f, {}}};
    BootWith();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.earnedAfterClose.value_or(-1));
        m_local.ads.earnedAfterClose = c.earnedAfterClose;
        RequestReward();
        PassGameTime(6);
        EXPECT_EQ(std::exchange(m_outcomes, {}), c.outcomes);
        // A paid reward logs two lines, one for analytics and one for attribution. The late one
        // logs none, not even a failed show.
        EXPECT_THAT(Logged("completed|show_fail"), SizeIs(2 * c.outcomes.size()));
    }
}

TEST_F(AdsTest, ARewardedAdThatEndsBadlyNeverGetsALaterAdsReward) {
    // The first request hears "fail" only when there was no ad to show. An ad closed early or
    // failing to show runs neither of its callbacks, and the later ad must not run them either.
    const struct {
        std::string script;
        Lines outcomes, events;
        bool notice;
    } cases[] = {
        {"close", {"later reward"}, {}, false},
        {"fail",
         {"later reward"},
         {"analytics ads_rewarded_show_fail placement=rw_shield game=-1",
          "attribution af_rewarded_show_fail placement=rw_shield game=-1"},
         true},
        {"none", {"first fail", "later reward"}, {"analytics ads_rewarded_call_show_but_not_available game=-1"}, false},
    };
    BootWith();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        Play("device ads " + c.script);
        RequestReward("first ");
        PassGameTime(0.5);
        EXPECT_EQ(Shows(Consts::reward_ads_failed), c.notice);
        EXPECT_EQ(Logged("fail|not_available|completed"), c.events);

        // The three seconds cover the 2-second back-off, so the later request finds an ad loaded.
        Play("device ads reward\nwait 3");
        RequestReward("later ");
        PassGameTime(2);
        EXPECT_EQ(std::exchange(m_outcomes, {}), c.outcomes);
        Logged();
    }
}

TEST_F(AdsTest, ARewardGoesNeitherToADoubleTapNorToARequesterThatIsGone) {
    BootWith();
    Object& requester = NewObject("Requester");
    Ads().ShowRewardedVideo(rw_revive, {requester, [this] { m_outcomes.push_back("gone"); }});
    requester.Destroy();
    PassGameTime(0.5);
    // This request comes while the first ad is still up and is dropped without a callback. The
    // first reward has lost its owner, so m_outcomes stays empty and a single ad is logged.
    RequestReward();
    PassGameTime(2);
    EXPECT_THAT(m_outcomes, IsEmpty());
    EXPECT_THAT(Logged("^ad "), ElementsAre("ad rewarded"));
}

TEST_F(AdsTest, WithoutAnAdToShowThePlayerIsToldWhy) {
    // The second script has to bring the device online again, because the offline setting outlasts
    // Quit.
    for (const auto& [script, notice] :
         {std::pair{"set on_off_no_internet int 0\ndevice offline", Consts::reward_ads_failed},
          {"device online\ndevice remote on_off_ads 0", Consts::no_ads}}) {
        m_game.Quit();
        BootWith(script);
        Ads().ShowRewardedVideo(rw_shield, {m_requester, [] { ADD_FAILURE(); }});
        Play("wait 0.5");
        EXPECT_TRUE(Shows(notice)) << notice;
    }
}

/// An ad network that makes every callback from a thread of its own.
class ThreadedAds : public AdService {
public:
    explicit ThreadedAds(AdService& inner) : m_inner(inner) {}

    // A plain int is enough, as it is raised after the join, on the thread that made the call.
    static inline int crossings = 0;

    std::string NetworkName() const override { return m_inner.NetworkName(); }
    void SetPrivacy(AdPrivacy privacy) override { m_inner.SetPrivacy(privacy); }
    void Initialize(std::function<void()> onDone) override { m_inner.Initialize(Elsewhere(onDone)); }
    void WatchAppState(std::function<void(AppState)> onChange) override { m_inner.WatchAppState(Elsewhere(onChange)); }
    // The callbacks are passed by position, and several share one type, so a swapped pair would
    // still compile. The ad is wrapped as well because the reward callback arrives through Show
    // and not through the listener.
    std::unique_ptr<Ad> Load(const AdRequest& request, AdListener l) override {
        return std::make_unique<ThreadedAd>(m_inner.Load(
            request, {Elsewhere(l.onLoaded), Elsewhere(l.onLoadFailed), Elsewhere(l.onOpened), Elsewhere(l.onClicked),
                      Elsewhere(l.onClosed), Elsewhere(l.onShowFailed), Elsewhere(l.onPaid)}));
    }

private:
    struct ThreadedAd : Ad {
        explicit ThreadedAd(std::unique_ptr<Ad> ad) : inner(std::move(ad)) {}
        bool CanShow() const override { return inner->CanShow(); }
        void Show(std::function<void()> onEarned) override { inner->Show(Elsewhere(onEarned)); }
        void Hide() override { inner->Hide(); }
        std::unique_ptr<Ad> inner;
    };

    template <class... Args>
    static std::function<void(Args...)> Elsewhere(std::function<void(Args...)> callback) {
        // An empty callback has to stay empty: once wrapped it would look callable, and calling it
        // would throw.
        if (!callback) return nullptr;
        return [callback](Args... arguments) {
            const auto state = [] {
                return std::tuple(*AdsAdapter::aoaStatus, *AdsAdapter::interStatus, *AdsAdapter::rewardStatus);
            };
            const auto before = state();
            // Joining at once makes the caller wait, so reading the statuses before and after
            // needs no lock. If they are unchanged, the adapter has put off its work for the main
            // loop.
            std::thread(callback, arguments...).join();
            EXPECT_EQ(state(), before) << "the game was touched from the service's thread";
            ++crossings;
        };
    }

    AdService& m_inner;
};

TEST_F(AdsTest, CallbacksFromAnotherThreadReachTheGameOnTheMainLoop) {
    m_game.Launch();
    ThreadedAds threaded(m_local.ads);
    const Services& s = Services::Get();
    // The ad service alone is replaced, and before Boot, so the adapter starts up with it. Since
    // threaded is declared before scope, it is destroyed after it.
    const ServicesScope scope(
        {s.saved, threaded, s.consent, s.analytics, s.remoteConfig, s.attribution, s.store, s.notifications, s.device});
    std::vector<std::thread::id> threads;
    const auto note = [&] { threads.push_back(std::this_thread::get_id()); };
    EventAds::OnLoadSuccessReward.Listen(m_requester, note);

    Boot();
    Ads().ShowRewardedVideo(rw_shield, {m_requester, note});
    PassGameTime(1);
    EXPECT_GE(ThreadedAds::crossings, 10);
    // The three calls are the reward and two load successes, one for the first ad and one for its
    // replacement.
    EXPECT_THAT(threads, testing::AllOf(SizeIs(3), testing::Each(std::this_thread::get_id())));
}

}  // namespace
}  // namespace kv
