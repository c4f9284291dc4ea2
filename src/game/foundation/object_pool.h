#pragma once

#include <deque>
#include <vector>

#include "engine/core/component.h"

namespace kv {

class ObjectPool;

/// Inactive clones of one template, made ahead of use. It grows when it runs dry and never destroys a clone.
class Pool {
public:
    Prefab poolObject;
    int count = 0;  ///< clones made ahead of use

    /// Those handed out, oldest first.
    const std::vector<Ref<Object>>& Actives() const { return actives; }
    int FreeCount() const { return int(deactives.size()); }
    /// Newest first.
    void ReturnAll();

private:
    friend class ObjectPool;

    void InitPool(ObjectPool& manager);
    void SpawnClone(ObjectPool& manager);
    Object& Get(ObjectPool& manager);
    /// False when this pool has not handed the clone out.
    bool Return(Object& clone);

    std::vector<Ref<Object>> actives;
    std::deque<Ref<Object>> deactives;
};

/// A pool whose template has a `T` on its root.
template <class T>
class ComponentPool : public Pool {};

/// Hands out clones from its pools and takes them back. A mode derives its own, with the pools as members that it
/// registers in `OnCreate`. The clones are children of this object.
class ObjectPool : public Component {
public:
    /// Makes each registered pool's clones.
    void OnStart() override;

    /// `pool` must live as long as this does.
    void Register(Pool& pool);

    /// The clone is still inactive: place it, then activate it.
    Object& Get(Pool& pool);
    template <class T>
    T& Get(ComponentPool<T>& pool) {
        return Get(static_cast<Pool&>(pool)).template Get<T>();
    }

    /// Deactivates a clone and frees it. Anything that is not out from one of these pools is left alone.
    void Return(Object& clone);
    void Return(Component& clone) { Return(clone.Self()); }
    void ReturnAll();

private:
    std::vector<Pool*> pools;
};

/// Takes a pooled object back to its pool some time after each activation.
class AutoReturnPool : public Component {
public:
    float timerReturn = 1;  ///< seconds

    void OnEnabled() override;
    void OnDeactivated() override { CancelDelayedCalls(); }

private:
    friend class Pool;
    Ref<ObjectPool> m_manager;
};

}  // namespace kv
