#pragma once

#include "game/foundation/base_popup.h"
#include "game/foundation/data_controller.h"

namespace kv {

namespace ui {
class Slider;
}

/// The options, opened from the home panel and by every mode's pause button.
class SettingPopup : public BasePopup {
public:
    static inline Event<float> sensitivityChanged;  ///< for the scene's cameras

    Ref<ui::Slider> sensitivitySliderBar;
    Ref<ButtonEffectLogic> btnMusic, btnSound, btnVibration, btnConsent, btnHome, btnLanguage;
    Ref<Object> musicOn, musicOff, soundOn, soundOff, vibrationOn, vibrationOff;
    float minSpeed = DataController::kLeastSensitivity;  ///< the camera's sensitivity at the slider's ends
    float maxSpeed = DataController::kMostSensitivity;

    void OnCreate() override;
    using BasePopup::Show;
    void Show(bool isInGame);
    void Hide() override;
    void ToggleHomeButton(bool active) { btnHome->Self().SetActive(active); }
    void BackHome();

private:
    void ToggleMusic();
    void ToggleSound();
    void ToggleVibration();
    void DrawSwitches();
    void OnSensitivityChanged(float value);
};

}  // namespace kv
