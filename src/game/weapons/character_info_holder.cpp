/*
 * Passes changes from weapons, debuffs and stealing on to the character's movement, animation and
 * looks. The movement changes are added to shared multipliers, so effects can overlap and end in
 * any order. The stone state touches several components at once, and the same method reverses it.
 */
#include "game/weapons/character_info_holder.h"

#include "engine/animation/animator.h"
#include "engine/character/ragdoll.h"
#include "engine/render/mesh_view.h"
#include "game/characters/movement_animation.h"
#include "game/characters/normal_movement.h"
#include "game/foundation/audio_manager.h"

namespace kv {
namespace {

constexpr int kCarryingLayer = 2;

}  // namespace

void CharacterInfoHolder::AddJumpSound(bool adding) {
    // Removing first keeps a single listener, so asking for the sound twice doesn't play it twice.
    m_movement->OnGroundedJumpPerformed.Remove(*this);
    if (adding) m_movement->OnGroundedJumpPerformed.Listen(*this, &CharacterInfoHolder::PlayJumpSound);
}

void CharacterInfoHolder::PlayJumpSound() { AudioManager::Instance->PlayGravityCoilSound(); }

void CharacterInfoHolder::SetInvert(bool invert) { m_movement->m_invert = invert ? -1 : 1; }

// Adding 0.5 to a multiplier of 1 gives 1.5, and a later call with -0.5 brings it back to 1.
void CharacterInfoHolder::AddMovementSpeed(float delta) { m_movement->m_currentSpeedMultiplier += delta; }

void CharacterInfoHolder::AddAcceleration(float delta) { m_movement->m_accelerationMultiplier += delta; }

void CharacterInfoHolder::SetGravity(float delta) {
    m_movement->m_gravityMul += delta;
    m_movement->m_gravityAscending += delta;
}

void CharacterInfoHolder::PlayAnim(std::string_view name) { m_animator->CrossFade(name, 0.1f); }

void CharacterInfoHolder::SetGraphicState(bool shown) {
    m_graphicObject->SetEnabled(shown);
    for (const Ref<Component>& trimming : m_trimmings) trimming->SetEnabled(shown);
}

// The bool becomes a layer weight of 0 or 1.
void CharacterInfoHolder::SetEquipAnim(bool holding) { m_animator->SetLayerWeight(kHoldingLayer, holding); }

void CharacterInfoHolder::SetStealAnim(bool carrying) { m_animator->SetLayerWeight(kCarryingLayer, carrying); }

void CharacterInfoHolder::SetMedusaState(bool stone) {
    // While the ragdoll has the bones, it is the one to hand them back.
    const Ragdoll* ragdoll = Find<Ragdoll>();
    // A thaw during a ragdoll leaves the animator off.
    m_animator->SetEnabled(!stone && !(ragdoll && ragdoll->IsEnabled()));
    m_characterActor->BodyCollider().SetEnabled(!stone);
    m_characterActor->SetEnabled(!stone);
    m_stateController->SetEnabled(!stone);
    // Clears the speed before the body turns kinematic, so the character doesn't carry it into the
    // thaw.
    if (stone) m_characterActor->SetVelocity(Vec3(0));
    m_characterActor->Body().SetKinematic(stone);
    m_skin->SetActive(!stone);
    m_stoneSkin->SetActive(stone);
}

}  // namespace kv
