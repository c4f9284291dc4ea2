#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/system.h"

namespace kv {

class Component;

/// Routines stop when their object is deactivated; delayed calls go on.
enum class TaskKind { Routine, DelayedCall };

struct TaskState : Tracked {
    TaskState(Component& taskOwner, TaskKind taskKind, Routine routine);

    Ref<Component> owner;
    TaskKind kind;
    Routine root;
    Routine::Handle waiting;  ///< the innermost routine
    Wait::Kind waitKind = Wait::Kind::Real;
    int64_t waitBegan = 0;  ///< frame, or step
    double wakeTime = 0;
    const std::function<bool()>* condition = nullptr;
    std::exception_ptr failure;
    bool stopped = false;
};

/// Resumes routines in the order they were started. For the core's own use: game code goes through `Component`.
class Scheduler : public System {
public:
    Task Start(Component& owner, TaskKind kind, Routine routine);
    void Stop(const Component& owner, TaskKind kind);
    void RunFrame();
    void RunPhysicsStep();

private:
    std::vector<std::unique_ptr<TaskState>> m_tasks;
};

}  // namespace kv
