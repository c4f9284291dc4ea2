/*
 * Owns the world and the systems and runs each frame in a fixed order: clock, input, the game
 * itself unless suspended, destruction of doomed objects, saving. Physics runs inside the game
 * part in steps of constant length, as many as the scaled time calls for. Systems hook their work
 * into the phases through `RunIn`, and it runs in the order in which it was added.
 */
#include "engine/core/engine.h"

#include "engine/core/component.h"
#include "engine/core/main_loop.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace kv {

PerRun<Time::State> Time::s_state;

void System::RunIn(Phase phase, std::function<void()> work) {
    Engine::Current().m_work[size_t(phase)].push_back(std::make_unique<std::function<void()>>(std::move(work)));
}

void System::Adopt(std::unique_ptr<System> system, System*& slot) {
    slot = system.get();
    Engine::Current().m_systems.push_back({std::move(system), &slot});
}

Engine::Engine(uint64_t seed) : m_world(std::make_unique<World>()) {
    s_current = this;
    PerRunBase::ResetAll();
    MainLoop::DropPosted();
    Random() = RandomStream(seed);
}

Engine::~Engine() {
    m_world->Broadcast([](Component& component) { component.OnAppQuit(); });
    // Objects go before the systems, so that their teardown hooks still find the systems they use.
    m_world->DestroyEverything();
    Run(Phase::Save);
    while (!m_systems.empty()) {
        OwnedSystem newest = std::move(m_systems.back());
        m_systems.pop_back();
        // Newest first, and the slot is cleared only afterwards, so it still points to the system
        // during its destructor. A system adopted meanwhile joins the list and is destroyed by the
        // same loop.
        newest.system.reset();
        *newest.slot = nullptr;
    }
    MainLoop::DropPosted();
    s_current = nullptr;
}

void Engine::Frame(float realSeconds) {
    Time::State& time = *Time::s_state;
    // A long stall counts as one longest frame, which also limits how many physics steps have to
    // catch up.
    time.realDelta = std::clamp(realSeconds, 0.0f, Time::kLongestFrame);
    // While suspended the scaled delta is 0 and both clocks stand still, but frames are still
    // counted.
    time.delta = IsSuspended() ? 0 : time.realDelta * time.scale;
    ++time.frame;
    if (!IsSuspended()) {
        time.realNow += time.realDelta;
        time.now += time.delta;
        Scenes::Advance();
    }
    m_world->WakeSleepers();
    Run(Phase::Input);
    if (!IsSuspended()) Simulate();
    m_world->DestroyDoomed();
    Run(Phase::Save);
}

void Engine::Simulate() {
    MainLoop::RunPosted();
    m_world->RunStarts();
    RunPhysicsSteps();
    m_world->Run(Hook::Frame);
    TheSystem<Scheduler>().RunFrame();
    Run(Phase::Tweens);
    Run(Phase::Animation);
    m_world->Run(Hook::LateFrame);
    Run(Phase::Cameras);
    Run(Phase::Effects);
}

void Engine::RunPhysicsSteps() {
    Time::State& time = *Time::s_state;
    // The remainder carries over: starting from none, a frame of 2.5 steps runs two and leaves a
    // blend of 0.5; a next one of 0.6 steps runs one and leaves 0.1.
    for (m_unstepped += time.delta; m_unstepped >= Time::kStep; m_unstepped -= Time::kStep) {
        ++time.step;
        time.inStep = true;
        m_world->RememberPosesBeforeStep();
        m_world->Run(Hook::PhysicsStep);
        for (Phase phase : {Phase::StepTweens, Phase::Characters, Phase::Bodies, Phase::Contacts}) Run(phase);
        TheSystem<Scheduler>().RunPhysicsStep();
        time.inStep = false;
    }
    time.stepBlend = float(m_unstepped / Time::kStep);
}

void Engine::Run(Phase phase) {
    // By index, and each function in a place of its own: the work may bring new systems into being.
    const auto& work = m_work[size_t(phase)];
    for (size_t i = 0; i < work.size(); ++i) Guarded(*work[i]);
    m_world->WakeSleepers();
}

void Engine::Suspend() {
    // Suspensions nest: with two in force, the first `Resume` only lowers the count and the second
    // one wakes the game. A `Resume` too many is ignored.
    if (m_suspensions++ > 0) return;
    m_world->Broadcast([](Component& component) { component.OnAppPause(true); });
    // Saves at once, since a phone may end an app in the background without further notice.
    Run(Phase::Save);
}

void Engine::Resume() {
    if (m_suspensions == 0 || --m_suspensions > 0) return;
    m_world->Broadcast([](Component& component) { component.OnAppPause(false); });
}

int Engine::CountObjects() const { return m_world->CountObjects(); }

const Object* Engine::FindLostObject() const { return m_world->FindLostObject(); }

}  // namespace kv
