#pragma once

#include "content/screens/play_controls.h"

namespace kv {

class Player;
class UIController;

/// The parts of the base mode's screen that the rest of the scene is wired to. For use while building only.
struct BaseScreen {
    UIController& controller;
    Object& hud;
    Object& popups;
    kit::PlayControls controls;
    ButtonEffectLogic& attack;
    ButtonEffectLogic& swap;
};

/// The HUD, the player's two markers, and the rename, free-money, collection and rebirth popups.
BaseScreen AddBaseScreen(Object& scene, Player& player);
/// The hints, the checklist and the line that leads to each task.
void AddBaseTutorial(Object& scene, const BaseScreen& screen, Object& lockPad);

}  // namespace kv
