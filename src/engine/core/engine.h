#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/system.h"

namespace kv {

class Object;
class World;

/// One run of the app, from launch to quit; there is one at a time. It neither draws nor reads a clock: its host
/// says how long each frame was, so the same run plays in a window or as fast as a test can go.
class Engine {
public:
    explicit Engine(uint64_t seed = 1);
    /// Quits: `OnAppQuit`, then every object is destroyed, then a last save.
    ~Engine();
    static Engine& Current() { return *s_current; }

    void Frame(float realSeconds);

    /// Stops the game as a phone does in the background or under a full-screen ad: `OnAppPause`, then frames run
    /// only the input and save phases. Each `Suspend` needs its `Resume`.
    void Suspend();
    void Resume();
    bool IsSuspended() const { return m_suspensions > 0; }

    int CountObjects() const;
    /// The first active object whose position is not finite, or null.
    const Object* FindLostObject() const;

private:
    friend class System;

    struct OwnedSystem {
        std::unique_ptr<System> system;
        System** slot;
    };

    void Run(Phase phase);
    void RunPhysicsSteps();
    void Simulate();

    static inline Engine* s_current = nullptr;

    std::unique_ptr<World> m_world;
    std::vector<OwnedSystem> m_systems;
    std::array<std::vector<std::unique_ptr<std::function<void()>>>, size_t(Phase::Count)> m_work;
    double m_unstepped = 0;  ///< scaled seconds that physics has yet to catch up on
    int m_suspensions = 0;
};

}  // namespace kv
