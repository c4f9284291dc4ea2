#pragma once

#include "engine/character/state_controller.h"

namespace kv {

/// Knocked off its feet: the character flies, flops and cannot act until the stun is over.
class RagdollState : public MovementState {
public:
    Event<> OnStateExit;

    /// Seconds from now until it gets up.
    void SetStuntTime(float time) { m_currentStunTime = time; }

    void CheckExitTransition() override;
    void EnterBehaviour(float dt, MovementState* from) override;
    void UpdateBehaviour(float dt) override { m_currentStunTime -= dt; }
    void ExitBehaviour(float dt, MovementState& to) override;

private:
    float m_currentStunTime = 0;
};

}  // namespace kv
