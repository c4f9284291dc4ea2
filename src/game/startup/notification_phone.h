#pragma once

#include <string>

#include "engine/core/component.h"
#include "services/culture.h"

namespace kv {

/// Invites the player back: on every way out of the app it replaces the reminders of the next thirty days.
class NotificationPhone : public Component {
public:
    std::string channelID = "channel_id";

    void OnStart() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { FSendMultipleNotis(); }

private:
    Routine AskPermission();
    void FSendMultipleNotis();
    void FSendNoti(int number, LocalTime fireTime, const char* text);
    /// The wait for the next time the clock shows `hour`, and `days` - 1 days more.
    static std::chrono::seconds FCalculateTimeUntil(LocalTime now, int hour, int days);

    static inline PerRun<bool> initialized;
};

}  // namespace kv
