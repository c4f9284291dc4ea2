#include "engine/camera/free_look_camera.h"

namespace kv {
namespace {

/// Whatever has moved further than this from the camera's pivot was teleported, or is falling out of the picture.
constexpr float kLongestLag = 4;

float CatchUp(float damping, float dt) { return damping > 0 ? Smoothing(1 / damping, dt) : 1; }

}  // namespace

void FreeLookCamera::TakeOver(const Pose&) { Snap(); }

Pose FreeLookCamera::Aim(float dt) {
    if (!m_follow) return Self().WorldPose();
    if (m_axisInput) {
        m_horizontal.value = DeltaAngle(0, m_horizontal.value + m_axisInput("Mouse X") * m_horizontal.maxSpeed);
        m_vertical.value = Clamp01(m_vertical.value - m_axisInput("Mouse Y") * m_vertical.maxSpeed);
    }

    const Vec3 pivot = Pivot();
    if (!std::exchange(m_settled, true)) {
        m_laggingPivot = pivot;
        m_boom.Reset();
    }
    const float planar = CatchUp(m_planarDamping, dt);
    m_laggingPivot = glm::mix(m_laggingPivot, pivot, Vec3{planar, CatchUp(m_verticalDamping, dt), planar});
    m_laggingPivot = pivot + ClampLength(m_laggingPivot - pivot, kLongestLag);

    const Orbit& end = m_vertical.value < 0.5f ? m_bottom : m_top;
    const float towardsEnd = std::abs(m_vertical.value - 0.5f) * 2;
    Pose pose{.rotation = Euler(Lerp(m_middle.pitch, end.pitch, towardsEnd), m_horizontal.value, 0)};
    pose.position = m_laggingPivot - pose.rotation * kForward * Lerp(m_middle.distance, end.distance, towardsEnd);
    if (m_avoidsCollisions) {
        // From the true pivot: the lagging one may have sunk into the floor.
        const Vec3 direction = Normalized(pose.position - pivot);
        pose.position = pivot + direction * m_boom.Reach(pivot, direction, Distance(pivot, pose.position), dt);
    }
    aimed(pose);
    return pose;
}

}  // namespace kv
