#pragma once

#include <vector>

#include "game/foundation/base_panel.h"

namespace kv {

class ButtonEffectLogic;
class MiniGameButton;

/// The home panel with the list of modes.
class UIHome : public BasePanel {
public:
    Ref<ButtonEffectLogic> buttonSetting, buttonShop;
    Prefab miniGameButton;
    Ref<Object> miniGameParent;
    std::vector<Ref<MiniGameButton>> miniGameButtons;  ///< by game id

    void MiniGameRefreshProcess(int index);
    void PlayMusic();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace kv
