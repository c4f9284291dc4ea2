/*
 * Ties the option buttons and the sensitivity slider to the values stored in DataController. A
 * switch stores its flipped value first and then redraws from storage, so the icons follow what is
 * saved. The popup also shows and hides a banner ad, and leads to the consent form, the languages
 * and the way home.
 */
#include "game/home/setting_popup.h"

#include "engine/ui/slider.h"
#include "game/ads/ads_adapter.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/data_controller.h"
#include "game/home/home_ui_controller.h"
#include "game/home/language_popup.h"
#include "game/startup/consent.h"

namespace kv {
namespace {

void DrawSwitch(bool isOn, Object& onIcon, Object& offIcon) {
    onIcon.SetActive(isOn);
    offIcon.SetActive(!isOn);
}

}  // namespace

void SettingPopup::OnCreate() {
    BasePopup::OnCreate();
    btnSound->onClick.Listen(*this, &SettingPopup::ToggleSound);
    btnVibration->onClick.Listen(*this, &SettingPopup::ToggleVibration);
    btnMusic->onClick.Listen(*this, &SettingPopup::ToggleMusic);
    DrawSwitches();

    btnConsent->Self().SetActive(CMPManager::RequireCmp);
    btnConsent->onClick.Listen(*this, [] { ConsentPrompt::ShowPrivacyOptionsForm(); });
    // Set before the listener is added, so that restoring the saved sensitivity does not store and
    // announce it again.
    sensitivitySliderBar->SetValue(InverseLerp(minSpeed, maxSpeed, DataController::Setting_Sensitivity.Get()));
    sensitivitySliderBar->onValueChanged.Listen(*this, &SettingPopup::OnSensitivityChanged);
    btnHome->onClick.Listen(*this, &SettingPopup::BackHome);
    btnLanguage->onClick.Listen(*this, [] { HomeUIController::Instance->languagePopup->Show(); });
}

// The plain Show of the base neither asks for the ad nor touches the home button; this form does
// both.
void SettingPopup::Show(bool isInGame) {
    Show();
    AdsAdapter::Instance->ShowMrec();
    ToggleHomeButton(isInGame);
}

void SettingPopup::Hide() {
    BasePopup::Hide();
    AdsAdapter::Instance->HideMrec(true);
}

void SettingPopup::BackHome() {
    // Hiding comes first because it takes the ad down, while a loading bar asks for the ad again
    // as it starts.
    Hide();
    HomeUIController::Instance->LeaveMode();
}

void SettingPopup::ToggleMusic() {
    DataController::Setting_Music.Set(!DataController::Setting_Music.Get());
    DrawSwitches();
    AudioManager::Instance->UpdateMute();
}

void SettingPopup::ToggleSound() {
    DataController::Setting_SFX.Set(!DataController::Setting_SFX.Get());
    DrawSwitches();
    AudioManager::Instance->UpdateMute();
}

void SettingPopup::ToggleVibration() {
    DataController::Setting_Vibrate.Set(!DataController::Setting_Vibrate.Get());
    DrawSwitches();
}

void SettingPopup::DrawSwitches() {
    DrawSwitch(DataController::Setting_Music.Get(), *musicOn, *musicOff);
    DrawSwitch(DataController::Setting_SFX.Get(), *soundOn, *soundOff);
    DrawSwitch(DataController::Setting_Vibrate.Get(), *vibrationOn, *vibrationOff);
}

// The slider gives 0 to 1, which is spread over minSpeed to maxSpeed; with ends of 2 and 10, a
// slider at 0.25 would store 2 + 0.25 * 8 = 4. OnCreate does the reverse with InverseLerp.
void SettingPopup::OnSensitivityChanged(float value) {
    const float sensitivity = Lerp(minSpeed, maxSpeed, value);
    DataController::Setting_Sensitivity.Set(sensitivity);
    sensitivityChanged(sensitivity);
}

}  // namespace kv
