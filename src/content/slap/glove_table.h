#pragma once

#include "game/foundation/data_assets.h"

namespace kv {

/// The plain glove, then one for each ability. A glove's position is stored, so add new ones at the end only.
SO_GloveShopData GloveTable();

/// Whether a bot that follows waypoints can still get along in this glove.
bool SuitsCourseBots(int gloveIndex);

}  // namespace kv
