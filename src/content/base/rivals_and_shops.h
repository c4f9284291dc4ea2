#pragma once

#include "content/base/base_cast.h"

namespace kv {

/// Brings the base mode's scene alive: the rivals' minds, the weapons, the store and the offers on the map.
void AddRivalsAndShops(Object& scene, const BaseCast& cast);

}  // namespace kv
