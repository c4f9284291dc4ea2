/*
 * Lets a rival strike, change weapons and gauge its enemies, leaving the findings in tree
 * variables for conditions to read. Only a hit can hold its branch, while the weapon cools down;
 * the other tasks succeed at once.
 */
#include "game/modes/base/rivals/fight_nodes.h"

#include "game/modes/base/character_status.h"
#include "game/weapons/weapon_controller.h"

namespace kv {

using bt::Status;

Status CCPHit::Execute(const bt::Tick&) {
    if (m_waitForCooldown && m_weaponController->IsWeaponOnCooldown()) return Status::Running;
    m_weaponController->WeaponAction();
    return Status::Success;
}

Status CCPSwapWeapon::Execute(const bt::Tick&) {
    CharacterStatus& character = *m_characterStatus.Value();
    if (character.HasWeapon(m_weaponName)) character.SwapWeapon(m_weaponName);
    return Status::Success;
}

bool HasWeaponCondition::Check() const { return m_characterStatus.Value()->HasWeapon(m_weaponName) != invert; }

Status SetCharacterStatus::Execute(const bt::Tick&) {
    destination.Set(source);
    return Status::Success;
}

Status SCS_Attacking::Execute(const bt::Tick&) {
    destination.Set(source.Value()->IsAttackOnCooldown());
    return Status::Success;
}

void CCPCalculateDistance::Enter(const bt::Tick&) {
    const Ref<CharacterStatus>& other = transform2.Value();
    // Settled once: a transform2 changed while the node runs does not move the far end.
    m_second = m_useTransformRef ? m_transformRef2.Value() : Ref(other ? &other->Self() : nullptr);
}

void CCPCalculateDistance::Run(const bt::Tick&) {
    // With an end missing, the variable keeps its last reading.
    if (!transform1.Value() || !transform2.Value() || !m_second) return;
    variable.Set(Distance(transform1.Value()->Position(), m_second->Position()));
}

}  // namespace kv
