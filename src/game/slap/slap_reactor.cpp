/*
 * Lets a slap through its guards, then throws the character, puts it in `RagdollState` and starts
 * a timer for the stun. The stun can end through that state's own countdown, through the timer or
 * through a respawn; `m_isRagdolled` is cleared each way, so a late arrival finds nothing to do.
 */
#include "game/slap/slap_reactor.h"

#include "game/characters/normal_movement.h"
#include "game/characters/respawn.h"
#include "game/characters/shield_component.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/particle_manager.h"
#include "game/slap/ability_info_container.h"
#include "game/slap/ragdoll_state.h"

namespace kv {

void SlapReactor::OnCreate() {
    m_characterActor = Get<CharacterActor>();
    m_movement = Get<NormalMovement>();
    m_characterActor->landed.Listen(*this, &SlapReactor::ResetDeAccel);
    Get<RagdollState>().OnStateExit.Listen(*this, [this] { m_isRagdolled = false; });
    if (AbilityInfoContainer* info = Find<AbilityInfoContainer>()) info->m_reactor = this;
    m_respawn = Find<BaseRespawn>();
    if (m_respawn) m_respawn->m_playerRespawnEvent.Listen(*this, &SlapReactor::ForceReturnToNormal);
    if (auto* shield = Find<ShieldComponent>()) shield->toggled.Listen(*this, [this](bool on) { m_isShielded = on; });
}

bool SlapReactor::IsDead() const { return !m_characterActor->IsEnabled() || (m_respawn && m_respawn->isDead); }

bool SlapReactor::SetSlapReact(Vec3 direction, const SlapForceInfo& force, bool isMine) {
    if (!Self().IsActive() || !m_isReactable || m_isShielded || IsDead()) return false;
    CharacterActor& actor = *m_characterActor;
    if (!isMine && AudioManager::Instance) AudioManager::Instance->PlaySlapSoundDistance(*this);
    PlayParticle(&ParticleManager::m_hitParticle, actor.Center());

    actor.ForceNotGrounded(3);
    // Nothing slows the flight until the character lands, when `ResetDeAccel` puts this back to 1.
    m_movement->m_ungroundedDeaccelerationMultiplier = 0;
    actor.Controller()->ForceState<RagdollState>();
    // Distance does not weaken the push: a direction of (0, 0, 5) with both scales at 30 gives 30
    // metres a second along it and 30 up.
    actor.Body().AddForce(Normalized(direction) * force.m_forceScale + kUp * force.m_upScale, Push::VelocityChange);
    // Set after the change of state, since leaving an earlier ragdoll would raise `OnStateExit`
    // and clear it.
    m_isRagdolled = true;
    Get<RagdollState>().SetStuntTime(force.m_stunTime);
    // A second slap starts the stun afresh. Hit again 2 seconds into a stun of 3, the character
    // would otherwise get up after 1 more.
    StopRoutines();
    Start(GetUpAfter(force.m_stunTime));
    return true;
}

Routine SlapReactor::GetUpAfter(float stunTime) {
    co_await Seconds(stunTime);
    if (!IsDead()) ForceReturnToNormal();
}

void SlapReactor::ForceReturnToNormal() {
    if (std::exchange(m_isRagdolled, false)) m_characterActor->Controller()->ForceState<NormalMovement>();
}

void SlapReactor::ResetDeAccel() { m_movement->m_ungroundedDeaccelerationMultiplier = 1; }

}  // namespace kv
