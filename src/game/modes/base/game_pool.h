#pragma once

#include <vector>

#include "game/foundation/object_pool.h"

namespace kv {

class BaseBrainrot;

/// Every brainrot of the scene, one pool a kind.
class GamePool : public ObjectPool {
public:
    static inline Ref<GamePool> Instance;

    int m_clonesAhead = 3;  ///< of each kind

    /// Whether this scene's pools are ready. Wait for it before taking a brainrot.
    static bool poolInit() { return Instance && Instance->m_ready; }

    /// Still inactive, and with the mutation and owner of its last use.
    BaseBrainrot& GetBaseBrainrot(int id);
    void ReturnBaseBrainrot(BaseBrainrot& brainrot);

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;

    std::vector<ComponentPool<BaseBrainrot>> brainrotPools;  ///< by id
    bool m_ready = false;
};

}  // namespace kv
