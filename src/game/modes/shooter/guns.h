#pragma once

#include "engine/audio/audio_clip.h"
#include "game/foundation/object_pool.h"
#include "game/weapons/bullet.h"

namespace kv {

/// A shot that explodes on anything at all.
class G1_Bullet : public G11_Bullet {
public:
    Clip m_shootAudio;

    void Shoot(Vec3 direction, float force) override;

private:
    bool StopsAt(const Collider&) const override { return true; }
    void Burst() override;
};

using BulletPool = ComponentPool<G1_Bullet>;

/// The player's shots and the boss's.
class G1_ObjectPool : public ObjectPool {
public:
    static inline Ref<G1_ObjectPool> Instance;

    BulletPool m_playerBullets;
    BulletPool G1_BossBullet;

private:
    void OnCreate() override;
};

/// Bends its shot towards a target without changing its speed.
class HomingAddon : public Component {
public:
    Ref<RigidBody> m_rb;
    Ref<Object> m_target;
    float m_steerStrength = 5;  ///< metres a second squared

private:
    void OnPhysicsStep() override;
    void OnDeactivated() override { m_target = nullptr; }
};

/// The player's gun, or the boss's.
class GunWeapon : public Component {
public:
    Ref<Object> m_shootPos;     ///< the muzzle; its own object when unset
    float m_force = 30;         ///< metres a second
    float shootingRate = 0.1f;  ///< seconds between shots
    bool m_isBoss = false;

    bool IsCoolingDown() const { return Time::Now() < m_readyAt; }
    /// Fires at once: towards the target with `atTarget`, otherwise straight ahead.
    void Shoot(Object* target, bool chaseTarget, bool atTarget);

    // These wait for the cool-down.

    /// Along `direction`, homing in on the target.
    void Attack(Object& target, Vec3 direction);
    /// Straight along `direction`.
    void Attack_2(Vec3 direction);
    void Attack_3(Object* target, bool chaseTarget, bool atTarget);

private:
    double m_readyAt = 0;
};

/// Fires the player's gun where the camera looks; a shot aimed near enough to the boss finds it.
class GunController : public Component {
public:
    Ref<Object> m_camera;
    Ref<GunWeapon> m_gun;
    Ref<Collider> m_coll;

    void Shoot();
};

}  // namespace kv
