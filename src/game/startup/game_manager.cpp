#include "game/startup/game_manager.h"

#include "engine/core/scenes.h"
#include "game/ads/ads_adapter.h"
#include "game/startup/rate_prompt.h"

namespace kv {

void GameManager::OnCreate() {
    Instance = this;
    Time::SetTargetFrameRate(kFrameRate);
}

void GameManager::PlayMiniGame(std::string sceneName, int index) {
    miniGameIndex = index;
    LoadScene(std::move(sceneName));
}

// The mode's scene plays on until the home scene replaces it, and what it stores in that second shows on the home
// list: the game left is refreshed there once its scene is gone.
void GameManager::BackToMenu() {
    _startGame = true;
    Start(Load(kHomeSceneName, std::exchange(miniGameIndex, -1)));
    if (!RERozu::ShowRate()) AdsAdapter::Instance->ShowInterstitial(AdPlacement::inter_back_home);
    AdsAdapter::Instance->ShowBanner();
}

void GameManager::LoadScene(std::string sceneName) { Start(Load(std::move(sceneName), -1)); }

Routine GameManager::Load(std::string sceneName, int leftGame) {
    const SceneLoad load = Scenes::LoadAsync(sceneName);
    load.AllowActivation(false);
    co_await Seconds(1);
    load.AllowActivation(true);
    co_await Until([&load] { return load.IsDone(); });
    if (leftGame != -1) onMiniGameLeft(leftGame);
    onSceneLoaded();
}

}  // namespace kv
