/*
 * Holds what the player and the bots share: the side, the state, the disguise and being caught.
 * `Init` freezes the character and shows either a hunter's figure or a seeker dressed as a random
 * prop, so the game's current map must be ready by then. Props come in through `AddChangeObject`,
 * and `ChangeObject` copies the chosen one onto the character's mesh. Catches go through `Dead`,
 * which tells the game manager.
 */
#include "game/modes/hide_and_seek/hide_character.h"

#include "engine/animation/animator.h"
#include "engine/character/character_actor.h"
#include "engine/render/mesh_view.h"
#include "engine/render/particles.h"
#include "game/characters/normal_movement.h"
#include "game/foundation/tags.h"
#include "game/modes/hide_and_seek/hide_manager.h"
#include "game/modes/hide_and_seek/hide_map.h"
#include "game/modes/hide_and_seek/hide_pool.h"

namespace kv {
namespace {

constexpr float kSpeed = 4;  // metres a second

}  // namespace

void HunterSeeker_BaseCharacter::Init(Side type) {
    ResetState();
    brain->ToggleMovement(true);
    // Also turns off the highlight of a prop still chosen from the last game.
    if (changeObject) RemoveChangeObject(*changeObject);
    characterType = type;
    normalMovement->planarMovementParameters.baseSpeedLimit = kSpeed;
    characterAnimator->Self().SetActive(!IsSeeker());
    meshRenderer->Self().SetActive(IsSeeker());
    if (IsSeeker()) ChangeObject(HunterSeeker_BaseGameManager::Current().CurrentMap().GetRandomObject());
}

void HunterSeeker_BaseCharacter::ResetState() {
    // Brings a visible figure out of its last animation, such as the stun; a hidden one is left
    // alone.
    if (characterAnimator->Self().IsActive()) characterAnimator->CrossFade("StableGrounded", 0.1f);
    characterState = State::Frozen;
}

void HunterSeeker_BaseCharacter::Stopped() {
    characterState = State::Frozen;
    brain->ToggleMovement(false);
}

bool HunterSeeker_BaseCharacter::CanBeCaught() const {
    return IsSeeker() && !CheckState(State::Stun) &&
           HunterSeeker_BaseGameManager::Current().CheckGameState(GameState::Playing);
}

void HunterSeeker_BaseCharacter::OnZoneEnter(Collider& other) {
    if (other.HasTag(tags::kAttackCollider)) Dead();
}

void HunterSeeker_BaseCharacter::Dead() {
    // Makes repeated calls harmless. The state changes before the manager is told, so one seeker
    // is not counted twice.
    if (!CanBeCaught()) return;
    characterState = State::Stun;
    ShowCaught();
    HunterSeeker_BaseGameManager::Current().Seeker_Caught();
    OnCaught();
}

void HunterSeeker_BaseCharacter::SoundLeak() {
    if (CheckState(State::Stun)) return;
    // Takes a hidden seeker out of Stealth, so the noise also lets a hunter's scan find it.
    characterState = State::MovingChange;
    G2_ObjectPool& pool = *G2_ObjectPool::Instance;
    Object& soundPoint = pool.Get(pool.soundPointPool);
    soundPoint.SetPosition(Position() + kUp * 0.5f);
    soundPoint.SetActive(true);
}

void HunterSeeker_BaseCharacter::AddChangeObject(Prop& prop) {
    // Only one prop is chosen at a time, so the earlier one loses its highlight first.
    if (changeObject) changeObject->ToggleHighLight(false);
    changeObject = prop;
    prop.ToggleHighLight(true);
}

void HunterSeeker_BaseCharacter::RemoveChangeObject(Prop& prop) {
    // Leaving a prop that is no longer the choice changes nothing: after A and then B are added,
    // removing A keeps B.
    if (changeObject != &prop) return;
    changeObject = nullptr;
    prop.ToggleHighLight(false);
}

void HunterSeeker_BaseCharacter::ChangeObject() {
    if (!changeObject) return;
    ChangeObject(*changeObject);
    // The choice is used up by the copy, so another call does nothing until a prop is added again.
    RemoveChangeObject(*changeObject);
}

void HunterSeeker_BaseCharacter::ChangeObject(const Prop& prop) {
    changeObjectParticle->Play();
    curSkinData = prop.skinMeshData;
    meshRenderer->m_mesh = curSkinData.mesh;
    // A prop without materials of its own gets a default one, not what the last disguise wore.
    meshRenderer->m_material = curSkinData.materials.value_or(Material{});
    ChangeTransform(prop.Self(), *prop.GetMesh());
}

void HunterSeeker_BaseCharacter::ChangeTransform(const Object& changeTransform, const Mesh& mesh) {
    Object& disguise = meshRenderer->Self();
    // The prop's world rotation and scale become local ones, so the disguise turns along with the
    // character from there.
    disguise.SetLocalRotation(changeTransform.Rotation());
    disguise.SetLocalScale(changeTransform.WorldScale());
    disguise.SetLocalPosition(kUp * HunterSeeker_BaseGameManager::Current().DisguiseHeight(changeTransform, mesh));
}

void HunterSeeker_BaseCharacter::Teleport(Vec3 position) { actor->Teleport(position); }

void HunterSeeker_BaseCharacter::OnWin() { winParticle->Play(); }

}  // namespace kv
