/*
 * Keeps a character limp from entry until its stun time, which each update shortens, is used up,
 * then queues normal movement; leaving stands it up and raises `OnStateExit`.
 */
#include "game/slap/ragdoll_state.h"

#include "engine/character/ragdoll.h"
#include "game/characters/normal_movement.h"

namespace kv {

void RagdollState::CheckExitTransition() {
    if (m_currentStunTime <= 0) Controller().EnqueueTransition<NormalMovement>();
}

void RagdollState::EnterBehaviour(float, MovementState*) {
    Actor().SetLimp(true);
    Actions().Reset();
    if (Ragdoll* ragdoll = Find<Ragdoll>()) ragdoll->Flop();
}

void RagdollState::ExitBehaviour(float, MovementState&) {
    Actor().SetLimp(false);
    if (Ragdoll* ragdoll = Find<Ragdoll>()) ragdoll->Rise();
    OnStateExit();
}

}  // namespace kv
