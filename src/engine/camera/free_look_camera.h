#pragma once

#include <string_view>

#include "engine/camera/virtual_camera.h"

namespace kv {

/// Circles what it follows on an upright orbit that the player drags.
class FreeLookCamera : public VirtualCamera {
public:
    struct Axis {
        float value = 0;
        float maxSpeed = 1;  ///< change in the value for one unit of input
    };
    /// Where the camera stands at one end or the middle of the vertical axis.
    struct Orbit {
        float pitch = 0;  ///< degrees, looking down
        float distance = 8;
    };

    Ref<Object> m_follow;
    Vec3 m_pivotOffset{0, 1.9f, 0};  ///< from what it follows to what it looks at
    Axis m_horizontal{0, 12};        ///< the heading it looks along, degrees
    Axis m_vertical{0.5f, 0.08f};    ///< 0 is the bottom orbit, 1 the top
    Orbit m_bottom{-25, 4.5f};
    Orbit m_middle{22, 8.5f};
    Orbit m_top{72, 11};
    float m_planarDamping = 0.06f;    ///< seconds that it lags
    float m_verticalDamping = 0.16f;  ///< more, so that a jump does not throw the picture about
    bool m_avoidsCollisions = true;

    /// Asked for "Mouse X" and "Mouse Y" every frame.
    std::function<float(std::string_view)> m_axisInput;
    /// For extensions: raised with the finished pose, every frame that the camera is shown.
    Event<const Pose&> aimed;

    Vec3 Pivot() const { return m_follow->DrawPose().position + m_pivotOffset; }
    /// Drops the lag, so that the next picture is exactly on the orbit.
    void Snap() { m_settled = false; }

    Pose Aim(float dt) override;
    void TakeOver(const Pose& from) override;

private:
    CameraBoom m_boom;
    Vec3 m_laggingPivot{0};
    bool m_settled = false;
};

}  // namespace kv
