#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace kv {

/// A scene that shows some of the game's art.
struct Sheet {
    std::string name;
    Prefab build;
};

std::vector<Sheet> ShowroomSheets();

}  // namespace kv
