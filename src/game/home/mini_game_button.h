#pragma once

#include "engine/ui/graphics.h"

namespace kv {

class ButtonEffectLogic;

/// One tile of the home list. Its object takes the name of the mode's scene.
class MiniGameButton : public Component {
public:
    Ref<ButtonEffectLogic> buttonMiniGame;
    Ref<Object> miniGameBottomBar;  ///< holds the bar and the completed mark
    Ref<Object> mostPlayer;         ///< the top badge; its parent holds the player count too
    Ref<Object> completed, comingSoon, processBar;
    Ref<ui::Label> gameNameText, countOnlineText, progressRatioText;
    Ref<ui::Picture> gameIconImage;
    Ref<ui::Fillable> fillProgressImage;

    void Init(int id);
    void RefreshProcess();
    int GameId() const { return gameID; }

private:
    void OnCreate() override;
    void OnTap();
    void Play();

    int gameID = 0;
    int maxCheckPoint = 0;
    std::string sceneGameName;
    bool isLocked = true;
};

}  // namespace kv
