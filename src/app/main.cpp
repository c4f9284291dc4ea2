/*
 * Sets up storage, window, sound and device, then loops: pump events, pass on background changes,
 * play a frame, present it and sleep. An exception that escapes is logged and becomes exit code 1.
 */
#include <chrono>
#include <random>
#include <thread>

#include "app/app.h"
#include "app/data_path.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/window_events.h"
#include "engine/platform/window.h"
#include "engine/storage/key_value_store.h"
#include "game/startup/remote_mirror.h"
#include "services/local/local_services.h"

namespace kv {
namespace {

using Clock = std::chrono::steady_clock;

void Play() {
    const std::filesystem::path folder = DataPath();
    KeyValueStore saved = folder.empty() ? KeyValueStore() : KeyValueStore(folder);
    Window::Open("Kelvaro", {1280, 720});
    const AudioDevice audio;
    LocalServices device({.folder = folder, .remoteDefaults = DefaultRemoteValues()});
    // Declared last so that it is destroyed first, while the device and the store it refers to
    // still exist.
    App app(device, saved, std::random_device{}());

    for (Clock::time_point previous = Clock::now();;) {
        const Window::Status status = Window::Pump(input::FeedWindowEvent);
        if (status.quit) return;
        if (status.inBackground != device.IsInBackground()) device.SetInBackground(status.inBackground);

        const Clock::time_point began = Clock::now();
        // The exchange yields the last start and stores this one, so the step includes the time
        // slept.
        app.Frame(std::chrono::duration<float>(began - std::exchange(previous, began)).count());
        if (!status.inBackground) Window::Present();
        // Counted from the frame's start: at a target of 60 the wait ends 16,666 microseconds
        // after it, and a longer frame gets no sleep.
        std::this_thread::sleep_until(began + std::chrono::microseconds(1'000'000 / Time::TargetFrameRate()));
    }
}

}  // namespace
}  // namespace kv

int main() {
    try {
        kv::Play();
        return 0;
    } catch (const std::exception& failure) {
        kv::Log::Error("{}", failure.what());
        return 1;
    }
}
