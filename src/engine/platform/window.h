#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"

union SDL_Event;

namespace kv {

/// The process's one window and its GL context; both last until the process ends. Opening throws
/// `std::runtime_error`, with one clear line, when there is no display or no OpenGL ES 3.
class Window {
public:
    /// What has happened to the app so far.
    struct Status {
        bool quit = false;
        bool inBackground = false;  ///< minimised; merely losing the focus is not
    };

    /// A resizable window, which `Screen::Size()` follows from now on.
    static void Open(const std::string& title, IVec2 size);
    /// A context that needs no display. Does nothing when there is one already.
    static void OpenOffscreen();

    /// Passes every waiting event to `onEvent`.
    static Status Pump(const std::function<void(const SDL_Event&)>& onEvent);
    /// Draws the running engine and shows the picture.
    static void Present();
};

}  // namespace kv
