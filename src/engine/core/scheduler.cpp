/*
 * Runs routines as tasks: Start runs one up to its first wait, the awaited object records in the
 * TaskState what to wait for, and RunFrame or RunPhysicsStep resumes it when that is due. Nested
 * routines share the TaskState of their root, so a task has one innermost handle to resume.
 * Stopping only sets a flag; the coroutines are freed at the end of RunFrame.
 */
#include "engine/core/scheduler.h"

#include "engine/core/component.h"

namespace kv {
namespace {

// Sixty frames of 1/60 s must count as a second, however they round.
constexpr double kTimeSlack = 1e-5;

bool IsLive(const TaskState& task) { return !task.stopped && task.owner; }

void Resume(TaskState& task) {
    task.waiting.resume();
    // The exception was stored as the coroutine ended and is thrown again here, on the scheduler's
    // side. Guarded handles only an AbsentReference; others pass on to the caller.
    if (task.failure) Guarded([&] { std::rethrow_exception(std::exchange(task.failure, {})); });
}

bool IsDue(TaskState& task) {
    // A wait begun in frame 10 is due in frame 11 at the earliest. NextFrame, a wait of zero
    // seconds, depends on this.
    if (task.waitKind == Wait::Kind::PhysicsStep || task.waitBegan == Time::Frame()) return false;
    if (task.waitKind == Wait::Kind::Scaled) return Time::Now() + kTimeSlack >= task.wakeTime;
    if (task.waitKind == Wait::Kind::Real) return Time::RealNow() + kTimeSlack >= task.wakeTime;
    // The condition runs outside its coroutine, so an absent reference in it must end the task
    // here.
    try {
        return (*task.condition)();
    } catch (const AbsentReference& absent) {
        absent.Report();
        task.stopped = true;
        return false;
    }
}

TaskState& BeginWait(Routine::Handle routine, Wait::Kind kind) {
    TaskState& task = *routine.promise().task;
    task.waiting = routine;
    task.waitKind = kind;
    task.waitBegan = kind == Wait::Kind::PhysicsStep ? Time::Step() : Time::Frame();
    return task;
}

}  // namespace

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) const noexcept {
    const promise_type& promise = finished.promise();
    // A finished inner routine hands control straight to its caller. If the task was stopped or
    // has failed, the caller stays suspended, so an exception in an inner routine ends the whole
    // task and its callers cannot catch it.
    if (promise.caller && !promise.task->stopped) return promise.caller;
    promise.task->stopped = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() const {
    task->failure = std::current_exception();
    task->stopped = true;
}

Routine::Handle Routine::await_suspend(Handle caller) const {
    // The inner routine has not run yet; it needs the task before its own first wait looks it up.
    m_handle.promise().task = caller.promise().task;
    m_handle.promise().caller = caller;
    return m_handle;
}

void Wait::await_suspend(Routine::Handle routine) const {
    BeginWait(routine, kind).wakeTime = (kind == Kind::Scaled ? Time::Now() : Time::RealNow()) + seconds;
}

void Until::await_suspend(Routine::Handle routine) const {
    // The pointer stays good during the wait because the Until lives in the suspended coroutine's
    // frame.
    BeginWait(routine, Wait::Kind::Condition).condition = &m_condition;
}

Task::Task(TaskState& state) : m_state(state) {}

bool Task::IsRunning() const { return m_state && IsLive(*m_state); }

void Task::Stop() {
    if (m_state) m_state->stopped = true;
}

TaskState::TaskState(Component& taskOwner, TaskKind taskKind, Routine routine)
    : owner(taskOwner), kind(taskKind), root(std::move(routine)), waiting(root.m_handle) {
    waiting.promise().task = this;
}

Task Scheduler::Start(Component& owner, TaskKind kind, Routine routine) {
    // Held by pointer so that the TaskState keeps its address when the list grows; the promises
    // point to it.
    TaskState& task = *m_tasks.emplace_back(std::make_unique<TaskState>(owner, kind, std::move(routine)));
    Resume(task);
    return Task(task);
}

void Scheduler::Stop(const Component& owner, TaskKind kind) {
    for (const auto& task : m_tasks) {
        if (task->kind == kind && task->owner == &owner) task->stopped = true;
    }
}

void Scheduler::RunFrame() {
    // Resumed routines may start others, so the size is read anew each time. Indexing survives the
    // list's reallocation.
    for (size_t i = 0; i < m_tasks.size(); ++i) {
        TaskState& task = *m_tasks[i];
        if (IsLive(task) && IsDue(task)) Resume(task);
    }
    // No routine is on the stack here, so this is where stopped ones are freed.
    std::erase_if(m_tasks, [](const auto& task) { return !IsLive(*task); });
}

void Scheduler::RunPhysicsStep() {
    for (size_t i = 0; i < m_tasks.size(); ++i) {
        TaskState& task = *m_tasks[i];
        if (task.waitKind == Wait::Kind::PhysicsStep && task.waitBegan != Time::Step() && IsLive(task)) Resume(task);
    }
}

}  // namespace kv
