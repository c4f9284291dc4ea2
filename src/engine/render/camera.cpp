/*
 * Finds the camera to draw from, and converts between world points and screen pixels through a
 * cached view.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"

namespace kv {

Camera* Camera::Main() { return TheSystem<DrawLists>().cameras.Newest(); }

const View& Camera::CurrentView() const {
    const Pose eye = Self().DrawPose();
    const float aspect = Screen::Size().x / Screen::Size().y;
    const Setting setting{eye.position, eye.rotation, {m_fieldOfView, aspect, m_nearClip, m_farClip}};
    // Stores the new setting and compares the old one, so the view is rebuilt only after a change.
    if (std::exchange(m_viewSetting, setting) != setting)
        m_view = View(eye, m_fieldOfView, aspect, m_nearClip, m_farClip);
    return m_view;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = CurrentView().viewProjection * Vec4(point, 1);
    // Keeps the division finite for points level with the camera; the returned Z stays unclamped.
    const float depth = std::abs(clip.w) < 1e-5f ? 1e-5f : clip.w;
    return {(Vec2(clip) / depth + 1.f) * 0.5f * Screen::Size(), clip.w};
}

Ray Camera::ScreenRay(Vec2 pixel) const {
    const View& view = CurrentView();
    // At 1920x1080 and 60 degrees, pixel (1920, 540) gives 1920 / 1080 * 0.577, about 1.03 to the
    // right.
    const Vec2 slope = (pixel * 2.f - Screen::Size()) / Screen::Size().y * std::tan(Radians(m_fieldOfView / 2));
    return {view.position, Normalized(view.forward + view.right * slope.x + view.up * slope.y)};
}

}  // namespace kv
