#pragma once

#include <string>
#include <utility>

#include "engine/core/component.h"

namespace kv {

inline constexpr const char* kHomeSceneName = "MainMenu";
inline constexpr int kFrameRate = 60;

/// Switches between the home scene and the modes, and knows which mode is running.
class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;

    /// A scene asked for through `LoadScene` is running; the hub takes its loading overlay away.
    static inline Event<> onSceneLoaded;
    /// The mode with this game id has been left and its scene is gone; the hub refreshes its progress.
    static inline Event<int> onMiniGameLeft;

    /// The running mode's position in the mini-game list; -1 on the home screen.
    static int MiniGameIndex() { return Instance ? Instance->miniGameIndex : -1; }

    void OnCreate() override;

    void PlayMiniGame(std::string sceneName, int index);
    /// The way home, with its rate-us prompt or interstitial.
    void BackToMenu();
    /// Loads in the background, and never changes scene in under a second.
    void LoadScene(std::string sceneName);

    /// True the first time it is asked after each visit home.
    bool TakeStartFlag() { return std::exchange(_startGame, false); }

private:
    Routine Load(std::string sceneName, int leftGame);

    int miniGameIndex = -1;
    bool _startGame = true;
};

}  // namespace kv
