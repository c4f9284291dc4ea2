/*
 * Runs one blow as a timed routine: the hit volume goes live 0.5 s after the start and is switched
 * off at 0.6 s, and canAttack bars a second blow until then.
 */
#include "game/weapons/overhead_blow.h"

#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "game/foundation/audio_manager.h"

namespace kv {

void OverheadBlow::Attack() {
    if (canAttack) Start(Strike());
}

void OverheadBlow::Cancel() {
    // A routine stopped midway never reaches its closing lines, so the collider and the flag are
    // reset by hand.
    StopRoutines();
    attackCollider->SetActive(false);
    canAttack = true;
}

Routine OverheadBlow::Strike() {
    canAttack = false;
    m_animator->CrossFade("Attack_Run", 0.1f);
    co_await RealSeconds(0.5f);
    attackCollider->SetActive(true);
    attackParticle->Play();
    AudioManager::Instance->PlayPunchSound();
    co_await RealSeconds(0.1f);
    attackCollider->SetActive(false);
    canAttack = true;
}

}  // namespace kv
