/*
 * Applies an effect to the carrier when the weapon comes into the hand and takes it back when it
 * leaves. Each OnUnEquip has to mirror its OnEquip: the cloak and the carpet flip a state, while
 * the coils pass an amount and later its opposite.
 */
#include "game/weapons/worn_weapons.h"

#include "engine/character/state_controller.h"
#include "game/foundation/audio_manager.h"
#include "game/weapons/character_info_holder.h"

namespace kv {
namespace {

constexpr float kGravityRelief = 0.4f;

}  // namespace

void Cloak_WP::OnEquip() {
    BaseWeapon::OnEquip();
    m_infoHolder->SetGraphicState(false);
}

void Cloak_WP::OnUnEquip() {
    BaseWeapon::OnUnEquip();
    m_infoHolder->SetGraphicState(true);
}

void FlyingCarpet::OnEquip() {
    BaseWeapon::OnEquip();
    m_infoHolder->m_stateController->m_isCarpet = true;
}

void FlyingCarpet::OnUnEquip() {
    BaseWeapon::OnUnEquip();
    m_infoHolder->m_stateController->m_isCarpet = false;
}

void GravityCoil_WP::OnEquip() {
    BaseWeapon::OnEquip();
    if (m_infoHolder->IsPlayer()) m_infoHolder->AddJumpSound(true);
    // The amounts are -0.4 here and 0.4 in OnUnEquip; both must come from the same constant to
    // cancel out.
    m_infoHolder->SetGravity(-kGravityRelief);
}

void GravityCoil_WP::OnUnEquip() {
    BaseWeapon::OnUnEquip();
    // Needs no IsPlayer check, as it only switches the sound off.
    m_infoHolder->AddJumpSound(false);
    m_infoHolder->SetGravity(kGravityRelief);
}

void SpeedCoil_WP::OnEquip() {
    BaseWeapon::OnEquip();
    if (m_infoHolder->IsPlayer()) AudioManager::Instance->PlaySpeedCoilSound();
    m_infoHolder->AddMovementSpeed(m_speedDelta);
    m_infoHolder->AddAcceleration(m_accelerationDelta);
}

void SpeedCoil_WP::OnUnEquip() {
    BaseWeapon::OnUnEquip();
    // Subtracts the current value, so m_speedDelta must not change while the coil is held:
    // equipped at 0.5 and put away at 0.7, it would leave the carrier at -0.2.
    m_infoHolder->AddMovementSpeed(-m_speedDelta);
    m_infoHolder->AddAcceleration(-m_accelerationDelta);
}

}  // namespace kv
