/*
 * Turns a camera aim into a pooled, exploding shot. The controller chooses a homing or a straight
 * attack, and the gun turns to face the aim, checks its cool-down and launches a bullet from the
 * muzzle. A homing addon, if the bullet has one, then steers it at each physics step. The pool's
 * Instance must be set before the first shot.
 */
#include "game/modes/shooter/guns.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/particle_manager.h"

namespace kv {

void G1_Bullet::Shoot(Vec3 direction, float force) {
    G11_Bullet::Shoot(direction, force);
    AudioManager::Instance->PlayShot(m_shootAudio);
}

void G1_Bullet::Burst() {
    PlayParticle(&ParticleManager::m_explosionParticle, Position());
    GoBackToPool();
}

void G1_ObjectPool::OnCreate() {
    Instance = this;
    Register(m_playerBullets);
    Register(G1_BossBullet);
}

void HomingAddon::OnPhysicsStep() {
    if (!m_target || !m_target->IsActive()) return;
    const Vec3 velocity = m_rb->Velocity();
    Self().SetForward(velocity);
    // The offset to the target serves as the velocity to bend towards, and a step changes the
    // velocity by at most m_steerStrength * kStep. Restoring the old length below leaves only the
    // turn.
    const Vec3 bent = MoveTowards(velocity, m_target->Position() - Position(), m_steerStrength * Time::kStep);
    m_rb->SetVelocity(Normalized(bent) * Length(velocity));
}

void GunWeapon::Shoot(Object* target, bool chaseTarget, bool atTarget) {
    // The cool-down restarts here but is tested only in Attack_3: with a rate of 0.1, a shot at
    // 12.0 s blocks that path until 12.1 s.
    m_readyAt = Time::Now() + shootingRate;
    G1_ObjectPool& pools = *G1_ObjectPool::Instance;
    G1_Bullet& bullet = pools.Get(m_isBoss ? pools.G1_BossBullet : pools.m_playerBullets);
    const Vec3 muzzle = m_shootPos ? m_shootPos->Position() : Position();
    bullet.Self().SetPosition(muzzle);
    bullet.Shoot(target && atTarget ? target->Position() - muzzle : Self().Forward(), m_force);
    if (auto* homing = bullet.Find<HomingAddon>(); homing && chaseTarget) homing->m_target = target;
}

void GunWeapon::Attack(Object& target, Vec3 direction) {
    Self().SetForward(direction);
    // The shot leaves along the new forward, not at the target; only the homing bends it there.
    Attack_3(&target, true, false);
}

void GunWeapon::Attack_2(Vec3 direction) {
    Self().SetForward(direction);
    Attack_3(nullptr, false, true);
}

void GunWeapon::Attack_3(Object* target, bool chaseTarget, bool atTarget) {
    if (!IsCoolingDown()) Shoot(target, chaseTarget, atTarget);
}

void GunController::Shoot() {
    constexpr float kWidestAim = 25;  // degrees
    const Vec3 view = m_camera->Forward();
    // The angle is taken at the camera, so 25 degrees to either side makes a cone 50 degrees wide.
    if (Angle(view, m_coll->Position() - m_camera->Position()) <= kWidestAim) {
        m_gun->Attack(m_coll->Self(), view);
    } else {
        m_gun->Attack_2(view);
    }
}

}  // namespace kv
