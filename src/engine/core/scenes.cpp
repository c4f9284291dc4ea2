/*
 * Keeps the registered scenes and a queue of loads that Advance moves on one stage per call: first
 * to 0.9, then through activation to 1. The queue and the caller hold copies of a SceneLoad with
 * one shared state, so AllowActivation on the caller's copy reaches the queued one.
 */
#include "engine/core/scenes.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/core/system.h"
#include "engine/core/world.h"

namespace kv {
namespace {

constexpr float kReady = 0.9f;

struct SceneList : System {
    struct Entry {
        std::string name;
        Prefab build;
    };
    std::vector<Entry> entries;
    std::vector<SceneLoad> loads;
    std::string current;
    int loadCount = 0;
    double buildSeconds = 0;
};

void Activate(SceneList& list, const SceneList::Entry& entry) {
    // The old scene goes first, so code that runs during its destruction still reads the old
    // CurrentName and LoadCount.
    World::Current().DestroyScene();
    list.current = entry.name;
    ++list.loadCount;
    const auto began = std::chrono::steady_clock::now();
    Build([&] { entry.build(Scenes::Root()); });
    list.buildSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    Scenes::loaded();
}

}  // namespace

void Scenes::Register(std::string name, Prefab build) {
    TheSystem<SceneList>().entries.push_back({std::move(name), std::move(build)});
}

SceneLoad Scenes::LoadAsync(std::string_view name) {
    const auto& entries = TheSystem<SceneList>().entries;
    // A name that is not found gives the list's size as the index, which the other overload
    // rejects. With duplicate names the first registered wins.
    return LoadAsync(int(std::ranges::find(entries, name, &SceneList::Entry::name) - entries.begin()));
}

SceneLoad Scenes::LoadAsync(int buildIndex) {
    SceneList& list = TheSystem<SceneList>();
    SceneLoad load;
    if (buildIndex < 0 || buildIndex >= int(list.entries.size())) {
        Log::Error("asked to load a scene that is not in the list");
        load.m_state->progress = 1;
        return load;
    }
    load.m_state->index = buildIndex;
    list.loads.push_back(load);
    return load;
}

void Scenes::Load(std::string_view name) {
    const SceneLoad load = LoadAsync(name);
    // Skips the first stage, so the next Advance activates the scene. A rejected load is already
    // at 1 and stays there.
    if (!load.IsDone()) load.m_state->progress = kReady;
}

void Scenes::Advance() {
    SceneList& list = TheSystem<SceneList>();
    // The count is taken beforehand, so a load requested while a scene is being built waits for
    // the next Advance. The shared pointer is copied because such a request can reallocate the
    // list.
    for (size_t i = 0, count = list.loads.size(); i < count; ++i) {
        const auto state = list.loads[i].m_state;
        if (state->progress < kReady) {
            state->progress = kReady;
        } else if (state->allowed) {
            state->progress = 1;
            Activate(list, list.entries[state->index]);
        }
    }
    std::erase_if(list.loads, [](const SceneLoad& load) { return load.IsDone(); });
}

std::string Scenes::CurrentName() { return TheSystem<SceneList>().current; }

int Scenes::LoadCount() { return TheSystem<SceneList>().loadCount; }

double Scenes::BuildSeconds() { return TheSystem<SceneList>().buildSeconds; }

Object& Scenes::Root() { return World::Current().SceneRoot(); }

Object& Scenes::KeptRoot() { return World::Current().KeptRoot(); }

}  // namespace kv
