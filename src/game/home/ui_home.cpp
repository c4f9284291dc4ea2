/*
 * Builds the home list, one tile for each entry of the mode data, and passes the settings and shop
 * buttons on to the hub. Tiles are added in the order of their ids, so a game id is also the index
 * into miniGameButtons.
 */
#include "game/home/ui_home.h"

#include "game/foundation/audio_manager.h"
#include "game/foundation/button_effect_logic.h"
#include "game/foundation/data_controller.h"
#include "game/home/home_ui_controller.h"
#include "game/home/mini_game_button.h"

namespace kv {

void UIHome::OnCreate() {
    buttonSetting->onClick.Listen(*this, [] { HomeUIController::Instance->OpenSetting(false); });
    buttonShop->onClick.Listen(*this, [] { HomeUIController::Instance->OpenShop(); });
}

void UIHome::OnStart() {
    for (int id = 0; id < std::ssize(DataController::Instance->miniGameData.miniGameList); ++id) {
        auto& entry = miniGameParent->Spawn(miniGameButton).Get<MiniGameButton>();
        entry.Init(id);
        miniGameButtons.push_back(entry);
    }
    PlayMusic();
}

void UIHome::MiniGameRefreshProcess(int index) {
    // Ignores an index outside the list, which includes any index before OnStart has filled it.
    if (index >= 0 && index < std::ssize(miniGameButtons)) miniGameButtons[index]->RefreshProcess();
}

void UIHome::PlayMusic() { AudioManager::Instance->ChangeBackgroundMusic(MusicType::Home); }

}  // namespace kv
