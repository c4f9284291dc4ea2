#pragma once

namespace kv {

/// The device's vibrator, under the player's setting.
class Vibration {
public:
    static void Vibrate(int milliseconds);
    static void Cancel();
};

}  // namespace kv
