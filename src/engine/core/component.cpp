/*
 * Drives a component's life from its enabled flag, its removal and its object's active state, and
 * passes its timed work to the scheduler. `Refresh` compares the state that is due with the
 * present one and calls hooks only on a change, so repeated calls do no harm. Routines and delayed
 * calls carry different task kinds, so either can be stopped without the other.
 */
#include "engine/core/component.h"

#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace kv {
namespace {

Routine CallAfter(Wait wait, std::function<void()> call) {
    co_await wait;
    call();
}

Routine CallEvery(float first, float period, std::function<void()> call) {
    // Counts from the last due time, so late frames add no drift. Missed calls are dropped: with a
    // period of 1, a call due at 5 but made at 7.5 is next due at 7.5, not at 6.
    for (double due = Time::Now() + first;; due = std::max(due + period, Time::Now())) {
        co_await Seconds(float(due - Time::Now()));
        Guarded(call);
    }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_enabled, enabled) != enabled) Refresh();
}

void Component::Remove() { World::Current().m_doomedComponents.emplace_back(this); }

void Component::Refresh() {
    if (m_asleep) return;
    if (!m_created && !m_removed && m_object->IsActive()) {
        // Asleep meanwhile, so that whatever OnCreate switches, OnEnabled comes after it.
        m_created = m_asleep = true;
        Guarded([this] { OnCreate(); });
        m_asleep = false;
    }
    // Worked out only after `OnCreate`, which may have changed the flags. `m_running` is updated
    // before the hooks, so a hook that switches the component again sees the new state.
    const bool running = m_enabled && !m_removed && m_object->IsActive();
    if (std::exchange(m_running, running) == running) return;
    if (running) {
        World::Current().Enlist(*this);
        Guarded([this] { OnEnabled(); });
    } else {
        World::Current().Delist(*this);
        Guarded([this] { OnDeactivated(); });
    }
}

Task Component::Start(Routine routine) {
    if (!m_object->IsActive()) return {};
    m_hasRoutines = true;
    return TheSystem<Scheduler>().Start(*this, TaskKind::Routine, std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(m_hasRoutines, false)) TheSystem<Scheduler>().Stop(*this, TaskKind::Routine);
}

Task Component::Delay(Routine routine) {
    return TheSystem<Scheduler>().Start(*this, TaskKind::DelayedCall, std::move(routine));
}

Task Component::After(float seconds, std::function<void()> call) {
    return Delay(CallAfter(Seconds(seconds), std::move(call)));
}

Task Component::AfterReal(float seconds, std::function<void()> call) {
    return Delay(CallAfter(RealSeconds(seconds), std::move(call)));
}

Task Component::Every(float first, float period, std::function<void()> call) {
    return Delay(CallEvery(first, period, std::move(call)));
}

void Component::CancelDelayedCalls() { TheSystem<Scheduler>().Stop(*this, TaskKind::DelayedCall); }

}  // namespace kv
