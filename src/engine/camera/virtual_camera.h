#pragma once

#include <optional>

#include "engine/core/component.h"

namespace kv {

/// A point of view that the `CameraBrain` may show. This plain kind sees from wherever its object is.
class VirtualCamera : public Component {
public:
    int m_priority = 0;        ///< the highest running one is shown; among equals, the one switched on last
    float m_fieldOfView = 60;  ///< vertical, degrees
    Ref<Object> m_lookAt;      ///< optional

    /// Where it sees from in this frame. Asked once a frame, and only of the camera that is shown.
    virtual Pose Aim(float dt);
    /// It is about to be shown, and the picture is at `from`.
    virtual void TakeOver(const Pose& /*from*/) {}

    void OnEnabled() override;
    void OnDeactivated() override;
};

/// Sits beside the real camera and moves it to the virtual camera that is due, blending when that changes.
class CameraBrain : public Component {
public:
    float m_blendSeconds = 0.6f;

    /// Shows this camera whatever the priorities; null gives the choice back.
    void Override(VirtualCamera* camera, float blendSeconds);
    VirtualCamera* Shown() const { return m_shown.Get(); }

    void OnEnabled() override;
    void OnDeactivated() override;

private:
    friend struct CameraSystem;
    void Show(VirtualCamera* best);

    Ref<VirtualCamera> m_override;
    Ref<VirtualCamera> m_shown;
    std::optional<float> m_nextBlend;
    Pose m_from;
    float m_fromFieldOfView = 60;
    float m_blendLength = 0;
    float m_blended = 0;
    bool m_hasShown = false;
};

/// Holds a camera off the walls: it moves in at once and eases back out.
class CameraBoom {
public:
    /// How far from `pivot` along the unit `direction` the camera may stand.
    float Reach(Vec3 pivot, Vec3 direction, float wanted, float dt);
    void Reset() { m_cutShort = 0; }

private:
    float m_cutShort = 0;
};

}  // namespace kv
