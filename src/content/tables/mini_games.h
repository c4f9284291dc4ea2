#pragma once

#include <span>

#include "engine/core/color.h"
#include "game/foundation/data_assets.h"

namespace kv {

/// One entry of the home list. Its position is the game id.
struct ModeEntry {
    const char* name;
    const char* sceneName;
    int maxCheckPoint = 0;               ///< 0 for no progress bar
    void (*scene)(Object&) = nullptr;    ///< without one the entry is locked
    void (*picture)(Object&) = nullptr;  ///< the model on its tile
    float pictureZoom = 1.3f;
    Color color;       ///< of its tile
    const char* icon;  ///< a Material icon
    const char* hint;  ///< what to do, for the loading screen
};

std::span<const ModeEntry> ModeEntries();
SO_MiniGameData MiniGameTable();
/// Adds the scene of every playable mode to the list of scenes.
void RegisterModeScenes();

}  // namespace kv
