#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kv {

/// The banner lies at the bottom centre of the screen, the medium rectangle at the top left; the others cover it.
enum class AdFormat { AppOpen, Banner, MediumRectangle, Interstitial, Rewarded };
enum class BannerSize { Standard, Adaptive };
enum class AppState { Background, Foreground };

struct AdRequest {
    AdFormat format = AdFormat::Banner;
    std::string unitId = {};
    BannerSize bannerSize = BannerSize::Standard;
};

/// What every mediated network is told about the player's choices.
struct AdPrivacy {
    bool consentGiven = false;
    bool doNotSell = true;
};

/// What one showing earned, and the mediated source that served it.
struct AdPayment {
    struct Source {
        std::string name;
        std::string id;
    };
    std::optional<std::int64_t> micros = {};  ///< millionths of the currency's unit
    std::string currency = {};
    std::optional<Source> source = {};
};

/// The events of one ad. Any may be left empty.
///
/// A full-screen ad that is asked to show reports either `onShowFailed` alone, or `onOpened` and later `onClosed`.
/// `onClicked` may come while it is open, and `onPaid` at any time, even after it has closed. A rewarded ad that was
/// watched long enough also calls its `onEarned` once, after `onOpened`: before `onClosed` or shortly after it.
struct AdListener {
    std::function<void()> onLoaded = {};
    std::function<void(std::string error)> onLoadFailed = {};
    std::function<void()> onOpened = {};  ///< it has covered the screen
    std::function<void()> onClicked = {};
    std::function<void()> onClosed = {};
    std::function<void()> onShowFailed = {};
    std::function<void(AdPayment)> onPaid = {};
};

/// One requested ad. Destroying it takes it off the screen. A full-screen ad is replaced as soon as it has closed, so
/// the reports that may come after the close (`onPaid`, a late `onEarned`) must still be delivered once it is gone.
class Ad {
public:
    virtual ~Ad() = default;

    /// Loaded and, for a full-screen format, not shown yet.
    virtual bool CanShow() const = 0;
    /// A banner or rectangle that is still loading appears once it has loaded. Only a rewarded ad calls `onEarned`,
    /// and its report may come either side of the close (see `AdListener`).
    virtual void Show(std::function<void()> onEarned = {}) = 0;
    /// For a banner or rectangle.
    virtual void Hide() = 0;
};

/// The ad network with its mediated sources.
class AdService {
public:
    virtual ~AdService() = default;

    virtual std::string NetworkName() const = 0;
    virtual void SetPrivacy(AdPrivacy privacy) = 0;
    virtual void Initialize(std::function<void()> onDone) = 0;
    /// Starts loading an ad, hidden.
    virtual std::unique_ptr<Ad> Load(const AdRequest& request, AdListener listener) = 0;
    /// A full-screen ad sends the app to the background too; it comes back before the ad reports that it closed.
    virtual void WatchAppState(std::function<void(AppState)> onChange) = 0;
};

}  // namespace kv
