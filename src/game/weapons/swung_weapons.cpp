/*
 * Makes a swing hurt by enabling a trigger for a short while. A slapper enables its hitbox in
 * WeaponAction, and OnUpdate counts the time down and disables it. A hammer plays its swing first
 * and lets a routine enable the hitbox later, after which the same countdown applies.
 */
#include "game/weapons/swung_weapons.h"

#include "game/foundation/audio_manager.h"
#include "game/foundation/particle_manager.h"
#include "game/weapons/character_info_holder.h"
#include "game/weapons/hittable.h"

namespace kv {

void Slapper_WP::OnInventorySet(CharacterInfoHolder& holder) {
    BaseWeapon::OnInventorySet(holder);
    m_hitboxScript->SetOwningActor(Carrier());
}

void Slapper_WP::OnUnEquip() {
    BaseWeapon::OnUnEquip();
    SetHitbox(false);
}

void Slapper_WP::OnUpdate(float dt) {
    // Zero or less means that the hitbox is off, so the collider is switched off just once, when
    // the time runs out. With 0.25 s and frames of 0.1 s that is the third frame.
    if (m_currentHitboxDuration <= 0) return;
    m_currentHitboxDuration -= dt;
    if (m_currentHitboxDuration <= 0) SetHitbox(false);
}

void Slapper_WP::WeaponAction() {
    SetHitbox(true);
    Swing();
}

void Slapper_WP::Swing() {
    m_infoHolder->PlayAnim(m_swingAnim);
    if (m_infoHolder->IsPlayer()) AudioManager::Instance->PlayAttackSound();
}

void Slapper_WP::SetHitbox(bool on) {
    m_hitboxScript->Get<Collider>().SetEnabled(on);
    m_currentHitboxDuration = on ? m_hitboxDuration : 0;
}

// Only the weapon in hand counts its hitbox down, so a blow that landed after it was put away would never end.
void Hammer_WP::OnUnEquip() {
    // Stops a pending slam first, or it could enable the hitbox after the base class has disabled
    // it.
    m_enableHitboxCoroutine.Stop();
    Slapper_WP::OnUnEquip();
}

void Hammer_WP::WeaponAction() {
    Swing();
    // Using the hammer again within the half second drops the pending slam, so the two swings land
    // one blow.
    m_enableHitboxCoroutine.Stop();
    m_enableHitboxCoroutine = Start(Slam());
}

Routine Hammer_WP::Slam() {
    co_await Seconds(0.5f);
    SetHitbox(true);
    PlayParticle(&ParticleManager::m_slamParticle, m_slamParticlePos->Position());
}

}  // namespace kv
