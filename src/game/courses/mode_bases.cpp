/*
 * Gives the modes their common start, pause button and ending. An ending passes through
 * ShowEndState, which switches the panels and plays the sound, and SetGameEndState reports it only
 * if it was accepted.
 */
#include "game/courses/mode_bases.h"

#include "engine/camera/orbit_camera.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/button_effect_logic.h"
#include "game/foundation/data_controller.h"
#include "game/home/home_ui_controller.h"
#include "game/startup/tracking_event.h"

namespace kv {

void BaseGameManager::OnStart() {
    // The stored sensitivity is applied only if the scene has an orbit camera.
    if (OrbitCamera::Instance) OrbitCamera::Instance->UpdateSpeedRotate(DataController::Setting_Sensitivity.Get());
}

void BaseUIManager::OnCreate() {
    Instance = this;
    buttonPause->onClick.Listen(*this, [] { HomeUIController::Instance->OpenSetting(true); });
}

void GenericUIManager::SetGameEndState(GameRunState state, int level, int cp) {
    if (!ShowEndState(state)) return;
    if (state == GameRunState::WIN) {
        TrackingEvent::LogCompleteMiniGame(GameId(), level);
    } else {
        TrackingEvent::LogFailMiniGame(GameId(), level, cp);
    }
}

bool GenericUIManager::ShowEndState(GameRunState state) {
    const bool running = state == GameRunState::RUNNING;
    // The first ending stands: a loss that arrives after a win is refused, so it is neither shown
    // nor reported. RUNNING is accepted in any state and makes a new ending possible.
    if (!running && m_gameState != GameRunState::RUNNING) return false;
    m_gameState = state;
    uiGamePlay->SetActive(running);
    uiDeep->SetActive(running);
    uiEnd->SetActive(!running);
    if (running) return false;

    const bool won = state == GameRunState::WIN;
    m_loseMenu->SetActive(!won);
    m_winMenu->SetActive(won);
    if (won) {
        AudioManager::Instance->WinSound();
    } else {
        AudioManager::Instance->LoseSound();
    }
    return true;
}

}  // namespace kv
