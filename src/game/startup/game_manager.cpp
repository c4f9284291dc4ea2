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

void GameManager::BackToMenu() {
    _startGame = true;
    LoadScene(kHomeSceneName);
    if (miniGameIndex != -1) {
        onMiniGameLeft(miniGameIndex);
        miniGameIndex = -1;
    }
    if (!RERozu::ShowRate()) AdsAdapter::Instance->ShowInterstitial(AdPlacement::inter_back_home);
    AdsAdapter::Instance->ShowBanner();
}

void GameManager::LoadScene(std::string sceneName) { Start(Load(std::move(sceneName))); }

Routine GameManager::Load(std::string sceneName) {
    const SceneLoad load = Scenes::LoadAsync(sceneName);
    load.AllowActivation(false);
    co_await Seconds(1);
    load.AllowActivation(true);
    co_await Until([&load] { return load.IsDone(); });
    onSceneLoaded();
}

}  // namespace kv
