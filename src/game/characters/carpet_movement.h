#pragma once

#include "engine/character/state_controller.h"

namespace kv {

/// Flying on the carpet while the controller's `m_isCarpet` is set. The player climbs and dives with the camera; a
/// bot keeps its height.
class CarpetMovement : public MovementState {
public:
    float targetPlanarSpeed = 5;
    float targetVerticalSpeed = 5;

    void CheckExitTransition() override;
    void EnterBehaviour(float, MovementState*) override { SetFlying(true); }
    void UpdateBehaviour(float dt) override;
    void ExitBehaviour(float, MovementState&) override { SetFlying(false); }

private:
    void SetFlying(bool flying);
};

}  // namespace kv
