#pragma once

#include <optional>

#include "services/device_service.h"
#include "services/local/service_log.h"

namespace kv {

/// A desktop in the place of a phone. Addresses, the Wi-Fi screen and the vibrator are only logged.
class LocalDevice final : public DeviceService {
public:
    /// An empty `locale` means the environment's. A virtual clock starts at the real time and moves by `Advance`.
    LocalDevice(ServiceLog& log, std::string_view locale, bool virtualClock);

    AppInfo app;
    bool online = true;

    void Advance(float seconds) { m_virtualSeconds += seconds; }
    void MoveClock(std::chrono::seconds by) { m_clockShift += by; }
    void SetClock(LocalTime time);

    const AppInfo& App() const override { return app; }
    LocalTime Now() const override;
    const Culture& GetCulture() const override { return m_culture; }
    bool IsInternetReachable() const override { return online; }

    void OpenUrl(const std::string& url) override { m_log.Record("store", "open_url", {{"url", url}}); }
    void OpenWifiSettings() override { m_log.Record("device", "wifi_settings"); }
    void Vibrate(int milliseconds) override { m_log.Record("device", "vibrate", {{"milliseconds", milliseconds}}); }
    void CancelVibration() override { m_log.Record("device", "cancel_vibration"); }

private:
    ServiceLog& m_log;
    Culture m_culture;
    std::optional<LocalTime> m_virtualStart;
    double m_virtualSeconds = 0;
    std::chrono::seconds m_clockShift{0};
};

}  // namespace kv
