#pragma once

#include <functional>
#include <memory>

namespace kv {

/// The moments of a frame at which systems work, in order. The components' own hooks are shown between them.
enum class Phase {
    Input,  ///< also while suspended
    // queued results, OnStart; then for each fixed step: OnPhysicsStep,
    StepTweens,
    Characters,
    Bodies,
    Contacts,
    // OnFrame, routines
    Tweens,
    Animation,
    // OnLateFrame
    Cameras,
    Effects,  ///< whatever follows the camera or only matters to eye and ear
    // deferred destroys
    Save,  ///< also while suspended, and once more on quit
    Count
};

/// Engine-wide state that lasts one run of the app, such as the physics world. It is made by the first
/// `TheSystem<T>()` and freed after the last object, newest first.
class System {
public:
    virtual ~System() = default;

protected:
    /// For the constructor: does `work` in that phase of every frame or step.
    static void RunIn(Phase phase, std::function<void()> work);

private:
    template <class T>
    friend T& TheSystem();
    static void Adopt(std::unique_ptr<System> system, System*& slot);
};

template <class T>
T& TheSystem() {
    static System* slot = nullptr;
    if (!slot) System::Adopt(std::make_unique<T>(), slot);
    return static_cast<T&>(*slot);
}

}  // namespace kv
