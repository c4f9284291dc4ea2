/*
 * Stands in for a phone's notifications by recording them, with permission granted as soon as it
 * is requested.
 */
#pragma once

#include <map>

#include "services/local/service_log.h"
#include "services/notification_service.h"

namespace kv {

/// Keeps the list of pending notifications in the data folder, and never displays one.
class LocalNotifications final : public NotificationService {
public:
    static constexpr const char* kFileName = "notifications.json";

    LocalNotifications(const DataFolder& folder, ServiceLog& log) : m_folder(folder), m_log(log) {}

    /// By identity.
    const std::map<int, Notification>& Pending() const { return m_pending; }
    bool WasPermissionAsked() const { return m_permissionAsked; }

    // Channels have no effect here; Send and UpdateScheduled ignore their channel too.
    void RegisterChannel(const NotificationChannel&) override {}
    void RequestPermission(std::function<void(bool)> done) override;
    int Send(const Notification& notification, const std::string& channelId) override;
    NotificationStatus StatusOf(int id) const override;
    void UpdateScheduled(int id, const Notification& notification, const std::string& channelId) override;
    void Cancel(int id) override;
    void CancelAll() override;

private:
    void Save() const;

    // Folder and log are borrowed and must outlive this object.
    const DataFolder& m_folder;
    ServiceLog& m_log;
    // Sorted, as Send takes the next id from the last key. Entries stay after their time has
    // passed, until they are cancelled.
    std::map<int, Notification> m_pending;
    bool m_permissionAsked = false;
};

}  // namespace kv
