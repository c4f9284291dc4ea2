#include "engine/ui/waypoint_marker.h"

#include "engine/render/camera.h"

namespace kv::ui {

Frame WaypointMarker::Place(const Frame& parent) const {
    const Ref<Camera> camera = Camera::Main();
    if (m_hidden || !camera || !m_target || !m_target->IsActive()) return {.right = {}, .up = {}};

    const Vec3 target = m_target->DrawPose().position + m_worldOffset;
    const Vec3 seen = Inverse(camera->Self().Rotation()) * (target - camera->Position());
    // What is behind the camera has no place on the screen; it lies far off to the side that is nearer, or below.
    const Vec2 wanted = seen.z > 0.1f ? parent.ToLocal(Vec2(camera->WorldToScreen(target)))
                                      : glm::normalize(Vec2(seen.x, seen.z - 0.2f)) * 1e5f;

    const Rect room{parent.Local().min + Vec2(m_margins.left, m_margins.bottom) + m_box.size / 2.0f,
                    parent.Local().max - Vec2(m_margins.right, m_margins.top) - m_box.size / 2.0f};
    const Vec2 away = wanted - room.Center();
    const Vec2 reach = glm::abs(away) / (room.Size() / 2.0f);
    const float overshoot = std::max({reach.x, reach.y, 1.0f});
    if (m_arrow) m_arrow->SetLocalRotation(Euler(0, 0, overshoot > 1 ? Degrees(std::atan2(away.x, -away.y)) : 0));
    return PlaceAt(parent, room.Center() + away / overshoot);
}

}  // namespace kv::ui
