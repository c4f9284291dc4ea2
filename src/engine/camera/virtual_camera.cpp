/*
 * Chooses in each camera phase the running virtual camera with the highest priority and hands it
 * to the running brains, which may show their override instead. A brain asks the camera that is
 * due for its pose, then adopts it or blends towards it from the picture at the last change.
 * CameraBoom keeps its shortening between calls, so each camera needs its own.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/core/roster.h"
#include "engine/core/system.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/tween/ease.h"

namespace kv {

struct CameraSystem : System {
    CameraSystem() {
        RunIn(Phase::Cameras, [this] {
            VirtualCamera* best = nullptr;
            cameras.ForEach([&](VirtualCamera& camera) {
                // The >= lets the later entry in the roster win a tie.
                if (!best || camera.m_priority >= best->m_priority) best = &camera;
            });
            brains.ForEach([&](CameraBrain& brain) { brain.Show(best); });
        });
    }

    Roster<VirtualCamera> cameras;
    Roster<CameraBrain> brains;
};

Pose VirtualCamera::Aim(float) {
    Pose pose = Self().DrawPose();
    if (m_lookAt) pose.rotation = LookRotation(m_lookAt->DrawPose().position - pose.position);
    return pose;
}

void VirtualCamera::OnEnabled() { TheSystem<CameraSystem>().cameras.Add(*this); }

void VirtualCamera::OnDeactivated() { TheSystem<CameraSystem>().cameras.Remove(*this); }

void CameraBrain::OnEnabled() { TheSystem<CameraSystem>().brains.Add(*this); }

void CameraBrain::OnDeactivated() { TheSystem<CameraSystem>().brains.Remove(*this); }

void CameraBrain::Override(VirtualCamera* camera, float blendSeconds) {
    m_override = camera;
    m_nextBlend = blendSeconds;
}

void CameraBrain::Show(VirtualCamera* best) {
    VirtualCamera* due = m_override ? m_override.Get() : best;
    // Taken before anything else, so an override's blend length serves one call only, even if the
    // camera stays the same.
    const float blendLength = std::exchange(m_nextBlend, std::nullopt).value_or(m_blendSeconds);
    if (!due) return;
    auto& lens = Get<Camera>();
    if (m_shown != due) {
        // Starting from the present picture lets a change in the middle of a blend go on without a
        // jump. The very first camera is cut to, and gets no TakeOver.
        m_from = Self().WorldPose();
        m_fromFieldOfView = lens.m_fieldOfView;
        m_blendLength = m_hasShown ? blendLength : 0;
        m_blended = 0;
        m_shown = due;
        if (std::exchange(m_hasShown, true)) due->TakeOver(m_from);
    }
    const Pose pose = due->Aim(Time::Delta());
    m_blended += Time::Delta();
    // A blend length of 0 ends here, so the division below never sees it.
    if (m_blended >= m_blendLength) {
        Self().SetPose(pose.position, pose.rotation);
        lens.m_fieldOfView = due->m_fieldOfView;
        return;
    }
    const float share = Eased(Ease::InOutSine, m_blended / m_blendLength);
    // Blending the direction rather than the rotation keeps the horizon level on the way.
    const Vec3 forward = Slerp(m_from.rotation, pose.rotation, share) * kForward;
    Self().SetPose(Lerp(m_from.position, pose.position, share), LookRotation(forward));
    lens.m_fieldOfView = Lerp(m_fromFieldOfView, due->m_fieldOfView, share);
}

float CameraBoom::Reach(Vec3 pivot, Vec3 direction, float wanted, float dt) {
    constexpr float kLensRadius = 0.3f;
    constexpr float kReturnSharpness = 4;
    const auto hit = physics::CastSphere(pivot, kLensRadius, direction, wanted);
    const float needed = hit ? wanted - hit->distance : 0;
    // A greater need applies at once, a smaller one is eased in. With 8 wanted and a hit at 5, the
    // cut is 3 and the reach 5; once the way is clear, the cut shrinks gradually from 3.
    m_cutShort = std::max(needed, Lerp(m_cutShort, needed, Smoothing(kReturnSharpness, dt)));
    return std::max(wanted - m_cutShort, 0.0f);
}

}  // namespace kv
