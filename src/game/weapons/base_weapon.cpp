/*
 * Takes a weapon from being handed to a carrier, through equipping and firing, to its return.
 * OnInventorySet has to come first, since Carrier reads the holder it stores. A press passes
 * CanActivate before ActivateWeapon runs, and then UpdateCooldown must be called until the time is
 * used up before the weapon fires again.
 */
#include "game/weapons/base_weapon.h"

#include "engine/render/mesh_view.h"
#include "game/foundation/audio_manager.h"
#include "game/weapons/character_info_holder.h"

namespace kv {

void BaseWeapon::OnInventorySet(CharacterInfoHolder& holder) {
    m_currentCooldown = 0;
    m_canUse = true;
    m_infoHolder = holder;
    Object* anchor = m_useGraphicAsParent ? holder.m_graphicObject->Self().Parent() : holder.m_weaponPos.Get();
    m_weaponModel->SetParent(anchor, Keep::LocalPose);
    m_weaponModel->SetLocalPosition(m_posOffset);
    m_weaponModel->SetLocalRotation(Euler(m_localRotation));
    m_weaponModel->SetActive(false);
}

void BaseWeapon::OnEquip() { m_weaponModel->SetActive(true); }

void BaseWeapon::OnUnEquip() { m_weaponModel->SetActive(false); }

void BaseWeapon::OnActivated() {
    if (CanActivate()) ActivateWeapon();
}

bool BaseWeapon::CanActivate() { return m_cooldown > 0.1f && m_canUse; }

void BaseWeapon::ActivateWeapon() {
    // Starts before the event and the action, so listeners already see the weapon as unusable, and
    // an OnReturnWeapon during the action can still clear the cooldown.
    ForceCooldown();
    OnAbilityActivation(*this);
    WeaponAction();
}

void BaseWeapon::WeaponAction() {
    if (m_weaponAudio) AudioManager::Instance->PlayShot(m_weaponAudio, Position());
}

void BaseWeapon::ForceCooldown() {
    m_canUse = false;
    m_currentCooldown = m_cooldown;
}

void BaseWeapon::UpdateCooldown(float dt) {
    if (m_canUse) return;
    // Clamping makes the exact comparison with 0 work: 0.01 left minus a step of 0.02 gives 0.
    m_currentCooldown = std::max(0.0f, m_currentCooldown - dt);
    m_canUse = m_currentCooldown == 0;
}

void BaseWeapon::OnReturnWeapon() {
    m_weaponModel->SetParent(&Self(), Keep::LocalPose);
    m_canUse = true;
    m_currentCooldown = 0;
}

CharacterActor& BaseWeapon::Carrier() const { return *m_infoHolder->m_characterActor; }

}  // namespace kv
