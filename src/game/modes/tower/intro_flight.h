#pragma once

#include "engine/tween/tween.h"

#include "engine/core/component.h"

namespace kv {

/// Flies a camera over the top of the tower and down its side, then starts the game.
class CameraMovementStart : public Component {
public:
    Ref<Object> movingCam;
    Pose topSidePosition, topCenterPosition;
    Vec3 bottomPosition{0};
    float moveDuration = 4;  ///< seconds, for each of the two legs
    Ref<Object> ui;          ///< inactive until the flight is over

private:
    void OnStart() override;
    void OnDeactivated() override { seq.Kill(); }
    void Land();

    Tween seq;
};

}  // namespace kv
