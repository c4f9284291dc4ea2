/*
 * Runs a swing as a routine: `m_canHit` goes false, the hitboxes come on for `m_hitDuration`, and
 * after `m_cooldowm` more the flag is true again. That flag is the lock between swings, so code
 * that stops the routine half way has to settle both the flag and the hitboxes itself. Putting on
 * a glove replaces the two times with its own.
 */
#include "game/slap/slap_action.h"

#include "engine/animation/animator.h"
#include "game/characters/truss_climbing.h"
#include "game/courses/checkpoint.h"
#include "game/foundation/audio_manager.h"

namespace kv {

void SlapAction::StartHit() {
    if (!m_canHit) return;
    Animator& animator = *Get<AbilityInfoContainer>().m_animator;
    animator.CrossFade("Slapping", animator.m_speed * 0.1f);
    // Without `m_canUse` no routine starts, so `m_canHit` stays true and this swing has no
    // cooldown.
    if (m_canUse) Start(HitCoroutine());
}

void SlapAction::StartAbility() {
    if (m_currentGA) m_currentGA->ActivateAbility();
}

Routine SlapAction::HitCoroutine() {
    m_canHit = false;
    SetHitboxes(true);
    co_await FinishSwing();
}

Routine SlapAction::FinishSwing() {
    co_await Seconds(m_hitDuration);
    SetHitboxes(false);
    co_await Seconds(m_cooldowm);
    m_canHit = true;
}

void SlapAction::SetHitboxes(bool on) {
    for (const Ref<SlapHitbox>& hitbox : m_hitBox) {
        if (hitbox) hitbox->Self().SetActive(on);
    }
}

// The routine that would set `m_canHit` again is stopped too, so the character cannot swing until
// `ForceCanHit`.
void SlapAction::ForceStopHit() {
    StopRoutines();
    m_canHit = false;
    SetHitboxes(false);
}

void SlapAction::ForceCanHit() {
    StopRoutines();
    m_canHit = true;
}

// Switching the character off ends a swing half way.
void SlapAction::OnDeactivated() {
    SetHitboxes(false);
    ForceCanHit();
}

bool SlapAction::CheckAbilityOverlap(std::string_view abilityName) const {
    return m_currentGA && m_currentGA->m_abilityName == abilityName;
}

void SlapAction::SetGloveAbility(GloveAbility& glove) {
    if (m_currentGA) {
        m_currentGA->TakeOff();
        m_currentGA->Self().Destroy();
    }
    const auto& data = glove.Get<GloveData>();
    m_cooldowm = data.m_cooldownOverride;
    m_hitDuration = data.m_activeHitboxDurationOverride;

    glove.Self().SetParent(&Self(), Keep::LocalPose);
    m_currentGA = glove;
    // `m_info` has to be set before the outlines and `SwapParticles` below, which reach the
    // character through it.
    glove.m_info = Get<AbilityInfoContainer>();
    glove.PutOn();
    for (const Ref<Outline>& outline : glove.m_info->outlinables) outline->m_color = glove.outLineColor;
    SwapParticles(glove);
    if (auto* racer = Find<AIRespawn>(); racer && racer->m_followAI) racer->m_followAI->slapRate = glove.slapRate;
}

void SlapAction::SwapParticles(const GloveAbility& glove) {
    for (const Ref<Object>& particle : {_particleLeft, _particleRight}) {
        if (particle) particle->Destroy();
    }
    if (!glove.gloveParticle) return;
    _particleRight = glove.m_info->particleParentRight->Spawn(glove.gloveParticle, glove.particleOffset);
    if (glove.IsPair()) _particleLeft = glove.m_info->particleParentLeft->Spawn(glove.gloveParticle);
}

Routine PlayerSlapAction::HitCoroutine() {
    m_canHit = false;
    SetHitboxes(true);
    // The hitboxes have only just come on; they need a physics step to meet anybody before
    // `HasHitAnyone` can tell a miss.
    co_await NextPhysicsStep();
    const bool hasActor = std::ranges::any_of(m_hitBox, [](const auto& hitbox) { return hitbox->HasHitAnyone(); });
    if (!hasActor && !Get<StateController>().IsIn<CustomTrussClimbing>()) AudioManager::Instance->PlayAttackSound();
    // `FinishSwing` reads `m_cooldowm` after the hit duration, so this already counts for the
    // present swing: with 5 here and a duration of 0.3, the next is possible about 5.3 seconds on.
    if (m_currentGA) m_cooldowm = m_currentGA->m_cooldown;
    co_await FinishSwing();
}

}  // namespace kv
