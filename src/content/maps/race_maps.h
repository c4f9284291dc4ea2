#pragma once

#include "game/courses/map_choice.h"

namespace kv {

/// Each starts on a wide deck round the origin and runs towards +Z.
SO_RaceMap_Data RaceMaps();

}  // namespace kv
