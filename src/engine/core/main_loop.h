#pragma once

#include <functional>

namespace kv {

/// The way from any thread to the game.
class MainLoop {
public:
    /// Runs `work` early in the next frame that is not suspended, in the order posted. It is dropped if the app
    /// quits first. To reach a component, let it capture a `Callback` or `Ref` that was made on the main loop.
    static void Post(std::function<void()> work);

private:
    friend class Engine;
    static void RunPosted();
    static void DropPosted();
};

}  // namespace kv
