/*
 * Passes props on to the player who may wear them: entering or leaving a prop's trigger reaches
 * AddChangeObject or RemoveChangeObject only when the actor is a player on the seeker side, so
 * bots and hunters leave the candidate alone.
 */
#include "game/modes/hide_and_seek/hide_map.h"

#include "engine/animation/animator.h"
#include "engine/character/character_actor.h"
#include "engine/core/random.h"
#include "engine/render/mesh_view.h"
#include "game/foundation/tags.h"
#include "game/modes/hide_and_seek/hide_player.h"

namespace kv {
namespace {

HunterSeeker_Player* AsSeekerPlayer(const CharacterActor& actor) {
    auto* player = actor.HasTag(tags::kPlayer) ? actor.Find<HunterSeeker_Player>() : nullptr;
    return player && player->IsSeeker() ? player : nullptr;
}

}  // namespace

void HunterSeeker_ChangeObjectHidden::ToggleHighLight(bool on) {
    if (highlightEffect) highlightEffect->SetEnabled(on);
}

void HunterSeeker_ChangeObjectHidden::ProcessEnterAction(CharacterActor& actor) {
    if (auto* player = AsSeekerPlayer(actor)) player->AddChangeObject(*this);
}

void HunterSeeker_ChangeObjectHidden::ProcessExitAction(CharacterActor& actor) {
    if (auto* player = AsSeekerPlayer(actor)) player->RemoveChangeObject(*this);
}

void G11_ChangeObjectHidden::OnZoneEnter(Collider& other) {
    // A hit ends here: the prop goes inactive and the collider never reaches the detector's own
    // handling.
    if (other.HasTag(tags::kAttackCollider)) return Self().SetActive(false);
    HunterSeeker_ChangeObjectHidden::OnZoneEnter(other);
}

HunterSeeker_ChangeObjectHidden& HunterSeeker_MapManager::GetRandomObject() const {
    return *Random().Pick(listChangeObject);
}

void HunterSeeker_MapManager::StartMap() { startMapAnimator->Play("Start_Map"); }

// Puts the gate back, as a restart plays Start_Map on this same map again.
void HunterSeeker_MapManager::EndMap() { startMapAnimator->Play("Map_Idle"); }

}  // namespace kv
