#pragma once

#include "engine/character/state_controller.h"

namespace kv {

/// Powered flight: rises at a steady speed and steers with the stick. A derived state says when it ends.
class JetpackState : public MovementState {
public:
    float targetPlanarSpeed = 5;
    float targetVerticalSpeed = 5;
    float duration = 1;  ///< seconds that the climb takes to build up

    void EnterBehaviour(float dt, MovementState* from) override;
    void UpdateBehaviour(float dt) override;

private:
    Vec3 m_smoothingVelocity{0};
};

/// A short burst straight ahead, then back to the state that it came from.
class DashState : public MovementState {
public:
    float m_speed = 14;
    float m_duration = 0.25f;  ///< seconds

    void EnterBehaviour(float dt, MovementState* from) override;
    void UpdateBehaviour(float dt) override;
    void CheckExitTransition() override;

private:
    Ref<MovementState> m_previous;
    float m_elapsed = 0;
};

/// Sinks slowly down a wall until the character lands, loses the wall or jumps off, then goes back to the state that
/// it came from.
class WallSlideState : public MovementState {
public:
    float m_slideSpeed = 2;
    float m_jumpAwaySpeed = 5;  ///< the jump itself is left to the state that follows

    bool CheckEnterTransition(MovementState& from) override;
    void EnterBehaviour(float dt, MovementState* from) override;
    void UpdateBehaviour(float dt) override;
    void CheckExitTransition() override;

private:
    Ref<MovementState> m_previous;
};

}  // namespace kv
