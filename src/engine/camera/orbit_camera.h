#pragma once

#include "engine/camera/virtual_camera.h"

namespace kv {

class InputHandler;
namespace ui {
class DragArea;
}

/// Sees a character from behind or through its eyes. Its up is the character's, so it follows onto walls and
/// ceilings, and it can turn by itself towards a target.
class OrbitCamera : public VirtualCamera {
public:
    enum class View { ThirdPerson, FirstPerson };

    static inline Ref<OrbitCamera> Instance;  ///< the newest

    Ref<Object> m_target;
    Ref<InputHandler> m_inputHandler;  ///< its "Camera" action turns the view
    View m_view = View::ThirdPerson;
    Vec3 m_headOffset{0, 1.7f, 0};  ///< right, up and forward from the target's feet, as the camera faces
    float m_pitch = 22;             ///< degrees, looking down
    float m_minPitch = -60;
    float m_maxPitch = 80;
    float m_minZoom = 2;  ///< metres
    float m_maxZoom = 12;

    Ref<ui::DragArea> m_camInput;      ///< no auto-aim without it, nor while it is dragged
    Vec3 m_autoAimOffset{0.9f, 2, 0};  ///< the head offset while there is a target
    float m_maxAutoAimDelta = 2;       ///< degrees a frame
    float m_minAutoAimAngle = 70;      ///< degrees off the view, beyond which a target is let go
    float m_minAutoAimRange = 40;      ///< and metres

    /// The sensitivity setting; 360 is normal.
    void UpdateSpeedRotate(float speed) { m_turnSpeed = speed; }
    float TurnSpeed() const { return m_turnSpeed; }
    /// For its first seconds a new target is caught from any side. Null clears it.
    void SetAutoAimTarget(Object* target);
    void SetTargetTransform(Object& target) { m_target = target; }
    void SetDistanceToTarget(float distance) { m_distance = distance; }
    void SetMinZoom(int zoom);
    /// Goes behind the target at once.
    void Recenter() { m_settled = false; }

    Pose Aim(float dt) override;
    void TakeOver(const Pose& from) override;
    void OnCreate() override;

private:
    Quat ViewRotation() const { return m_heading * AngleAxis(m_pitch, kRight); }
    /// Degrees of yaw and pitch for this frame, if the camera steers itself.
    std::optional<Vec2> AutoAimTurn() const;

    Ref<Object> m_autoAimTarget;
    double m_catchesAllUntil = 0;
    float m_turnSpeed = 360;
    float m_distance = 8;
    Quat m_heading = kNoRotation;  ///< the view without its pitch
    Vec3 m_laggingFeet{0};
    Vec3 m_easedOffset{0};
    Vec3 m_position{0};
    CameraBoom m_boom;
    bool m_settled = false;
};

}  // namespace kv
