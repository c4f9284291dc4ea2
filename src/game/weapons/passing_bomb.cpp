/*
 * Lights a bomb and hands it on by touch until its countdown ends. Using PassBomb_WP activates the
 * bomb object, whose OnEnabled finds the holder, locks its swapping and starts Explode. Each
 * hand-over moves the weapon, the swap lock and m_owningWP together, so that the explosion hits
 * the latest holder; the weapon then goes back to the pool.
 */
#include "game/weapons/passing_bomb.h"

#include "game/foundation/audio_manager.h"
#include "game/foundation/particle_manager.h"
#include "game/weapons/weapon_controller.h"
#include "game/weapons/weapon_pool.h"

namespace kv {
namespace {

constexpr int kTicks = 10;
constexpr float kSecondsBetweenPasses = 0.3f;

}  // namespace

void PassBomb_WP::WeaponAction() {
    m_bomb->SetActive(true);
    m_sparks->SetActive(true);
    // Using the weapon again must not start a second pulse on top of the first. The model swings
    // between 1 and 1.35 times its own scale.
    if (!m_anim.IsActive()) m_anim = tween::Scale(*m_weaponModel, m_ogScale * 1.35f, 0.25f).Loops(kForever, Loop::Yoyo);
}

void PassBomb_WP::OnReturnWeapon() {
    BaseWeapon::OnReturnWeapon();
    // The pulse loops forever, so it has to be killed before the scale is restored, or it would go
    // on changing it.
    m_anim.Kill();
    m_weaponModel->SetLocalScale(m_ogScale);
    m_sparks->SetActive(false);
}

void PassingBomb::OnEnabled() {
    m_owningWP = Self().FindInParents<WeaponController>();
    m_owningWP->SetSwappableLocks(false);
    // A bomb that comes back from the pool may be passed on at once, whatever its last round left
    // here.
    m_canHandAt = 0;
    Start(Explode());
}

void PassingBomb::ProcessEnterAction(CharacterActor& actor) {
    BaseWeapon& bomb = *m_weaponComponent;
    WeaponController& next = actor.Get<WeaponController>();
    // The pause stops the bomb from bouncing straight back: received at 10.0, it can move on only
    // after 10.3. A character that has a weapon of this name would refuse the bomb, so that is
    // settled before the holder gives it up.
    if (Time::Now() <= m_canHandAt || next.ContainsWeapon(bomb.m_weaponName)) return;

    LeaveHolder();
    AttachWeapon(bomb, actor.Self());
    next.AttemptReceiveWeapon(bomb);
    next.EquipWeapon(&bomb);
    // Locks last, because EquipWeapon does nothing while swapping is locked.
    next.SetSwappableLocks(false);
    m_owningWP = next;
    m_canHandAt = Time::Now() + kSecondsBetweenPasses;
}

// The bomb need not be the weapon in hand: a thief's hands are full.
void PassingBomb::LeaveHolder() {
    m_owningWP->SetSwappableLocks(true);
    m_owningWP->RemoveWeapon(*m_weaponComponent);
}

Routine PassingBomb::Explode() {
    for (int tick = 0; tick < kTicks; ++tick) {
        co_await Seconds(1);
        AudioManager::Instance->PlayShot(m_tickSound, Position());
    }
    // Read only now, since the holder may have changed during the ten seconds of ticking.
    m_hitInfo.m_owningActor = m_owningWP->Get<CharacterActor>();
    m_owningWP->Get<IHittable>().OnHit(m_hitInfo);
    AudioManager::Instance->PlayShot(m_explodeSound, Position());
    PlayParticle(&ParticleManager::m_explosionParticle, Position());
    LeaveHolder();
    // Inactive again, so that the next lighting raises OnEnabled and starts a new countdown.
    Self().SetActive(false);
    WeaponPool::Instance->ReturnWeapon(*m_weaponComponent);
}

}  // namespace kv
