#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace kv {

namespace ui {
class Control;
}

/// Fingers on the touch screen: all that a script or a pilot can do to the game. What they do is felt in the next
/// frame. Controls are found by object name or label, and one that is hidden or covered cannot be used.
class Hands {
public:
    /// Holds the stick there until told otherwise, landing on it again whenever it comes back. Zero lets go.
    void Stick(Vec2 value) { m_stick = value; }
    /// Drags the camera by that many pixels, right and up.
    bool Look(Vec2 pixels);
    /// Presses for one frame. False when no finger can reach it.
    bool Tap(std::string_view name);
    bool Tap(const ui::Control& control);
    /// Keeps a finger on the control, or lifts it.
    bool Hold(std::string_view name, bool down = true);
    /// Whether a finger could reach it now.
    static bool CanReach(std::string_view name);

    /// Lands on one pixel and lifts at another a frame later, whatever is there.
    void Swipe(Vec2 from, Vec2 to);
    void LiftAll();

    /// The driver calls these around every frame.
    void BeforeFrame();
    void AfterFrame();

private:
    struct Finger {
        int id = 0;
        Vec2 position{0};
    };

    Finger Land(Vec2 pixel);

    Vec2 m_stick{0};
    std::optional<Finger> m_thumb;
    std::map<std::string, Finger, std::less<>> m_held;
    std::vector<Finger> m_lifting;
    int m_nextId = 0;
};

}  // namespace kv
