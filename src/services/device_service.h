#pragma once

#include <string>

#include "services/culture.h"

namespace kv {

struct AppInfo {
    std::string productName = "Kelvaro";
    std::string identifier = "games.kelvaro.app";
    std::string version = "1.0";
    bool developmentBuild = false;
};

/// The phone or computer that the game runs on.
class DeviceService {
public:
    virtual ~DeviceService() = default;

    virtual const AppInfo& App() const = 0;
    /// The wall clock, which the player can set back.
    virtual LocalTime Now() const = 0;
    virtual const Culture& GetCulture() const = 0;
    virtual bool IsInternetReachable() const = 0;

    virtual void OpenUrl(const std::string& url) = 0;
    virtual void OpenWifiSettings() = 0;
    virtual void Vibrate(int milliseconds) = 0;
    virtual void CancelVibration() = 0;
};

}  // namespace kv
