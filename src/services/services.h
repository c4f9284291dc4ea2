#pragma once

namespace kv {

class AdService;
class AnalyticsService;
class AttributionService;
class ConsentService;
class DeviceService;
class KeyValueStore;
class NotificationService;
class RemoteConfigService;
class StoreService;

/// Everything outside the game that it talks to: `Services::Get().device.Now()`.
///
/// A service may call back on any thread and at any moment, also before the call that asked has returned, so the game
/// hands every such callback to the main loop.
struct Services {
    KeyValueStore& saved;
    AdService& ads;
    ConsentService& consent;
    AnalyticsService& analytics;
    RemoteConfigService& remoteConfig;
    AttributionService& attribution;
    StoreService& store;
    NotificationService& notifications;
    DeviceService& device;

    /// Those of the innermost ServicesScope. Throws std::logic_error when there is none.
    static const Services& Get();
};

/// Makes a set of services the game's for as long as it lives.
class ServicesScope {
public:
    explicit ServicesScope(const Services& services);
    ~ServicesScope();
    ServicesScope(const ServicesScope&) = delete;
    ServicesScope& operator=(const ServicesScope&) = delete;

private:
    Services m_services;
    const Services* m_outer;
};

}  // namespace kv
