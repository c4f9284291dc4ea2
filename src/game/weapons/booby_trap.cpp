/*
 * Plants things from a weapon, and runs a trap from idle through sprung to gone. The weapon spawns
 * the object, sets it on the ground and then names its planter, whom the trap spares.
 */
#include "game/weapons/booby_trap.h"

#include "engine/physics/queries.h"
#include "game/weapons/weapon_pool.h"

namespace kv {

void CreateType_WP::OnCreate() {
    if (m_oneTimeUse) WeaponDropAction.Listen(*this, [this] { WeaponPool::Instance->ReturnWeapon(*this); });
}

void CreateType_WP::WeaponAction() {
    BaseWeapon::WeaponAction();
    Object& planted = Spawn(m_creatable);
    // With no ground within 10 below the model, the thing stays where Spawn put it.
    if (const auto ground = physics::CastRay(m_weaponModel->Position(), -kUp, 10, {.layers = m_scanLayer})) {
        planted.SetPosition(ground->point + kUp * 0.1f);
    }
    planted.Get<ICreateable>().SetOwningParent(Carrier());
    // Comes last, because the listener gives this weapon back to the pool.
    if (m_oneTimeUse) WeaponDropAction();
}

void BoobyTrap::OnCreate() {
    HitboxScript::OnCreate();
    SetTrapped(false);
    OnSpawned();
}

void BoobyTrap::ProcessEnterAction(CharacterActor& actor) {
    if (m_trapped || m_hitboxStats.m_owningActor == &actor) return;
    HitboxScript::ProcessEnterAction(actor);
    actor.SetVelocity(Vec3(0));
    SetTrapped(true);
    VanishAfter(m_hitboxStats.m_stunTime);
}

void BoobyTrap::SetTrapped(bool trapped) {
    m_trapped = trapped;
    m_trappedMode->SetActive(trapped);
    m_untrappedMode->SetActive(!trapped);
}

void BoobyTrap::VanishAfter(float seconds) {
    // Leaves one countdown running: springing the trap replaces the idle time with the stun time.
    CancelDelayedCalls();
    After(seconds, [this] { Self().Destroy(); });
}

}  // namespace kv
