/*
 * Turns tags into movement multipliers: the ground's tag is looked up afresh on each query, while
 * volumes are tracked by the zone hooks in order of entry.
 */
#include "engine/character/material_controller.h"

#include "engine/character/character_actor.h"

namespace kv {

void MaterialController::OnCreate() { m_actor = Get<CharacterActor>(); }

const SurfaceMaterial& MaterialController::CurrentSurface() const {
    static const SurfaceMaterial plain;
    const Object* ground = m_surfaces.empty() ? nullptr : m_actor->GroundObject();
    if (!ground) return plain;
    const auto found = std::ranges::find(m_surfaces, ground->tag, &SurfaceMaterial::tag);
    return found == m_surfaces.end() ? plain : *found;
}

const VolumeMaterial& MaterialController::CurrentVolume() const {
    static const VolumeMaterial air;
    return m_entered.empty() ? air : m_volumes[m_entered.back().material];
}

void MaterialController::OnZoneEnter(Collider& other) {
    const auto found = std::ranges::find(m_volumes, other.Self().tag, &VolumeMaterial::tag);
    // Keeps an index into `m_volumes`, so that list must not shrink or be reordered while one of
    // its volumes is occupied. Unlisted volumes never get in, so leaving one erases nothing.
    if (found != m_volumes.end()) m_entered.push_back({other.Id(), size_t(found - m_volumes.begin())});
}

void MaterialController::OnZoneExit(Collider& other) {
    std::erase_if(m_entered, [&](const Entered& entered) { return entered.colliderId == other.Id(); });
}

}  // namespace kv
