/*
 * Brings the running game to the home screen and from there into a mode. Entering always goes home
 * first, since a mode is started by tapping its control there. Both trips poll the game with a
 * time limit and throw DriveFailure when it runs out.
 */
#include "drive/driver.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/scenes.h"

#include "game/foundation/data_controller.h"
#include "game/home/home_ui_controller.h"
#include "game/home/ui_loading.h"
#include "game/startup/game_manager.h"

namespace kv {
namespace {

constexpr float kPatience = 60;       // seconds
constexpr float kBetweenTaps = 0.6f;  // seconds; long enough for a popup to fade

/// The controls that lead home or clear the way there, the most direct first.
constexpr std::string_view kWayHome[] = {"Home", "Pause", "Close", "NoThanks", "OK", "Submit"};

// The scene's name alone is not enough: the engine may be suspended, or something may still cover
// the mode list.
bool IsHomeReady() {
    return Scenes::CurrentName() == kHomeSceneName && !Engine::Current().IsSuspended() && Hands::CanReach("Modes");
}

}  // namespace

void Driver::Home() {
    Launch();
    // About a hundred rounds of 0.6 seconds, with at most one tap in each; a round in which no
    // control can be reached just waits.
    for (float waited = 0; waited < kPatience; waited += kBetweenTaps) {
        if (WaitUntil(kBetweenTaps, IsHomeReady)) return;
        const auto next = std::ranges::find_if(kWayHome, Hands::CanReach);
        if (next != std::end(kWayHome)) hands.Tap(*next);
    }
    throw DriveFailure("the home screen cannot be reached");
}

void Driver::Enter(int gameId) {
    Home();
    const auto& modes = DataController::Instance->miniGameData.miniGameList;
    if (gameId < 0 || gameId >= std::ssize(modes)) throw DriveFailure(Format("there is no game {}", gameId));
    const MiniGameData& mode = modes[gameId];
    Tap(mode.sceneName);
    if (mode.isLocked) throw DriveFailure(Format("{} is locked", mode.name));

    // The scene can already be current while the loading screen still covers it, so both are
    // checked.
    const auto isRunning = [&] {
        return Scenes::CurrentName() == mode.sceneName && !HomeUIController::Instance->uiLoading->bgPlay->IsActive();
    };
    if (!WaitUntil(kPatience, isRunning)) throw DriveFailure(Format("{} did not start", mode.name));
    // Many modes open with an interstitial.
    WaitUntil(kPatience, [] { return !Engine::Current().IsSuspended(); });
}

}  // namespace kv
