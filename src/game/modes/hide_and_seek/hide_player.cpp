/*
 * Adds the player's part to the shared character: the base class handles the disguise, and these
 * overrides keep the marker, the stick and the audible period in step with it. The manager calls
 * Init and then ToggleMovement at each start, and a catch ends the whole game.
 */
#include "game/modes/hide_and_seek/hide_player.h"

#include "engine/render/mesh_view.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/waypoint_marker.h"
#include "game/characters/normal_movement.h"
#include "game/modes/hide_and_seek/hide_manager.h"
#include "game/modes/hide_and_seek/hide_map.h"
#include "game/modes/hide_and_seek/hide_pool.h"
#include "game/modes/hide_and_seek/hide_screen.h"

namespace kv {
namespace {

constexpr float kSpeed = 4.5f;  // metres a second; just enough to outrun a bot
constexpr float kAudibleSeconds = 5;

}  // namespace

void HunterSeeker_Player::Init(Side type) {
    HunterSeeker_BaseCharacter::Init(type);
    LockedObject(false);
    HunterSeeker_BaseGameManager::Current().uiManager->DisplayPlayerSide(type);
    normalMovement->planarMovementParameters.baseSpeedLimit = kSpeed;
}

void HunterSeeker_Player::SoundLeak() {
    HunterSeeker_BaseCharacter::SoundLeak();
    isSound = true;
    // Without this the timer of an earlier leak would end the new period early: heard at 0 and 3
    // seconds, the player stays audible until 8, not 5.
    m_quietAgain.Stop();
    m_quietAgain = AfterReal(kAudibleSeconds, [this] { isSound = false; });
}

void HunterSeeker_Player::AddChangeObject(Prop& prop) {
    HunterSeeker_BaseCharacter::AddChangeObject(prop);
    wayPoint->m_target = prop.Self();
}

void HunterSeeker_Player::RemoveChangeObject(Prop& prop) {
    HunterSeeker_BaseCharacter::RemoveChangeObject(prop);
    // Leaving one prop must not take the button away from its neighbour.
    if (!changeObject) wayPoint->m_target = nullptr;
}

// A query that also writes: it sets MovingChange or Stealth from the steering, but leaves the
// state alone while the player is audible.
bool HunterSeeker_Player::CheckMovement() {
    if (isSound) return true;
    const bool moving = Length(brain->Actions().movement) >= 1e-5f;
    SetState(moving ? State::MovingChange : State::Stealth);
    return moving;
}

void HunterSeeker_Player::Duplicate() {
    G2_ObjectPool& pool = *G2_ObjectPool::Instance;
    pool.Get(pool.decoyPool).Spawn(curSkinData, meshRenderer->Self());
}

void HunterSeeker_Player::ToggleMovement(bool active) { brain->ToggleMovement(active); }

void HunterSeeker_Player::LockedObject(bool locked) { movementAxes->isLocked = isLocked = locked; }

void HunterSeeker_Player::OnCaught() {
    ToggleMovement(false);
    // The player's own catch loses the game, however many seekers are left.
    HunterSeeker_BaseGameManager::Current().EndGame(false);
    LockedObject(false);
}

}  // namespace kv
