#pragma once

#include <vector>

#include "content/base/base_cast.h"

namespace kv {

/// A street with the belt down its middle and three bases on either side.
struct BaseMap {
    Object& root;
    std::vector<BaseManager*> bases;  ///< the player's first
    BrainrotSpawnerManager& conveyor;
    std::vector<Ref<Object>> beltSpots;
    FreeSpots spots;
};

BaseMap AddBaseMap(Object& scene);

}  // namespace kv
