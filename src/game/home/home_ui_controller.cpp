/*
 * Ties the home screen's parts together: it passes requests on to the loading screens, popups and
 * notices, and listens for scenes loading and modes ending. It also watches the connection on
 * every frame and compares versions once after boot. Work given to a loading screen is wrapped so
 * that the home button is set right after it.
 */
#include "game/home/home_ui_controller.h"

#include "game/foundation/pref_data.h"
#include "game/foundation/text_parsing.h"
#include "game/foundation/ui_notify.h"
#include "game/home/blocking_popups.h"
#include "game/home/setting_popup.h"
#include "game/home/shop_popup.h"
#include "game/home/ui_home.h"
#include "game/home/ui_loading.h"
#include "game/startup/game_manager.h"
#include "game/startup/init_game.h"
#include "services/device_service.h"
#include "services/services.h"

namespace kv {

void HomeUIController::CallLoadingPlayGame(int indexG, Callback<> action, bool autoHide, bool inGamePlay) {
    uiLoading->ShowPlayLoading(indexG, ThenSetHomeButton(std::move(action), inGamePlay), autoHide);
}

void HomeUIController::CallLoadingFadePanel(Callback<> action, bool autoHide, bool inGamePlay) {
    uiLoading->ShowFade(ThenSetHomeButton(std::move(action), inGamePlay), autoHide);
}

void HomeUIController::CallHidingPlayGPanel() { uiLoading->HidePlayLoading(); }

void HomeUIController::CallHidingFadePanel() { uiLoading->HideFade(); }

void HomeUIController::LeaveMode() {
    // Handed to the loading screen as its action, so the menu comes back when that screen runs it,
    // not at the moment of the call.
    const auto arrive = [this] {
        GameManager::Instance->BackToMenu();
        BackHome();
        uiHome->PlayMusic();
    };
    CallLoadingPlayGame(-1, {*this, arrive}, true, true);
}

void HomeUIController::BackHome() { uiHome->Show(); }

void HomeUIController::OpenSetting(bool isInGame) { settingPopup->Show(isInGame); }

void HomeUIController::OpenShop() { shopPopup->Show(); }

void HomeUIController::SendNotify(std::string_view text) { uiNotify->Notify(text, UINotify::kPlain); }

void HomeUIController::OnCreate() {
    Instance = this;
    GameManager::onSceneLoaded.Listen(*this, &HomeUIController::CallHidingPlayGPanel);
    // A mode runs on for a second after the way home has begun, and may start a tune of its own in it.
    GameManager::onSceneLoaded.Listen(*this, [this] {
        if (GameManager::MiniGameIndex() < 0) uiHome->PlayMusic();
    });
    // Registered in the name of uiHome, whose method it calls, not of this controller.
    GameManager::onMiniGameLeft.Listen(*uiHome, &UIHome::MiniGameRefreshProcess);
}

void HomeUIController::OnFrame() {
    // Without the isShow test, Show would run again on every offline frame.
    if (!InitGame::LoadComplete || !on_off_no_internet || noInternetPopup->isShow) return;
    if (!Services::Get().device.IsInternetReachable()) noInternetPopup->Show();
}

Routine HomeUIController::CheckAfterBoot() {
    co_await Until([] { return *InitGame::LoadComplete; });
    // Read before the update switch is tested, so the offline check gets its setting even when the
    // update check is off.
    on_off_no_internet = PrefData::on_off_no_internet.Get();
    if (!PrefData::app_update_on_off.Get()) co_return;
    const auto version = ParseDecimal(Services::Get().device.App().version);
    const auto minimum = ParseDecimal(PrefData::app_update_min_version.Get());
    // A version that is not one plain number, such as "1.2.3", parses to nothing and never blocks
    // the game. A version equal to the minimum passes.
    if (version && minimum && *minimum > *version) forceUpdatePopup->Show();
}

Callback<> HomeUIController::ThenSetHomeButton(Callback<> action, bool inGamePlay) {
    return {*this, [this, action = std::move(action), inGamePlay] {
                // The action runs first, so the home button ends up as inGamePlay says, whatever
                // the action did to it.
                action();
                settingPopup->ToggleHomeButton(inGamePlay);
            }};
}

void BackHomeButton::OnCreate() {
    // The controller is looked up at the press, so this button may be created before it.
    Get<ui::Button>().onClick.Listen(*this, [] { HomeUIController::Instance->LeaveMode(); });
}

}  // namespace kv
