/*
 * Ties a character to its base and announces changes of its state, while weapon questions go
 * straight to the WeaponController. A rival's base is filled by a routine started in OnStart,
 * since brainrots can be taken only once GamePool is ready.
 */
#include "game/modes/base/character_status.h"

#include "engine/character/character_actor.h"
#include "engine/ui/world_label.h"
#include "game/modes/base/base_manager.h"
#include "game/modes/base/brainrot_steal_component.h"
#include "game/modes/base/game_pool.h"
#include "game/weapons/weapon_controller.h"

namespace kv {

void CharacterStatus::OnCreate() {
    m_actor = Get<CharacterActor>();
    m_hittable = Get<IHittable>();
    m_base->InitBaseInfoTrigger(*m_actor);
}

Routine CharacterStatus::SetUpRivalBase() {
    co_await Until(&GamePool::poolInit);
    m_base->InitBrainrotBase(false);
    if (m_text) m_text->SetText(m_base->Name());
}

void CharacterStatus::SetCurrentInsideBase(BaseManager* base) { m_currentInsideBase = base; }

void CharacterStatus::SetPlayerState(PlayerState state) {
    // The new state is stored before listeners hear of it, and setting the same state again raises
    // no event.
    if (std::exchange(m_playerState, state) != state) OnPlayerStateChanged(state);
}

bool CharacterStatus::IsAttackOnCooldown() const { return m_weaponController->IsWeaponOnCooldown(); }

bool CharacterStatus::HasWeapon(const std::string& name) const { return m_weaponController->ContainsWeapon(name); }

void CharacterStatus::SwapWeapon(const std::string& name) { m_weaponController->SwapByName(name); }

void CharacterStatus::TeleportToBase() {
    // Comes before the hit below, so the load is already back with its owner when the tumble
    // starts.
    stealComponent->ForceCancelSteal();
    OnTeleport(*this);
    // Moved first, so that the limbs start their tumble at home.
    m_actor->Teleport(m_base->Position());
    m_hittable->OnHit(m_onTeleportHitInfo);
    SetCurrentInsideBase(nullptr);
}

}  // namespace kv
