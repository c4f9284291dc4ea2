#include "game/modes/base/brainrot_game_manager.h"

#include "engine/core/time.h"
#include "game/ads/ads_adapter.h"
#include "game/foundation/base_popup.h"
#include "game/foundation/data_controller.h"
#include "game/modes/base/base_manager.h"
#include "game/modes/base/brainrot_tutorial.h"
#include "game/modes/base/player.h"
#include "game/modes/base/ui_controller.h"
#include "game/startup/game_manager.h"
#include "game/startup/rate_prompt.h"
#include "game/startup/tracking_event.h"
#include "services/device_service.h"
#include "services/services.h"

namespace kv {
namespace {

/// How old the leave time may grow while the mode runs: what a crash could count as time away.
constexpr std::chrono::seconds kLastTimeAge{30};

}  // namespace

void BrainrotGameManager::OnCreate() { minutesAway = DataController::MinutesSinceLastTime(); }

void BrainrotGameManager::OnStart() { Start(Open()); }

Routine BrainrotGameManager::Open() {
    TrackingEvent::LogStartMiniGame(GameManager::MiniGameIndex());
    // The tutorial looks at the belt and at the player's slots, which are set up in the scene's first frame.
    co_await NextFrame();
    if (PrefData::FirstTimeOpen.Get()) {
        UIController::Instance->renamePopup->Show();
        PrefData::FirstTimeOpen.Set(false);
    } else {
        BrainrotTutorialManager::Instance->CheckTutorialListCompleted();
    }

    const bool firstRun = PrefData::count_open_app.Get() <= 1;
    noInterDuration = (firstRun ? PrefData::no_inter_duration_1st_open : PrefData::no_inter_duration_2nd_open).Get();
    ads_break_capping_time = PrefData::ads_break_time.Get();
    on_off_ads_break = PrefData::on_off_ads_break.Get();
}

void BrainrotGameManager::OnFrame() {
    const LocalTime now = Services::Get().device.Now();
    if (now - m_lastTimeSaved >= kLastTimeAge || now < m_lastTimeSaved) SaveLastTime();

    if (noInterDuration != 0 && !DataController::UserRateShowed.Get()) {
        noInterTimer += Time::Delta();
        if (noInterTimer > float(noInterDuration)) {
            noInterDuration = 0;
            RERozu::ShowRate();
        }
    }
    if (on_off_ads_break) {
        ads_break_timer += Time::Delta();
        if (ads_break_timer >= float(ads_break_capping_time)) {
            ads_break_timer = 0;
            AdsAdapter::Instance->ShowInterstitialAdsBreak(AdPlacement::inter_ad_break);
        }
    }
}

void BrainrotGameManager::OnDeactivated() { SaveLastTime(); }

void BrainrotGameManager::OnAppPause(bool paused) {
    // Time in the background is time away, paid as a relaunch after it would pay.
    if (!paused && Player::Instance) Player::Instance->Base().ComeBackAfter(DataController::MinutesSinceLastTime());
    SaveLastTime();
}

void BrainrotGameManager::SaveLastTime() { m_lastTimeSaved = DataController::SaveLastTime(); }

}  // namespace kv
