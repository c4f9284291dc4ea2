/*
 * Plays placeholder ads step by step as Update is called. Showing a full-screen ad only claims the
 * screen in m_covering; the next Update opens it and fills m_showing, and later ones add time
 * until it closes and Finish clears both. Banners and rectangles skip these steps and just turn
 * visible. Each ad enters itself in m_ads and takes itself out, so this object must outlive its
 * ads.
 */
#include "services/local/local_ads.h"

#include <algorithm>
#include <array>

namespace kv {
namespace {

bool IsFullScreen(AdFormat format) { return format != AdFormat::Banner && format != AdFormat::MediumRectangle; }

const char* LogNameOf(AdFormat format) {
    // In the order of the AdFormat values, which serve as the index; at() throws for a value past
    // the last name.
    constexpr std::array kNames = {"app_open", "banner", "mrec", "interstitial", "rewarded"};
    return kNames.at(static_cast<std::size_t>(format));
}

// Args is deduced from the listener alone, so the arguments convert to its parameter types. An
// empty listener is skipped.
template <class... Args>
void Tell(const std::function<void(Args...)>& listener, std::type_identity_t<Args>... arguments) {
    if (listener) listener(arguments...);
}

}  // namespace

class LocalAds::Placeholder final : public Ad {
public:
    Placeholder(LocalAds& network, AdRequest adRequest, AdListener adListener, bool isLoaded)
        : request(std::move(adRequest)), listener(std::move(adListener)), m_network(network), m_ready(isLoaded) {
        m_network.m_ads.push_back(this);
    }
    ~Placeholder() override {
        std::erase(m_network.m_ads, this);
        // An ad dropped while it covers the screen frees it for the next one, without a call to
        // onClosed.
        if (m_network.m_covering == this) m_network.Finish();
    }

    bool CanShow() const override { return m_ready && m_network.script != AdScript::None; }

    void Show(std::function<void()> earned) override {
        if (!IsFullScreen(request.format)) {
            // Only the change from hidden to visible counts as a showing, so a repeated Show does
            // not pay twice.
            if (CanShow() && !std::exchange(visible, true)) m_network.CountShowing(*this);
            return;
        }
        const bool plays = CanShow() && !m_network.m_covering && m_network.script != AdScript::Fail;
        // One Show uses up a full-screen ad, even if it fails; the game has to load another.
        m_ready = false;
        if (!plays) return Tell(listener.onShowFailed);
        onEarned = std::move(earned);
        m_network.m_covering = this;
    }

    void Hide() override { visible = false; }

    const AdRequest request;
    const AdListener listener;
    std::function<void()> onEarned;
    bool visible = false;

private:
    LocalAds& m_network;
    bool m_ready;
};

std::unique_ptr<Ad> LocalAds::Load(const AdRequest& request, AdListener listener) {
    const char* error = !m_device.IsInternetReachable() ? "no connection"
                        : request.unitId.empty()        ? "no ad unit"
                        : script == AdScript::None      ? "no fill"
                                                        : nullptr;
    // The ad is built even when loading fails, and its listener is told before Load returns, so
    // the caller does not hold the ad yet at that moment.
    auto ad = std::make_unique<Placeholder>(*this, request, std::move(listener), !error);
    if (error) {
        Tell(ad->listener.onLoadFailed, error);
    } else {
        Tell(ad->listener.onLoaded);
    }
    return ad;
}

void LocalAds::Update(float seconds) {
    if (m_lateReward && (m_lateReward->seconds -= seconds) <= 0) Tell(std::exchange(m_lateReward, {})->onEarned);
    if (!m_covering) return;
    if (!m_showing) return Open();

    m_showing->seconds += seconds;
    // Emptying the callback as it is told keeps later updates past 3 seconds from paying again.
    if (m_showing->HasEarned() && !earnedAfterClose) Tell(std::exchange(m_covering->onEarned, nullptr));
    // Under Reward a rewarded ad stays until it has earned at 3 seconds. Under Close it goes at
    // the first update that brings it to 1 second.
    const bool waitsForReward = script == AdScript::Reward && m_showing->format == AdFormat::Rewarded;
    if (script != AdScript::Manual && (!waitsForReward || m_showing->HasEarned())) Close();
}

void LocalAds::Open() {
    m_showing = Showing{m_covering->request.format};
    Tell(m_covering->listener.onOpened);
    ReportAppState(AppState::Background);
    CountShowing(*m_covering);
}

void LocalAds::Close() {
    if (!m_showing || !m_showing->CanClose()) return;
    // Copied and told last: by then the screen is free, so the listener may drop this ad or show
    // the next one.
    const std::function<void()> onClosed = m_covering->listener.onClosed;
    if (m_showing->HasEarned() && earnedAfterClose && m_covering->onEarned) {
        m_lateReward = {std::exchange(m_covering->onEarned, nullptr), *earnedAfterClose};
    }
    Finish();
    Tell(onClosed);
}

void LocalAds::Finish() {
    m_covering = nullptr;
    // An ad that was claimed but never opened sent no Background, so it sends no Foreground
    // either.
    if (std::exchange(m_showing, std::nullopt)) ReportAppState(AppState::Foreground);
}

void LocalAds::CountShowing(const Placeholder& ad) {
    m_log.Record("ad", LogNameOf(ad.request.format));
    Tell(ad.listener.onPaid,
         AdPayment{.micros = paymentMicros, .currency = "USD", .source = {{"placeholder", ad.request.unitId}}});
}

LocalAds::Placeholder* LocalAds::OnScreen(AdFormat format) const {
    if (m_showing && m_showing->format == format) return m_covering;
    // Of two visible banners, the one loaded first is found.
    const auto found =
        std::ranges::find_if(m_ads, [&](const Placeholder* ad) { return ad->visible && ad->request.format == format; });
    return found == m_ads.end() ? nullptr : *found;
}

const AdRequest* LocalAds::Visible(AdFormat format) const {
    const Placeholder* ad = OnScreen(format);
    return ad ? &ad->request : nullptr;
}

void LocalAds::Click(AdFormat format) {
    const Placeholder* ad = OnScreen(format);
    if (!ad) return;
    // A copy, since the game may drop the ad as it hears of the click.
    const AdListener listener = ad->listener;
    Tell(listener.onClicked);
    if (IsFullScreen(format)) return;
    // A banner's advertiser page covers the game, and the player is back as soon as it closes.
    Tell(listener.onOpened);
    Tell(listener.onClosed);
}

void LocalAds::ReportAppState(AppState state) const { Tell(m_onAppState, state); }

void LocalAds::Reset() {
    // The ads themselves are left alone, since each leaves the list when it is destroyed.
    m_onAppState = nullptr;
    m_privacy.reset();
    m_lateReward.reset();
}

}  // namespace kv
