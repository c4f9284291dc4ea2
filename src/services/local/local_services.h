#pragma once

#include "engine/core/ref.h"
#include "services/local/local_ads.h"
#include "services/local/local_consent.h"
#include "services/local/local_device.h"
#include "services/local/local_notifications.h"
#include "services/local/local_remote_config.h"
#include "services/local/local_reporting.h"
#include "services/local/local_store.h"
#include "services/services.h"

namespace kv {

class LocalOverlay;

/// The desktop's stand-ins for every outside service. Like a device, they outlive the runs of the game on them.
class LocalServices {
public:
    struct Options {
        std::filesystem::path folder = {};  ///< empty: nothing is read from or written to disk
        std::string locale = {};            ///< empty: the environment's
        /// Nobody is at the screen: ads and the consent form answer themselves, the wall clock moves with the
        /// frames, and the log keeps its lines.
        bool scripted = false;
        RemoteValues remoteDefaults = {};
    };

    explicit LocalServices(Options options);
    LocalServices(const LocalServices&) = delete;

    Services Bundle(KeyValueStore& saved);

    /// Begins a run in the current engine, in the foreground.
    void Launch();
    /// Before each frame of the engine. Suspends the game and its sound while a full-screen ad shows.
    void Update(float realSeconds);
    /// Between frames. Suspends or resumes the game and its sound, and tells the ad network.
    void SetInBackground(bool inBackground);
    bool IsInBackground() const { return m_inBackground; }

    const DataFolder folder;
    ServiceLog log;
    LocalDevice device;
    LocalAds ads;
    LocalConsent consent;
    LocalAnalytics analytics;
    LocalRemoteConfig remoteConfig;
    LocalAttribution attribution;
    LocalStore store;
    LocalNotifications notifications;

private:
    void UpdateSuspension();

    Ref<LocalOverlay> m_overlay;  ///< absent between runs
    bool m_inBackground = false;
    bool m_suspended = false;
};

}  // namespace kv
