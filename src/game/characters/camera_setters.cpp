/*
 * Connects settings, player controls and character state to the cameras. Sensitivity is applied
 * once at the start and again through a listener when it changes, while the axis callback lets the
 * free-look camera ask for input itself. The other components recentre the view, switch its field
 * of view, or make the main camera the reference for the player's movement.
 */
#include "game/characters/camera_setters.h"

#include "engine/camera/free_look_camera.h"
#include "engine/camera/orbit_camera.h"
#include "engine/character/state_controller.h"
#include "engine/render/camera.h"
#include "game/foundation/data_controller.h"
#include "game/home/setting_popup.h"

namespace kv {

void CameraSensSetter::OnStart() {
    SetSensitivity(DataController::Setting_Sensitivity.Get());
    SettingPopup::sensitivityChanged.Listen(*this, &CameraSensSetter::SetSensitivity);
}

void CameraSensSetter::SetSensitivity(float sens) {
    if (m_cam3d) m_cam3d->UpdateSpeedRotate(sens);
    if (!m_freeLook) return;
    // A setting of 90 gives 3 across and 0.02 up and down, 150 times slower.
    m_freeLook->m_horizontal.maxSpeed = sens / 30;
    m_freeLook->m_vertical.maxSpeed = sens / 30 / 150;
}

void FreeLookInputSetter::ResetAngle() {
    if (m_cam->IsEnabled()) Start(Recenter());
}

Routine FreeLookInputSetter::Recenter() {
    constexpr float kCloseEnough = 2;  // degrees
    co_await NextFrame();
    const float behind = Heading(m_cam->m_follow->Forward());
    // The difference wraps round the circle: 359.5 and 0.5 are 1 degree apart, so the horizontal
    // axis is left alone.
    if (std::abs(DeltaAngle(m_cam->m_horizontal.value, behind)) >= kCloseEnough) m_cam->m_horizontal.value = behind;
    m_cam->m_vertical.value = m_initYLook;
    m_cam->Snap();
}

void CameraInputForFreeLook::OnStart() {
    Get<FreeLookCamera>().m_axisInput = [this](std::string_view axis) { return GetAxisCustom(axis); };
}

float CameraInputForFreeLook::GetAxisCustom(std::string_view axisName) const {
    if (!m_inputHandler) return 0;
    if (axisName == "Mouse X") return m_inputHandler->GetVector2("Camera").x;
    if (axisName == "Mouse Y") return m_inputHandler->GetVector2("Camera").y;
    return m_inputHandler->GetFloat(axisName);
}

void BeeCameraActivator::OnCreate() {
    m_cam = Get<FreeLookCamera>();
    // Kept before SetBeeFOV can change it, as that restores this value.
    m_ogFOV = m_cam->m_fieldOfView;
}

void BeeCameraActivator::SetBeeFOV(bool isBeed) { m_cam->m_fieldOfView = isBeed ? m_beeFOV : m_ogFOV; }

void PlayerCameraAssigner::OnCreate() {
    auto& controller = Get<StateController>();
    if (controller.m_movementReference == MovementReference::External && Camera::Main()) {
        controller.m_externalReference = Camera::Main()->Self();
    }
}

}  // namespace kv
