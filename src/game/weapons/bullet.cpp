/*
 * Flies a pooled bullet from Shoot to its return to the pool. A zone, a collision or the time
 * limit ends the flight through Return, which stops the bullet and starts the burst; the pool gets
 * it back after the burst has had its time. isReturn marks a flight that is over.
 */
#include "game/weapons/bullet.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/object_pool.h"
#include "game/foundation/tags.h"

namespace kv {
namespace {

constexpr float kLongestFlight = 10;  // seconds
constexpr float kBurstSeconds = 0.7f;

/// Whatever a shot strikes, a body or a wall, is heard where it bursts.
void PlayImpact(Vec3 at) {
    if (AudioManager::Instance) AudioManager::Instance->PlayHitSound(at);
}

}  // namespace

void G11_Bullet::Shoot(Vec3 direction, float force) {
    // The bullet is reused, so this and the collider switched off by Return must be reset for each
    // flight.
    isReturn = false;
    Self().SetForward(direction);
    Self().SnapDrawPose();
    Get<Collider>().SetEnabled(true);
    Self().SetActive(true);
    bulletParticle->SetActive(true);
    rb->SetVelocity(Normalized(direction) * force);
    // Brings back a shot that meets nothing.
    After(kLongestFlight, [this] { Return(); });
}

bool G11_Bullet::StopsAt(const Collider& other) const { return !other.HasTag(tags::kAttackCollider); }

void G11_Bullet::OnZoneEnter(Collider& other) {
    if (isReturn || !StopsAt(other)) return;
    // One step carries it right through a wall, and the burst belongs on the near side.
    Self().SetPosition(other.ClosestPoint(Position() - rb->Velocity() * Time::kStep));
    PlayImpact(Position());
    Return();
}

void G11_Bullet::OnHitEnter(const Collision& collision) {
    if (isReturn || !StopsAt(collision.other)) return;
    PlayImpact(Position());
    Return();
}

void G11_Bullet::Return() {
    // Several endings can arrive for one flight; the first sets the flag and the others stop here,
    // so it bursts and goes back once.
    if (std::exchange(isReturn, true)) return;
    rb->SetVelocity(Vec3(0));
    Get<Collider>().SetEnabled(false);
    Burst();
}

void G11_Bullet::Burst() {
    explosion->Play();
    bulletParticle->SetActive(false);
    AfterReal(kBurstSeconds, [this] { GoBackToPool(); });
}

void G11_Bullet::GoBackToPool() {
    Self().Parent()->Get<ObjectPool>().Return(*this);
    // Shoot sets no position, so the bullet is put back at its parent's origin for its next use.
    Self().SetLocalPosition(Vec3(0));
}

}  // namespace kv
