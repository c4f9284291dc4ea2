/*
 * Moves a small set of pads along the course and deals them skins that are not owned. InitSkinCP
 * lays out the first checkpoints around the player, and SetSkinCP then adds one checkpoint ahead
 * at a time. Both go through SetSkinAtCP, which moves each dealt skin from the available list to
 * the used queue, from which Recycle refills the list.
 */
#include "game/courses/skin_pad_placer.h"

#include "engine/core/random.h"
#include "game/courses/checkpoint.h"
#include "game/courses/skin_zone.h"
#include "game/foundation/consts.h"
#include "game/foundation/data_controller.h"

namespace kv {

void SkinPadPlacer::AddUnownedSkins() {
    for (int id = 0; id < int(DataController::Instance->shopData.shopItemData.size()); ++id) {
        if (!DataController::IsSkinOwned(id)) m_availableSkins.push_back(id);
    }
}

void SkinPadPlacer::DealToAllPads() {
    AddUnownedSkins();
    for (const Ref<SkinZone>& pad : m_skinZones) {
        if (m_availableSkins.empty()) return;
        const auto drawn = m_availableSkins.begin() + Random().Int(0, int(m_availableSkins.size()));
        pad->AssignSkin(*drawn);
        // Erased last, because erasing invalidates the iterator that is read above.
        m_availableSkins.erase(drawn);
    }
}

void SkinPadPlacer::InitSkinCP(const Checkpoints& checkpoints, int current) {
    m_availableSkins.clear();
    AddUnownedSkins();
    m_currentSkinIndx = -1;
    // The next multiple of the distance after the player: with a distance of 2, checkpoint 5 gives
    // 6. An amount of 3 then covers 4, 6 and 8.
    m_currentSkinCP = m_skinCPDistance + current - current % m_skinCPDistance;
    for (int k = -m_skinCPAmount / 2; k <= m_skinCPAmount / 2 && !m_availableSkins.empty(); ++k) {
        const int index = m_currentSkinCP + k * m_skinCPDistance;
        if (index >= 0 && index < int(checkpoints.size())) SetSkinAtCP(*checkpoints[index]);
    }
}

void SkinPadPlacer::SetSkinCP(const Checkpoints& checkpoints, int reached) {
    const int ahead = reached + m_skinCPDistance;
    // Going back, or reaching the same checkpoint again, places nothing. After a start centred on
    // 6, reaching 8 is the first to count, and fills 10.
    if (reached % m_skinCPDistance != 0 || reached <= m_currentSkinCP || ahead >= int(checkpoints.size())) return;
    SetSkinAtCP(*checkpoints[ahead]);
    m_currentSkinCP = reached;
}

void SkinPadPlacer::Recycle(size_t wanted) {
    while (m_availableSkins.size() < wanted && !m_usedSkins.empty()) {
        // A skin bought since it was shown is dropped from the queue for good.
        if (!DataController::IsSkinOwned(m_usedSkins.front())) m_availableSkins.push_back(m_usedSkins.front());
        m_usedSkins.pop_front();
    }
}

void SkinPadPlacer::SetSkinAtCP(const CheckPoint& checkpoint) {
    const int points = int(checkpoint.m_skinPoints.size());
    if (points == 0 || m_skinZones.empty()) return;
    // With three points the draw is 1 to 3, and a 3 is cut to the default limit of 2.
    const int count = std::min(m_randomAmount ? Random().Int(1, points + 1) : points, m_maxSkinsPerCP);
    Recycle(count);

    const Object& place = checkpoint.Self();
    for (int i = 0; i < count && !m_availableSkins.empty(); ++i) {
        // Taking the pads in turn moves the one that was placed longest ago.
        m_currentSkinIndx = (m_currentSkinIndx + 1) % int(m_skinZones.size());
        SkinZone& pad = *m_skinZones[m_currentSkinIndx];
        const CheckPoint::SkinPoint& point = checkpoint.m_skinPoints[i];
        const Vec2 facing = Consts::m_dirs[point.rotation % 4];
        pad.Self().SetPose(place.ToWorld(point.position),
                           LookRotation(place.Up() * facing.y + place.Right() * facing.x, place.Forward()));
        pad.Self().SetActive(true);

        const int skinId = Random().Pick(m_availableSkins);
        pad.AssignSkin(skinId);
        m_usedSkins.push_back(skinId);
        Forget(skinId);
    }
}

}  // namespace kv
