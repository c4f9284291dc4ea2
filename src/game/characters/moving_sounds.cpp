/*
 * Switches the walking sound by the player's planar speed, which must exceed 0.1, and footing.
 */
#include "game/characters/moving_sounds.h"

#include "game/foundation/audio_manager.h"

namespace kv {

void MovingSounds::OnPhysicsStep() {
    const bool moving = LengthSquared(m_actor->PlanarVelocity()) > 0.01f;
    SetWalking(moving && m_actor->IsGrounded() && !m_actor->IsLimp());
}

void MovingSounds::SetWalking(bool walking) {
    // Only a change gets past this, so repeated steps do not restart the sound.
    if (std::exchange(m_walking, walking) == walking || !AudioManager::Instance) return;
    walking ? AudioManager::Instance->PlayWalk() : AudioManager::Instance->StopWalk();
}

}  // namespace kv
