#include "game/modes/base/rivals/rival_memory.h"

#include "game/modes/base/base_manager.h"
#include "game/modes/base/character_status.h"

namespace kv {

void NotifyStolen::OnStart() {
    m_characterStatus.Value()->Base().OnBrainrotStolenAction.Listen(
        *this, [this](BaseBrainrot* stolen) { m_isBeingStolen.Set(stolen != nullptr); });
}

void NotifyStealing::OnCreate() {
    m_self.Value()->OnPlayerStateChanged.Listen(
        *this, [this](PlayerState state) { m_stolenState.Set(state == PlayerState::STEALING); });
}

// A bomb's holder counts as the one who deals its blast, and nobody takes revenge on themselves.
void NotifyHittable::OnHit(PlayerHitInfo hit) {
    if (!hit.m_owningActor || Self().IsInside(hit.m_owningActor->Self())) return;
    m_csRef.Set(hit.m_owningActor->Find<CharacterStatus>());
}

}  // namespace kv
