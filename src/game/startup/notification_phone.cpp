/*
 * On each way out of the app the old reminders are cancelled and the whole table is scheduled
 * again, counted from the current local time. `OnStart` prepares this by registering the channel
 * that the reminders are sent on, and asks for permission only after the consent step has ended.
 */
#include "game/startup/notification_phone.h"

#include "game/startup/consent.h"
#include "services/device_service.h"
#include "services/notification_service.h"
#include "services/services.h"

namespace kv {
namespace {

constexpr const char* kPlayNow = "Let's play now!🎮🕹";
constexpr const char* kTimeToPlay = "Time to play the game!";
constexpr const char* kRelax = "Come relieve stress with me.";
constexpr const char* kChallenge = "Don't be discouraged, let's overcome the challenge together 💖💖";

struct Reminder {
    int hour;
    int days;
    const char* text;
};

// One day means the next time the clock shows that hour. After an exit at 20:00 the first two
// entries fire the next day at 6:00 and 18:00; after an exit at 10:00 the second fires the same
// evening, before the first.
constexpr Reminder kReminders[] = {
    {.hour = 6, .days = 1, .text = kPlayNow},      {.hour = 18, .days = 1, .text = kTimeToPlay},
    {.hour = 18, .days = 2, .text = kTimeToPlay},  {.hour = 6, .days = 4, .text = kRelax},
    {.hour = 18, .days = 6, .text = kChallenge},   {.hour = 18, .days = 8, .text = kTimeToPlay},
    {.hour = 18, .days = 10, .text = kPlayNow},    {.hour = 18, .days = 12, .text = kTimeToPlay},
    {.hour = 18, .days = 15, .text = kRelax},      {.hour = 18, .days = 18, .text = kChallenge},
    {.hour = 18, .days = 23, .text = kPlayNow},    {.hour = 18, .days = 26, .text = kPlayNow},
    {.hour = 18, .days = 30, .text = kTimeToPlay},
};

NotificationService& Notifications() { return Services::Get().notifications; }

}  // namespace

void NotificationPhone::OnStart() {
    // The flag is shared by all instances, so the channel is registered and the permission asked
    // for once a run.
    if (initialized) return;
    initialized = true;
    Notifications().RegisterChannel({.id = channelID,
                                     .name = "Default Channel",
                                     .description = "Generic Notifications",
                                     .importance = NotificationChannel::Importance::High});
    Start(AskPermission());
}

Routine NotificationPhone::AskPermission() {
    co_await Until([] { return *CMPManager::Initialized; });
    // The answer changes nothing here: without the permission the device just does not display the reminders.
    Notifications().RequestPermission([](bool) {});
}

void NotificationPhone::OnAppPause(bool paused) {
    // The call also comes on the way back into the app, when nothing is to be scheduled.
    if (paused && initialized) FSendMultipleNotis();
}

void NotificationPhone::FSendMultipleNotis() {
    // Without this, leaving the app twice would leave two sets of reminders.
    Notifications().CancelAll();
    const LocalTime now = Services::Get().device.Now();
    int number = 0;
    for (const Reminder& reminder : kReminders) {
        FSendNoti(++number, now + FCalculateTimeUntil(now, reminder.hour, reminder.days), reminder.text);
    }
}

std::chrono::seconds NotificationPhone::FCalculateTimeUntil(LocalTime now, int hour, int days) {
    // Starts from today's midnight. For hour 18 and 2 days, an exit on Monday at 20:00 gives
    // Monday 18:00, which has passed and becomes Tuesday; the extra day makes it Wednesday 18:00,
    // a wait of 46 hours. An exit at 10:00 gives Tuesday 18:00, or 32 hours.
    LocalTime target = std::chrono::floor<std::chrono::days>(now) + std::chrono::hours(hour);
    // At exactly the given hour the target stays today, so with 1 day the wait is zero.
    if (now > target) target += std::chrono::days(1);
    return target + std::chrono::days(days - 1) - now;
}

void NotificationPhone::FSendNoti(int number, LocalTime fireTime, const char* text) {
    const Notification notification = {.title = Services::Get().device.App().productName,
                                       .text = text,
                                       .smallIcon = "icon_0",
                                       .largeIcon = "icon_1",
                                       .fireTime = fireTime,
                                       .showTimestamp = true};
    switch (Notifications().StatusOf(Notifications().Send(notification, channelID))) {
        // One more attempt, whose status is not checked.
        case NotificationStatus::Unknown: Notifications().Send(notification, channelID); break;
        case NotificationStatus::Scheduled: Notifications().UpdateScheduled(number, notification, channelID); break;
        case NotificationStatus::Delivered: Notifications().Cancel(number); break;
        case NotificationStatus::Unavailable: break;
    }
}

}  // namespace kv
