#pragma once

#include "game/foundation/data_assets.h"

namespace kv {

/// The brainrot costumes of the base mode's store. The first is no costume.
SO_BrainrotShopData CostumeTable();

}  // namespace kv
