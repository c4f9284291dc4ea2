#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace kv {

class FreeLookCamera;
class InputHandler;
class OrbitCamera;

/// Applies the sensitivity setting to whichever cameras the scene has.
class CameraSensSetter : public Component {
public:
    static inline Ref<CameraSensSetter> m_instance;

    Ref<OrbitCamera> m_cam3d;
    Ref<FreeLookCamera> m_freeLook;

    void SetSensitivity(float sens);

private:
    void OnCreate() override { m_instance = this; }
    void OnStart() override;
};

/// Puts the free-look camera back behind the character.
class FreeLookInputSetter : public Component {
public:
    Ref<FreeLookCamera> m_cam;
    float m_initYLook = 0.5f;  ///< the vertical axis after a reset

    /// Takes effect in the next frame, once whoever asked has finished turning the character.
    void ResetAngle();

private:
    void OnStart() override { ResetAngle(); }
    Routine Recenter();
};

/// Feeds the free-look camera on its object from the player's controls.
class CameraInputForFreeLook : public Component {
public:
    Ref<InputHandler> m_inputHandler;

    float GetAxisCustom(std::string_view axisName) const;

private:
    void OnStart() override;
};

/// Changes the free-look camera's view while bees are after the player.
class BeeCameraActivator : public Component {
public:
    float m_beeFOV = 35;  ///< degrees

    void SetBeeFOV(bool isBeed);

private:
    void OnCreate() override;

    Ref<FreeLookCamera> m_cam;
    float m_ogFOV = 60;
};

/// Makes the player's stick relative to the main camera.
class PlayerCameraAssigner : public Component {
    void OnCreate() override;
    void OnStart() override { OnCreate(); }  // for a scene that builds its camera after its player
};

}  // namespace kv
