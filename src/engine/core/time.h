#pragma once

#include <cstdint>

#include "engine/core/per_run.h"

namespace kv {

/// The game's clocks, in seconds. "Real" ones ignore the time scale; all stand still while the app is suspended.
class Time {
public:
    static constexpr float kStep = 1.0f / 60;  ///< the fixed physics step
    static constexpr float kLongestFrame = 0.1f;

    /// This frame's scaled time; `kStep` inside a physics step.
    static float Delta() { return s_state->inStep ? kStep : s_state->delta; }
    static float RealDelta() { return s_state->realDelta; }
    /// Scaled time since launch.
    static double Now() { return s_state->now; }
    static double RealNow() { return s_state->realNow; }
    static int64_t Frame() { return s_state->frame; }
    /// Physics steps since launch.
    static int64_t Step() { return s_state->step; }
    static bool InStep() { return s_state->inStep; }
    /// How far this frame lies between the last two physics steps, from 0 to 1.
    static float StepBlend() { return s_state->stepBlend; }

    static float Scale() { return s_state->scale; }
    static void SetScale(float scale) { s_state->scale = scale; }
    /// Frames a second that the window's loop aims for.
    static int TargetFrameRate() { return s_state->targetFrameRate; }
    static void SetTargetFrameRate(int rate) { s_state->targetFrameRate = rate; }

private:
    friend class Engine;

    struct State {
        double now = 0, realNow = 0;
        float delta = 0, realDelta = 0, scale = 1, stepBlend = 0;
        int64_t frame = 0, step = 0;
        int targetFrameRate = 60;
        bool inStep = false;
    };
    static PerRun<State> s_state;
};

}  // namespace kv
