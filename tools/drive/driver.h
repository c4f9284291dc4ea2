#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "drive/hands.h"
#include "engine/core/random.h"
#include "engine/storage/key_value_store.h"
#include "pilots/pilot.h"
#include "services/local/local_services.h"

namespace kv {

class App;
class Object;

/// A command could not be carried out, or the game went wrong under it.
class DriveFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs the real game on a virtual clock of 1/60 s a frame, with no display, and plays it through `Hands`.
/// The app launches at the first frame, so the store and the device can be prepared before that.
class Driver {
public:
    struct Options {
        uint64_t seed = 1;
        std::filesystem::path data = {};  ///< empty: a fresh device, in memory
        IVec2 size{1280, 720};
        std::string locale = "en_US";
    };

    explicit Driver(const Options& options);
    ~Driver();

    /// Carries out commands, one a line (see the README), and returns what they print.
    std::string Run(std::string_view script);

    void Frame();
    void Wait(float seconds);
    /// False if the condition has not come true within `seconds`.
    bool WaitUntil(float seconds, const std::function<bool()>& condition);
    /// Quits. The next frame launches again on the same device.
    void Quit();
    /// Launches, unless the app is running.
    void Launch();

    void Enter(int gameId);
    void Home();
    /// Scrolls to the control if need be, and taps it or holds it that long.
    void Tap(std::string_view name, float seconds = 0);
    /// The mode's pilot plays until the game is decided, the time is up or `stop` holds.
    Outcome Autoplay(float seconds, const std::function<bool()>& stop = {});
    void Monkey(float seconds);
    void Shot(const std::filesystem::path& file);

    /// The object tagged "Player", or null.
    Object* Player();
    /// The milliseconds that each frame took since the last call, leaving out those under an ad.
    std::vector<double> TakeFrameTimes() { return std::exchange(m_frameTimes, {}); }

    Hands hands;
    KeyValueStore saved;
    LocalServices device;
    bool draws = false;                ///< whether every frame is drawn
    std::function<void()> everyFrame;  ///< for a test that keeps watch

private:
    void CheckHealth() const;

    uint64_t m_seed;
    RandomStream m_monkey;
    std::unique_ptr<App> m_app;
    std::unique_ptr<Pilot> m_pilot;
    int m_pilotScene = -1;  ///< the scene load that it was made in
    std::vector<double> m_frameTimes;
    int m_absentBefore;
};

}  // namespace kv
