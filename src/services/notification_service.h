#pragma once

#include <functional>
#include <string>

#include "services/culture.h"

namespace kv {

struct NotificationChannel {
    enum class Importance { Low, Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    LocalTime fireTime;
    bool showTimestamp = false;

    bool operator==(const Notification&) const = default;
};

enum class NotificationStatus { Unavailable, Unknown, Scheduled, Delivered };

/// Messages that the device shows at a set time while the game is not running.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void RequestPermission(std::function<void(bool allowed)> done) = 0;

    /// Returns the identity that the service gave it.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    virtual NotificationStatus StatusOf(int id) const = 0;
    /// Does nothing unless `id` is pending.
    virtual void UpdateScheduled(int id, const Notification& notification, const std::string& channelId) = 0;
    virtual void Cancel(int id) = 0;
    /// Pending and shown alike.
    virtual void CancelAll() = 0;
};

}  // namespace kv
