#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/core/ref.h"

namespace kv {

struct TaskState;

/// A timed sequence of steps, written as a coroutine and run by `Component::Start`. It waits with
/// `co_await Seconds(1)`, `RealSeconds`, `NextFrame`, `NextPhysicsStep`, `Until`, or on another routine.
/// Write routines as member functions with value parameters, and hold others by `Ref` across a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
    };
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const;

        TaskState* task = nullptr;
        Handle caller;
    };

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const;
    void await_resume() const {}

private:
    friend struct TaskState;
    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

/// A started routine or a delayed call. Dropping the handle stops nothing.
class Task {
public:
    Task() = default;
    explicit Task(TaskState& state);

    bool IsRunning() const;
    /// A routine that stops itself goes on until its next wait.
    void Stop();

private:
    Ref<TaskState> m_state;
};

/// What a routine can wait for. A wait in frames or seconds never ends in the frame it began in.
struct Wait : std::suspend_always {
    enum class Kind { Scaled, Real, PhysicsStep, Condition };

    Wait(Kind waitKind, float duration) : kind(waitKind), seconds(duration) {}
    void await_suspend(Routine::Handle routine) const;

    Kind kind;
    float seconds;
};

inline Wait Seconds(float seconds) { return {Wait::Kind::Scaled, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::Real, seconds}; }
inline Wait NextFrame() { return RealSeconds(0); }
/// Ends after the contacts of the next physics step.
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep, 0}; }

/// Waits until the condition holds, asking once a frame; not at all when it holds already.
class Until {
public:
    template <class Condition>
    explicit Until(Condition condition) : m_condition(condition) {
        // g++ 12 destroys the captures of a lambda inside a co_await expression twice.
        static_assert(std::is_trivially_copyable_v<Condition>, "capture only this, Refs and plain values");
    }

    bool await_ready() const { return m_condition(); }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

private:
    std::function<bool()> m_condition;
};

}  // namespace kv
