/*
 * Spawns the rate-us popup if it is still due, and tells the caller whether it did, so that
 * `GameManager::BackToMenu` shows an interstitial only otherwise.
 */
#include "game/startup/rate_prompt.h"

#include "game/foundation/data_controller.h"
#include "game/startup/init_game.h"
#include "game/startup/rate_manager.h"

namespace kv {

void RERozu::OnCreate() {
    Instance = this;
    _rated = PrefData::User_RateShowed.Get();
    if (_rated) Self().Destroy();
}

bool RERozu::ShowRate() {
    if (!Instance || Instance->_rated || !InitGame::on_off_rate) return false;
    // Stored before the popup opens, so closing it unanswered counts too.
    DataController::UserRateShowed.Set(true);
    Instance->_rated = true;
    Instance->CallRatePopup();
    return true;
}

void RERozu::CallRatePopup() { Self().Spawn(ratePrefab).Get<RateManager>().ShowPopup(); }

}  // namespace kv
