/*
 * Keeps the scheduled notifications in a map and writes the whole list to a file again whenever
 * one is sent, changed or cancelled. Sending and cancelling are also logged, while changing one is
 * not.
 */
#include "services/local/local_notifications.h"

#include <nlohmann/json.hpp>

namespace kv {
namespace {

std::string Timestamp(LocalTime time) { return Culture{.dateTime = "y-MM-ddTHH:mm:ss"}.DateTime(time); }

}  // namespace

void LocalNotifications::RequestPermission(std::function<void(bool)> done) {
    m_permissionAsked = true;
    done(true);
}

int LocalNotifications::Send(const Notification& notification, const std::string&) {
    // One more than the highest pending id: after 1, 2 and 5 comes 6, and an empty list starts at
    // 1. Ids are unique only among the pending ones.
    const int id = m_pending.empty() ? 1 : m_pending.rbegin()->first + 1;
    m_pending[id] = notification;
    m_log.Record("notification", "schedule",
                 {{"id", id}, {"at", Timestamp(notification.fireTime)}, {"text", notification.text}});
    Save();
    return id;
}

NotificationStatus LocalNotifications::StatusOf(int id) const {
    return m_pending.contains(id) ? NotificationStatus::Scheduled : NotificationStatus::Unknown;
}

void LocalNotifications::UpdateScheduled(int id, const Notification& notification, const std::string&) {
    const auto pending = m_pending.find(id);
    // An unknown id is ignored, and an unchanged notification costs no write.
    if (pending == m_pending.end() || pending->second == notification) return;
    pending->second = notification;
    Save();
}

void LocalNotifications::Cancel(int id) {
    m_pending.erase(id);
    m_log.Record("notification", "cancel", {{"id", id}});
    Save();
}

void LocalNotifications::CancelAll() {
    m_pending.clear();
    m_log.Record("notification", "cancel_all");
    Save();
}

void LocalNotifications::Save() const {
    // The ordered kind keeps the keys as listed here, and the map gives ascending ids, so the same
    // list makes the same text.
    auto list = nlohmann::ordered_json::array();
    for (const auto& [id, pending] : m_pending) {
        list.push_back(
            {{"id", id}, {"at", Timestamp(pending.fireTime)}, {"title", pending.title}, {"text", pending.text}});
    }
    m_folder.Write(kFileName, list.dump(2) + '\n');
}

}  // namespace kv
