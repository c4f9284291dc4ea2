#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace kv {

class CheatPopup;
class ForceUpdatePopup;
class LanguagePopup;
class NoInternetPopup;
class SettingPopup;
class ShopPopup;
class UIHome;
class UILoading;
class UINotify;

/// The hub that outlives every scene: the home panel, the loading overlays and the popups that all modes share.
class HomeUIController : public Component {
public:
    static inline Ref<HomeUIController> Instance;

    Ref<UIHome> uiHome;
    Ref<UILoading> uiLoading;
    Ref<UINotify> uiNotify;
    Ref<SettingPopup> settingPopup;
    Ref<NoInternetPopup> noInternetPopup;
    Ref<ForceUpdatePopup> forceUpdatePopup;
    Ref<LanguagePopup> languagePopup;
    Ref<ShopPopup> shopPopup;
    Ref<CheatPopup> cheatPopup;

    /// Fills the loading bar, then runs `action`. Without `autoHide` the overlay stays until `CallHidingPlayGPanel`.
    /// `inGamePlay` says whether the settings offer the way home afterwards.
    void CallLoadingPlayGame(int indexG, Callback<> action, bool autoHide, bool inGamePlay);
    /// The same behind a fade to a plain colour, which `CallHidingFadePanel` ends.
    void CallLoadingFadePanel(Callback<> action, bool autoHide, bool inGamePlay);
    void CallHidingPlayGPanel();
    void CallHidingFadePanel();

    /// The whole way home from a mode: the loading bar, the scene change, the home panel and its music.
    void LeaveMode();
    /// Shows the home panel.
    void BackHome();
    void OpenSetting(bool isInGame);
    void OpenShop();
    void SendNotify(std::string_view text);

private:
    void OnCreate() override;
    void OnStart() override { Start(CheckAfterBoot()); }
    void OnFrame() override;

    Routine CheckAfterBoot();
    Callback<> ThenSetHomeButton(Callback<> action, bool inGamePlay);

    bool on_off_no_internet = true;
};

/// Makes the button on its object lead home.
class BackHomeButton : public Component {
private:
    void OnCreate() override;
};

}  // namespace kv
