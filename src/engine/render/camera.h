#pragma once

#include "engine/render/draw_lists.h"
#include "engine/render/view.h"

namespace kv {

/// Looks along its object's +Z. Screen positions are pixels from the bottom left.
class Camera : public Listed<Camera, &DrawLists::cameras> {
public:
    float m_fieldOfView = 60;  ///< vertical, degrees
    float m_nearClip = 0.2f;   ///< metres
    float m_farClip = 600;     ///< metres

    /// The running camera that was switched on last, which is the one drawn from; null when there is none.
    static Camera* Main();

    const View& CurrentView() const;
    /// Z is the distance ahead of the camera, and negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ScreenRay(Vec2 pixel) const;

private:
    struct Setting {
        Vec3 position;
        Quat rotation;
        Vec4 lens;
        bool operator==(const Setting&) const = default;
    };

    mutable Setting m_viewSetting{};
    mutable View m_view;
};

}  // namespace kv
