/*
 * Fills one tile from the mode's entry in the data list and answers its tap with a notice or with
 * the loading bar and then the mode's scene. Init has to run first, because a tile counts as
 * locked until then. RefreshProcess can run again at any later time to redraw the progress from
 * the saved data.
 */
#include "game/home/mini_game_button.h"

#include "engine/core/random.h"
#include "game/foundation/button_effect_logic.h"
#include "game/foundation/consts.h"
#include "game/foundation/data_controller.h"
#include "game/foundation/pref_data.h"
#include "game/home/home_ui_controller.h"
#include "game/home/ui_home.h"
#include "game/startup/game_manager.h"
#include "services/device_service.h"
#include "services/services.h"

namespace kv {
namespace {

bool IsTopGame(int gameId) { return gameId < 5; }

// The number is drawn at random on each call and doubled in three hours of the day: a draw of 4000
// for game 2 shows as 8000 at 12 o'clock.
int DrawPlayersOnline(int gameId) {
    const int players = IsTopGame(gameId) ? Random().Int(3000, 5000) : Random().Int(500, 2500);
    const int hour = HourOf(Services::Get().device.Now());
    const bool isPeakHour = hour == 11 || hour == 12 || hour == 21;
    return isPeakHour ? players * 2 : players;
}

}  // namespace

void MiniGameButton::OnCreate() { buttonMiniGame->onClick.Listen(*this, &MiniGameButton::OnTap); }

void MiniGameButton::Init(int id) {
    const MiniGameData& entry = DataController::Instance->miniGameData.miniGameList[id];
    gameID = id;
    maxCheckPoint = entry.maxCheckPoint;
    Self().name = sceneGameName = entry.sceneName;
    isLocked = entry.isLocked;
    gameNameText->SetText(entry.name);
    gameIconImage->m_sprite = entry.gameIcon;

    comingSoon->SetActive(isLocked);
    mostPlayer->Parent()->SetActive(!isLocked);
    miniGameBottomBar->SetActive(!isLocked && maxCheckPoint != 0);
    if (isLocked) return;
    mostPlayer->SetActive(IsTopGame(id));
    countOnlineText->SetText(std::to_string(DrawPlayersOnline(id)));
    RefreshProcess();
}

void MiniGameButton::RefreshProcess() {
    // One checkpoint would make the divisor below zero, and none would make it negative.
    if (maxCheckPoint < 2) return;
    // Checkpoints count from 0, so with 5 of them a saved 2 gives 2 / 4 = 0.5 and a saved 4 fills
    // the bar.
    const float ratio = Clamp01(float(PrefData::UserGetCheckPoint(gameID)) / float(maxCheckPoint - 1));
    fillProgressImage->SetFill(ratio);
    progressRatioText->SetText(Services::Get().device.GetCulture().Percent(ratio));
    const bool isCompleted = PrefData::UserGetMapCompleted(gameID);
    completed->SetActive(isCompleted);
    processBar->SetActive(!isCompleted);
}

void MiniGameButton::OnTap() {
    HomeUIController& hub = *HomeUIController::Instance;
    if (isLocked) return hub.SendNotify(Consts::ComingSoon);
    hub.CallLoadingPlayGame(gameID, {*this, &MiniGameButton::Play}, false, true);
}

void MiniGameButton::Play() {
    // Runs once the bar is full, so the home panel disappears behind the overlay.
    HomeUIController::Instance->uiHome->Hide();
    GameManager::Instance->PlayMiniGame(sceneGameName, gameID);
}

}  // namespace kv
