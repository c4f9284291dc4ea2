#pragma once

#include "engine/ui/graphics.h"
#include "game/courses/mode_bases.h"

namespace kv {

/// The screen of a mode that counts down to its start and then against the clock.
class CountdownUIManager : public GenericUIManager {
public:
    Ref<ui::Label> m_waitText;
    Ref<Object> m_panelCD;
    Ref<Object> m_cameraController;  ///< the area that turns the camera

    void SetWaitTextState(bool shown) { m_waitText->Self().SetActive(shown); }
    void SetPanelCDState(bool shown) { m_panelCD->SetActive(shown); }
    void SetCameraControllerActive(bool active) { m_cameraController->SetActive(active); }

protected:
    void PopWaitText(std::string_view text);
};

/// An end screen's button that plays the scene again, behind an interstitial and a fade.
class RestartMenu : public Component {
public:
    Ref<ButtonEffectLogic> m_replayButton;
    bool m_logNextEnd = false;  ///< the ad follows a win

private:
    void OnCreate() override;
};

}  // namespace kv
