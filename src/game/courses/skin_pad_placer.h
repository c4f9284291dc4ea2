#pragma once

#include <deque>
#include <vector>

#include "engine/core/ref.h"

namespace kv {

class CheckPoint;
class SkinZone;

/// Keeps a course's few skin pads standing ahead of the player, each with a skin that is not owned yet.
class SkinPadPlacer {
public:
    using Checkpoints = std::vector<Ref<CheckPoint>>;

    std::vector<Ref<SkinZone>> m_skinZones;  ///< used in turn; inactive until first placed
    int m_skinCPDistance = 2;                ///< every this many checkpoints have pads
    int m_skinCPAmount = 3;                  ///< checkpoints with pads at the start
    int m_maxSkinsPerCP = 2;
    bool m_randomAmount = true;

    /// At the start of a visit, with the player at `current`.
    void InitSkinCP(const Checkpoints& checkpoints, int current);
    /// The player has reached that checkpoint.
    void SetSkinCP(const Checkpoints& checkpoints, int reached);
    /// Gives every pad, wherever it stands, a new skin.
    void DealToAllPads();
    /// That skin is owned now.
    void Forget(int skinId) { std::erase(m_availableSkins, skinId); }

private:
    void AddUnownedSkins();
    void SetSkinAtCP(const CheckPoint& checkpoint);
    /// Takes skins that were shown before, oldest first, until that many are available.
    void Recycle(size_t wanted);

    std::vector<int> m_availableSkins;
    std::deque<int> m_usedSkins;
    int m_currentSkinIndx = -1;
    int m_currentSkinCP = 0;
};

}  // namespace kv
