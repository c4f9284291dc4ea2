/*
 * Runs a mine from trigger through fuse and blast to re-arming or return to the pool. Whether
 * thisCollider is enabled doubles as the armed state. The pool keeps idle mines inactive, and
 * activating one arms it through OnEnabled.
 */
#include "game/modes/tower/mine.h"

#include "game/foundation/audio_manager.h"
#include "game/foundation/particle_manager.h"
#include "game/foundation/tags.h"

namespace kv {

void Mine::Arm(bool armed) {
    red->SetActive(armed);
    green->SetActive(!armed);
    thisCollider->SetEnabled(armed);
    // The blast collider stays off until the fuse ends, but its object must be active by then,
    // since Explode switches that object off after each blast.
    bombCollider->SetEnabled(false);
    hitbox->Self().SetActive(true);
}

void Mine::OnZoneEnter(Collider& other) {
    const bool byPlayer = other.HasTag(tags::kPlayer) && !isPlayerDynamite;
    // Disarming disables thisCollider, so a second character arriving during the fuse can't start
    // another explosion.
    if (!thisCollider->IsEnabled() || !(byPlayer || other.HasTag(tags::kBot))) return;
    if (byPlayer) AudioManager::Instance->PlayMineTimeSound();
    Arm(false);
    Start(Explode());
}

Routine Mine::Explode() {
    constexpr float kEarshot = 40;
    co_await RealSeconds(0.75f);
    bombCollider->SetEnabled(true);
    PlayParticle(&ParticleManager::m_explosionParticle, Position());
    if (Distance(Position(), MinePool::Instance->characterActor->Position()) <= kEarshot) {
        AudioManager::Instance->PlayMineSound();
    }
    co_await Seconds(0.05f);
    hitbox->Self().SetActive(false);
    if (isPlayerDynamite) {
        MinePool::Instance->Despawn(*this);
        co_return;
    }
    // With the default 15 seconds, a placed mine is live again about 15.8 s after the step: 0.75
    // fuse, 0.05 blast, then this wait.
    co_await Seconds(timeRespawn);
    Arm(true);
}

void MinePool::OnCreate() {
    Instance = this;
    for (int i = 0; i < initialSize; ++i) Grow();
}

Mine& MinePool::Spawn(Vec3 position, Quat rotation) {
    if (pool.empty()) Grow();
    Mine& mine = *pool.front();
    pool.pop_front();
    // Owner, kind and pose are set while the mine is still inactive, so it is already the player's
    // dynamite when it goes live.
    mine.isPlayerDynamite = true;
    mine.hitbox->SetOwner(*characterActor);
    mine.Self().SetPose(position, rotation);
    mine.Self().SetActive(true);
    return mine;
}

void MinePool::Despawn(Mine& mine) {
    mine.Self().SetActive(false);
    // Returned mines join the back and Spawn takes from the front, so the one idle longest is
    // reused first.
    pool.emplace_back(mine);
}

}  // namespace kv
