/*
 * Takes components from building to freeing. Those made during a Build sleep until the outermost
 * one ends, then wake, queue for OnStart and join a roster for each loop hook they have.
 * Destruction is deferred: doomed objects and components collect in lists until DestroyDoomed
 * retires and frees them. Hooks can build, stop or doom things at nearly any point, so the loops
 * here use indices, copies and Refs.
 */
#include "engine/core/world.h"

#include "engine/core/component.h"

namespace kv {
namespace {

int CountBelow(const Object& object) {
    int count = 0;
    for (const Object* child : object.Children()) count += 1 + CountBelow(*child);
    return count;
}

const Object* FindLostBelow(const Object& object) {
    for (const Object* child : object.Children()) {
        if (!child->IsActive()) continue;
        if (!IsFinite(child->Position())) return child;
        if (const Object* lost = FindLostBelow(*child)) return lost;
    }
    return nullptr;
}

}  // namespace

World::World() { s_current = this; }

World::~World() { s_current = nullptr; }

void World::Build(const std::function<void()>& build) {
    const size_t first = m_sleeping.size();
    ++m_buildDepth;
    try {
        build();
    } catch (...) {
        // The depth must come back down even on failure, or no later Build would reach zero and
        // wake its components.
        --m_buildDepth;
        throw;
    }
    if (--m_buildDepth == 0) Wake(first);
}

void World::Wake(size_t first) {
    while (m_sleeping.size() > first) {
        // The batch is taken off the list first because Refresh can add new sleepers, which the
        // outer loop then picks up. Refs let a component vanish midway.
        const std::vector<Ref<Component>> batch(m_sleeping.begin() + ptrdiff_t(first), m_sleeping.end());
        m_sleeping.resize(first);
        // All wake before any is created: a hook that activates a neighbour then finds it created.
        for (const Ref<Component>& component : batch) {
            if (component) component->m_asleep = false;
        }
        for (const Ref<Component>& component : batch) {
            if (component) component->Refresh();
        }
    }
}

void World::Enlist(Component& component) {
    // A component passes here twice: first it is queued, then RunStarts marks it started and
    // enlists it again, this time into the rosters.
    if (!component.m_started) {
        m_starting.emplace_back(component);
        return;
    }
    for (Hook hook : kLoopHooks) {
        if (component.m_hooks & Bit(hook)) RosterOf(hook).Add(component);
    }
}

void World::Delist(Component& component) {
    for (Hook hook : kLoopHooks) {
        // An unstarted component is in no roster. Its entry in the start queue stays and RunStarts
        // skips it if it is not running.
        if (component.m_started && (component.m_hooks & Bit(hook))) RosterOf(hook).Remove(component);
    }
}

void World::RunStarts() {
    WakeSleepers();
    // OnStart may queue more components, and these start in the same pass because the size is read
    // each time.
    for (size_t i = 0; i < m_starting.size(); ++i) {
        Component* component = m_starting[i].Get();
        // The test of m_started also drops the second entry of a component that was queued twice
        // before starting.
        if (!component || !component->m_running || component->m_started || component->Self().IsDoomed()) continue;
        // Set before Enlist, which would otherwise queue it again, and before OnStart, so that a
        // component stopped by its own OnStart is taken out of the rosters.
        component->m_started = true;
        Enlist(*component);
        if (component->m_hooks & Bit(Hook::Start)) Guarded([&] { component->OnStart(); });
        WakeSleepers();
    }
    m_starting.clear();
}

void World::Run(Hook hook) {
    RunStarts();
    const auto call = hook == Hook::Frame       ? &Hooks::OnFrame
                      : hook == Hook::LateFrame ? &Hooks::OnLateFrame
                                                : &Hooks::OnPhysicsStep;
    // Guarded wraps each call separately, so an absent reference costs one component its turn and
    // the rest still run.
    RosterOf(hook).ForEach([call](Hooks& component) { Guarded([&] { (component.*call)(); }); });
    WakeSleepers();
}

void World::Broadcast(const std::function<void(Component&)>& call) {
    for (const Object* root : {&m_keptRoot, &m_sceneRoot}) {
        for (const Ref<Component>& component : root->FindAll<Component>(Search::Active)) {
            if (component->m_running) Guarded([&] { call(*component); });
        }
    }
}

void World::RememberPosesBeforeStep() {
    m_interpolated.ForEach([](Object& object) {
        if (object.IsActive()) object.SnapDrawPose();
    });
}

void World::Retire(const std::vector<Ref<Component>>& components) {
    std::vector<Component*> leaving;
    for (const Ref<Component>& component : components) {
        // A component can be listed both for itself and through its doomed object; the exchange
        // lets it through once, so OnRemoved runs once.
        if (component && !std::exchange(component->m_removed, true)) leaving.push_back(component.Get());
    }
    for (Component* component : leaving) component->Refresh();
    for (Component* component : leaving) {
        if (component->m_created) Guarded([&] { component->OnRemoved(); });
    }
}

// Every hook runs before anything is freed. Hooks may doom more, which then goes in the same sweep.
void World::DestroyDoomed() {
    if (m_doomedObjects.empty() && m_doomedComponents.empty()) return;
    for (size_t objectsDone = 0, componentsDone = 0;
         objectsDone < m_doomedObjects.size() || componentsDone < m_doomedComponents.size();) {
        // Counted before SetActive, whose hooks may doom more. If removing object 0 dooms another,
        // the list grows to two and the next round handles only index 1.
        const size_t objectCount = m_doomedObjects.size();
        std::vector<Ref<Component>> leaving(m_doomedComponents.begin() + ptrdiff_t(componentsDone),
                                            m_doomedComponents.end());
        componentsDone = m_doomedComponents.size();
        for (size_t i = objectsDone; i < objectCount; ++i) m_doomedObjects[i]->SetActive(false);
        for (; objectsDone < objectCount; ++objectsDone) m_doomedObjects[objectsDone]->Collect(Search::All, leaving);
        Retire(leaving);
    }
    // Components go before objects, each unlinked from its owner before it is deleted. An entry
    // whose target is already gone reads as null and is skipped.
    for (const Ref<Component>& doomed : std::exchange(m_doomedComponents, {})) {
        if (Component* component = doomed.Get()) {
            std::erase(component->Self().m_components, component);
            delete component;
        }
    }
    for (const Ref<Object>& doomed : std::exchange(m_doomedObjects, {})) {
        if (Object* object = doomed.Get()) {
            std::erase(object->m_parent->m_children, object);
            delete object;
        }
    }
}

void World::Empty(std::initializer_list<Object*> roots) {
    // Repeats because removal hooks may build new objects under these roots; it ends once a round
    // leaves none.
    while (std::ranges::any_of(roots, [](const Object* root) { return !root->Children().empty(); })) {
        for (const Object* root : roots) {
            for (Object* object : root->Children()) object->Destroy();
        }
        DestroyDoomed();
    }
}

int World::CountObjects() const { return CountBelow(m_sceneRoot) + CountBelow(m_keptRoot); }

const Object* World::FindLostObject() const {
    const Object* lost = FindLostBelow(m_sceneRoot);
    return lost ? lost : FindLostBelow(m_keptRoot);
}

}  // namespace kv
