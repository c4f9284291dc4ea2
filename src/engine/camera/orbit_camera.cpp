/*
 * Works out each frame's pose for a camera that stands behind a character or at its head, and
 * gradually adopts the character's up. Aim turns the heading by auto-aim or by player input, eases
 * the lagging feet and the head offset, then lets the boom shorten the third-person arm. The
 * position it stores is what auto-aim measures from in the next frame. Clearing m_settled makes
 * the next Aim snap behind the target, while TakeOver fills the same state from the outgoing
 * picture and so prevents that snap.
 */
#include "engine/camera/orbit_camera.h"

#include "engine/character/character_brain.h"
#include "engine/core/log.h"
#include "engine/ui/touch_controls.h"

namespace kv {
namespace {

constexpr float kSpeedPerDegree = 30;  // at the normal speed, one unit of input turns the view by 12 degrees
constexpr float kUpSharpness = 7;
constexpr float kFollowSharpness = 11;
constexpr float kLongestLag = 3;

constexpr float kCatchAllSeconds = 3;
constexpr float kCatchAllAngle = 350;
constexpr float kCatchAllRange = 200;
constexpr float kPitchDeadZone = 20;

}  // namespace

void OrbitCamera::OnCreate() { Instance = this; }

// Aim clamps the distance between the two limits, and std::clamp needs them in order: a minimum of
// 15 raises a maximum of 12 to 15.
void OrbitCamera::SetMinZoom(int zoom) {
    m_minZoom = float(zoom);
    m_maxZoom = std::max(m_maxZoom, m_minZoom);
}

void OrbitCamera::SetAutoAimTarget(Object* target) {
    m_autoAimTarget = target;
    if (!target) return;
    Log::Info("Transitioning...");
    m_catchesAllUntil = Time::Now() + kCatchAllSeconds;
}

void OrbitCamera::TakeOver(const Pose& from) {
    if (!m_target) return;
    const Vec3 up = m_target->Up();
    // Only the heading is taken from the old picture; the pitch stays as it was.
    m_heading = LookRotation(ProjectOnPlane(from.rotation * kForward, up), up);
    m_laggingFeet = m_target->Position();
    m_easedOffset = m_headOffset;
    m_position = from.position;
    m_settled = true;
}

// An empty result leaves the turn to the player. Any other replaces the input, even when it is
// zero.
std::optional<Vec2> OrbitCamera::AutoAimTurn() const {
    if (!m_autoAimTarget || !m_camInput || m_camInput->IsDragging()) return {};
    const bool catchesAll = Time::Now() < m_catchesAllUntil;
    const Vec3 toTarget = m_autoAimTarget->Position() - m_position;
    const Vec3 forward = ViewRotation() * kForward, right = ViewRotation() * kRight;
    if (Length(toTarget) > (catchesAll ? kCatchAllRange : m_minAutoAimRange)) return {};
    if (Angle(toTarget, forward) > (catchesAll ? kCatchAllAngle : m_minAutoAimAngle)) return {};

    const float yaw = SignedAngle(Flat(forward), Flat(toTarget), kUp);
    const float pitch = SignedAngle(forward, ProjectOnPlane(toTarget, right), right);
    // Pitch errors under 20 degrees are ignored. With the default limit, 50 degrees of yaw and 10
    // of pitch give 2 and 0.
    return glm::clamp(Vec2{yaw, std::abs(pitch) >= kPitchDeadZone ? pitch : 0}, -m_maxAutoAimDelta, m_maxAutoAimDelta);
}

Pose OrbitCamera::Aim(float dt) {
    if (!m_target) return Self().WorldPose();
    const Pose body = m_target->DrawPose();
    const Vec3 offset = m_autoAimTarget ? m_autoAimOffset : m_headOffset;
    if (!std::exchange(m_settled, true)) {
        m_heading = m_target->Rotation();
        m_laggingFeet = body.position;
        m_easedOffset = offset;
        m_boom.Reset();
    }

    const Vec2 input = m_inputHandler ? m_inputHandler->GetVector2("Camera") : Vec2{0};
    const Vec2 turn = AutoAimTurn().value_or(Vec2{input.x, -input.y} * (m_turnSpeed / kSpeedPerDegree));
    const Quat tipOver = FromToRotation(m_heading * kUp, body.rotation * kUp);
    // The tilt is applied from the left, in world space, and the yaw from the right, about the
    // heading's own up, so turning does not disturb the tilt.
    m_heading = glm::normalize(Slerp(kNoRotation, tipOver, Smoothing(kUpSharpness, dt)) * m_heading * Yaw(turn.x));
    m_pitch = std::clamp(m_pitch + turn.y, m_minPitch, m_maxPitch);

    const Vec3 lag = (m_laggingFeet - body.position) * (1 - Smoothing(kFollowSharpness, dt));
    m_laggingFeet = body.position + ClampLength(lag, kLongestLag);
    m_easedOffset = Lerp(m_easedOffset, offset, Smoothing(kUpSharpness, dt));

    // The boom starts on the body's axis, without the sideways offset, so a wall beside the
    // shoulder shortens the arm too.
    const Vec3 head = body.position + body.rotation * kUp * m_easedOffset.y;
    if (m_view == View::FirstPerson) {
        m_position = head;
    } else {
        const Vec3 back = ViewRotation() * -kForward * std::clamp(m_distance, m_minZoom, m_maxZoom);
        const Vec3 wanted = m_laggingFeet + m_heading * m_easedOffset + back;
        const Vec3 direction = Normalized(wanted - head);
        m_position = head + direction * m_boom.Reach(head, direction, Distance(head, wanted), dt);
    }
    return {m_position, ViewRotation()};
}

}  // namespace kv
