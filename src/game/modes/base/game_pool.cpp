/*
 * Builds one pool for each kind in the brainrot data, so a brainrot's id is its index there.
 */
#include "game/modes/base/game_pool.h"

#include "game/foundation/data_controller.h"
#include "game/modes/base/base_brainrot.h"

namespace kv {

void GamePool::OnStart() {
    const std::vector<Brainrot>& kinds = DataController::Instance->brainrotData.brainrots;
    // Sized in full before the first Register, so no pool moves in memory after it is registered.
    brainrotPools.resize(kinds.size());
    for (size_t id = 0; id < kinds.size(); ++id) {
        brainrotPools[id].poolObject = kinds[id].baseBrainrot;
        brainrotPools[id].count = m_clonesAhead;
        Register(brainrotPools[id]);
    }
    ObjectPool::OnStart();
    m_ready = true;
}

BaseBrainrot& GamePool::GetBaseBrainrot(int id) { return Get(brainrotPools.at(id)); }

void GamePool::ReturnBaseBrainrot(BaseBrainrot& brainrot) {
    Return(brainrot);
    // It may still hang on the character that carried it.
    brainrot.Self().SetParent(&Self());
}

}  // namespace kv
