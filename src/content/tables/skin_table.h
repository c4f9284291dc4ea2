#pragma once

#include "game/foundation/data_assets.h"

namespace kv {

/// The character skins with their icons and prices in ads.
SO_ShopData SkinTable();

}  // namespace kv
