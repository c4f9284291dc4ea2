/*
 * Runs one theft from pick-up to outcome: the base's steal event hangs the brainrot on the
 * character and turns on the frame check, and the carrying ends in a delivery, a hit or a cancel.
 * Those three outcomes tell the brainrot first and then go through DropBrainrot, which restores
 * speed, animation, state and weapon swapping. Weapon use is left to the callers, because a hit
 * treats it differently.
 */
#include "game/modes/base/brainrot_steal_component.h"

#include "game/modes/base/base_brainrot.h"
#include "game/modes/base/base_manager.h"
#include "game/modes/base/character_status.h"
#include "game/weapons/character_info_holder.h"
#include "game/weapons/weapon_controller.h"

namespace kv {

namespace {

constexpr float kSlowdown = 0.35f;      // off the speed multiplier
constexpr float kDeliveryDistance = 4;  // metres from the collect point

}  // namespace

void BrainrotStealComponent::OnStart() {
    m_characterStatus = Get<CharacterStatus>();
    m_infoHolder = Get<CharacterInfoHolder>();
    m_characterStatus->Base().OnStealingBrainrot.Listen(*this, &BrainrotStealComponent::StealBrainrot);
    SetEnabled(false);
}

void BrainrotStealComponent::StealBrainrot(BaseBrainrot& brainrot) {
    // One load at a time: a second brainrot is interrupted at once, and the first stays in hand
    // with its slowdown applied once.
    if (m_stolenBrainrot) return brainrot.InterruptSteal();
    SetEnabled(true);
    m_canUpdate = true;
    m_stolenBrainrot = brainrot;
    brainrot.OnRecalled.Listen(*this, &BrainrotStealComponent::ForceCancelSteal);
    brainrot.Self().SetParent(m_stealTransform.Get());
    brainrot.Self().SetLocalPosition({});
    brainrot.Self().SetLocalRotation(kNoRotation);

    WeaponController& weapons = *m_characterStatus->m_weaponController;
    weapons.EquipWeapon(nullptr);
    weapons.m_isUsable = false;
    weapons.SetSwappableLocks(false);
    // DropBrainrot adds the same 0.35 back, so a steal must end in exactly one drop or the speed
    // drifts.
    m_infoHolder->AddMovementSpeed(-kSlowdown);
    m_infoHolder->SetStealAnim(true);
    m_characterStatus->SetPlayerState(PlayerState::STEALING);
    Get<SlapHittable>().AddChildHittable(*this);
}

void BrainrotStealComponent::OnFrame() {
    if (!m_stolenBrainrot) return;
    if (Distance(Position(), m_characterStatus->Base().GetBaseCollectPos()) >= kDeliveryDistance) return;
    // Has to come before DropBrainrot, which clears the reference used here.
    m_stolenBrainrot->DoneSteal();
    DropBrainrot();
    m_characterStatus->m_weaponController->m_isUsable = true;
}

void BrainrotStealComponent::OnHit(PlayerHitInfo) {
    if (!m_stolenBrainrot) return;
    // The weapons stay unusable until the character is back on its feet.
    m_stolenBrainrot->InterruptSteal();
    DropBrainrot();
}

void BrainrotStealComponent::ForceCancelSteal() {
    if (!m_stolenBrainrot) return;
    m_stolenBrainrot->InterruptSteal();
    DropBrainrot();
    m_characterStatus->m_weaponController->m_isUsable = true;
}

void BrainrotStealComponent::DropBrainrot() {
    // Done while the reference still holds, so a later recall of this brainrot does not reach a
    // character that has let go of it.
    m_stolenBrainrot->OnRecalled.Remove(*this);
    // Whatever bone carried it may have been squashed or stretched.
    m_stolenBrainrot->Self().SetLocalScale(1);
    m_stolenBrainrot = nullptr;
    m_canUpdate = false;
    SetEnabled(false);
    m_infoHolder->AddMovementSpeed(kSlowdown);
    m_infoHolder->SetStealAnim(false);
    m_characterStatus->SetPlayerState(PlayerState::NORMAL);
    m_characterStatus->m_weaponController->SetSwappableLocks(true);
}

}  // namespace kv
