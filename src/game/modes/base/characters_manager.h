#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/modes/base/base_manager.h"

namespace kv {

class CharacterStatus;

/// Who and what is in the base mode's scene, for the rivals to choose from.
class CharactersManager : public Component {
public:
    static inline Ref<CharactersManager> Instance;

    std::vector<Ref<CharacterStatus>> characters;  ///< the player first
    std::vector<Ref<Object>> m_players;            ///< their objects
    std::vector<Ref<BaseManager>> m_bases;         ///< their bases
    std::vector<Ref<Object>> m_brainrotSpots;      ///< places to stand beside the belt

    /// The first rival's slot whose brainrot can be stolen without an ad, or null.
    Object* GetBrainRotSteal() const {
        for (const Ref<BaseManager>& base : m_bases) {
            if (Object* slot = base->IsPlayer() ? nullptr : base->GetStealBrainRot()) return slot;
        }
        return nullptr;
    }

private:
    void OnCreate() override { ClaimInstance(Instance); }
};

}  // namespace kv
