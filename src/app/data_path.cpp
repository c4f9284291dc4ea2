/*
 * Asks SDL for the player's folder and returns it as a path that needs nothing from SDL
 * afterwards.
 */
#include "app/data_path.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace kv {

std::filesystem::path DataPath() {
    char* path = SDL_GetPrefPath(nullptr, "Kelvaro");
    if (!path) {
        Log::Warning("progress will not be saved: {}", SDL_GetError());
        return {};
    }
    std::filesystem::path folder = path;
    // The path holds its own copy of the characters by now.
    SDL_free(path);
    return folder;
}

}  // namespace kv
