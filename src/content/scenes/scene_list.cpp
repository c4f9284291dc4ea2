/*
 * Registers a builder under each scene's name, the modes included, before the boot scene loads, so
 * that no load meets an unknown name.
 */
#include "content/scenes/scene_list.h"

#include "content/scenes/boot_scene.h"
#include "content/scenes/main_menu_scene.h"
#include "content/tables/mini_games.h"
#include "engine/core/scenes.h"
#include "game/startup/game_manager.h"

namespace kv {

void LoadFirstScene() {
    Scenes::Register(kBootSceneName, BuildBootScene);
    Scenes::Register(kHomeSceneName, MainMenuScene);
    RegisterModeScenes();
    Scenes::Load(kBootSceneName);
}

}  // namespace kv
