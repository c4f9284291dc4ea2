#pragma once

#include <array>

#include "engine/core/object.h"
#include "engine/core/roster.h"

namespace kv {

/// Owns every object and calls the components' hooks. For the core's own use: the rest goes through `Object`,
/// `Scenes` and `Engine`.
class World {
public:
    World();
    ~World();
    static World& Current() { return *s_current; }

    /// The hidden parents of the top-level objects: the current scene's, and those kept across scenes.
    Object& SceneRoot() { return m_sceneRoot; }
    Object& KeptRoot() { return m_keptRoot; }

    void Build(const std::function<void()>& build);
    /// Wakes components that were added outside a build.
    void WakeSleepers() { Wake(0); }
    /// Calls one of the per-frame hooks, after any `OnStart` that is due.
    void Run(Hook hook);
    void RunStarts();
    /// Calls every running component.
    void Broadcast(const std::function<void(Component&)>& call);
    void RememberPosesBeforeStep();

    void DestroyDoomed();
    void DestroyScene() { Empty({&m_sceneRoot}); }
    void DestroyEverything() { Empty({&m_sceneRoot, &m_keptRoot}); }

    int CountObjects() const;
    /// The first active object whose position is not finite, or null.
    const Object* FindLostObject() const;

private:
    friend class Component;
    friend class Object;

    static constexpr std::array kLoopHooks{Hook::PhysicsStep, Hook::Frame, Hook::LateFrame};

    Roster<Component>& RosterOf(Hook hook) { return m_rosters[size_t(hook) - size_t(Hook::PhysicsStep)]; }
    void Wake(size_t first);
    void Enlist(Component& component);
    void Delist(Component& component);
    void Retire(const std::vector<Ref<Component>>& components);
    void Empty(std::initializer_list<Object*> roots);

    static inline World* s_current = nullptr;

    std::array<Roster<Component>, kLoopHooks.size()> m_rosters;
    Roster<Object> m_interpolated;
    std::vector<Ref<Component>> m_sleeping;
    std::vector<Ref<Component>> m_starting;
    std::vector<Ref<Object>> m_doomedObjects;
    std::vector<Ref<Component>> m_doomedComponents;
    int m_buildDepth = 0;
    Object m_sceneRoot{"Scene", nullptr};
    Object m_keptRoot{"Kept", nullptr};
};

}  // namespace kv
