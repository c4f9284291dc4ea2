#pragma once

#include <vector>

#include "services/ad_service.h"
#include "services/device_service.h"
#include "services/local/service_log.h"

namespace kv {

/// What ads do: run to their end and close, close early, fail while showing, never load, or wait for a tap.
enum class AdScript { Reward, Close, Fail, None, Manual };

/// An ad network with placeholders for ads. This is their behaviour; `LocalOverlay` draws them.
class LocalAds final : public AdService {
public:
    static constexpr float kCloseSeconds = 1;
    static constexpr float kRewardSeconds = 3;

    /// The ad that covers the screen.
    struct Showing {
        AdFormat format;
        float seconds = 0;

        bool CanClose() const { return seconds >= kCloseSeconds; }
        bool HasEarned() const { return format == AdFormat::Rewarded && seconds >= kRewardSeconds; }
    };

    LocalAds(const DeviceService& device, ServiceLog& log) : m_device(device), m_log(log) {}

    AdScript script = AdScript::Manual;
    std::optional<std::int64_t> paymentMicros = 0;  ///< what each showing reports to have earned
    /// When a rewarded ad reports its reward: as soon as it is earned, or this many seconds after it has closed.
    std::optional<float> earnedAfterClose;

    /// Opens, times and closes the full-screen ad.
    void Update(float seconds);
    /// Forgets the listeners of a run that has ended.
    void Reset();
    void ReportAppState(AppState state) const;

    const std::optional<Showing>& FullScreen() const { return m_showing; }
    /// The request behind the banner or rectangle that is on the screen, or null.
    const AdRequest* Visible(AdFormat format) const;
    /// Nothing until the game has told.
    const std::optional<AdPrivacy>& Privacy() const { return m_privacy; }
    /// The player's taps. Closing is ignored while it is too early.
    void Close();
    /// A banner or a rectangle also opens and closes the advertiser's page.
    void Click(AdFormat format);

    std::string NetworkName() const override { return "placeholder"; }
    void SetPrivacy(AdPrivacy privacy) override { m_privacy = privacy; }
    void Initialize(std::function<void()> onDone) override { onDone(); }
    std::unique_ptr<Ad> Load(const AdRequest& request, AdListener listener) override;
    void WatchAppState(std::function<void(AppState)> onChange) override { m_onAppState = std::move(onChange); }

private:
    class Placeholder;

    Placeholder* OnScreen(AdFormat format) const;
    void CountShowing(const Placeholder& ad);
    void Open();
    void Finish();

    const DeviceService& m_device;
    ServiceLog& m_log;
    std::vector<Placeholder*> m_ads;    ///< the game owns them, and each takes itself off this list
    Placeholder* m_covering = nullptr;  ///< from its Show until it has closed
    std::optional<Showing> m_showing;
    std::optional<AdPrivacy> m_privacy;
    struct LateReward {
        std::function<void()> onEarned;
        float seconds;
    };
    std::optional<LateReward> m_lateReward;
    std::function<void(AppState)> m_onAppState;
};

}  // namespace kv
