#pragma once

#include "engine/core/component.h"
#include "services/culture.h"

namespace kv {

/// Opens the base mode, times its rating prompt and ad breaks, and keeps the note of when the mode was last seen
/// running, from which time away is counted.
class BrainrotGameManager : public Component {
public:
    /// How long the base had been left when the mode opened, in whole minutes, at most a day; counted before the mode
    /// notes the time again. Nothing since the last visit is left out, so whatever the app did meanwhile (another
    /// mode, the home screen, the background, a relaunch) pays alike.
    static inline PerRun<int> minutesAway;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDeactivated() override;
    void OnAppPause(bool paused) override;
    Routine Open();
    void SaveLastTime();

    int noInterDuration = 0;  ///< seconds until the rating prompt; 0 once that has passed
    float noInterTimer = 0;
    bool on_off_ads_break = false;
    int ads_break_capping_time = 0;  ///< seconds
    float ads_break_timer = 0;
    LocalTime m_lastTimeSaved;
};

}  // namespace kv
