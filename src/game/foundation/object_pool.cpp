/*
 * Lends out inactive clones and takes them back, so that spawning is needed only when a pool runs
 * dry. Get moves a clone from the free queue to the list of those in use, and Return moves it
 * back. The manager finds the owner of a returned clone by asking its pools in turn.
 */
#include "game/foundation/object_pool.h"

namespace kv {

void Pool::InitPool(ObjectPool& manager) {
    for (int i = 0; i < count; ++i) SpawnClone(manager);
}

void Pool::SpawnClone(ObjectPool& manager) {
    Object& clone = manager.Self().Spawn(poolObject);
    clone.SetActive(false);
    clone.SetLocalScale(1);
    // The timer needs the manager before its first activation, since it returns the clone through
    // it.
    if (auto* timer = clone.Find<AutoReturnPool>()) timer->m_manager = manager;
    deactives.emplace_back(clone);
}

Object& Pool::Get(ObjectPool& manager) {
    // A clone dies with whatever it was last attached to.
    while (!deactives.empty() && !deactives.front()) deactives.pop_front();
    if (deactives.empty()) SpawnClone(manager);
    actives.push_back(deactives.front());
    deactives.pop_front();
    return *actives.back();
}

bool Pool::Return(Object& clone) {
    // Off the list first: its deactivation hook may well return it again.
    if (std::erase(actives, &clone) == 0) return false;
    clone.SetActive(false);
    deactives.emplace_back(clone);
    return true;
}

void Pool::ReturnAll() {
    // Clones destroyed while out compare equal to null and go first, because the loop dereferences
    // each entry.
    std::erase(actives, nullptr);
    while (!actives.empty()) Return(*actives.back());
}

void ObjectPool::OnStart() {
    for (size_t i = 0; i < pools.size(); ++i) pools[i]->InitPool(*this);
}

void ObjectPool::Register(Pool& pool) {
    if (std::ranges::find(pools, &pool) == pools.end()) pools.push_back(&pool);
}

Object& ObjectPool::Get(Pool& pool) {
    Register(pool);
    return pool.Get(*this);
}

void ObjectPool::Return(Object& clone) {
    for (Pool* pool : pools) {
        if (pool->Return(clone)) return;
    }
}

void ObjectPool::ReturnAll() {
    for (size_t i = 0; i < pools.size(); ++i) pools[i]->ReturnAll();
}

void AutoReturnPool::OnEnabled() {
    // The call is cancelled on deactivation, so a clone returned early does not carry an old
    // countdown into its next use.
    After(timerReturn, [this] {
        if (m_manager) m_manager->Return(Self());
    });
}

}  // namespace kv
