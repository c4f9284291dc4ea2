#pragma once

#include <span>

#include "content/base/brainrot_prefab.h"
#include "game/foundation/data_assets.h"

namespace kv {

/// By id, and so by rarity.
std::span<const BrainrotKind> BrainrotKinds();
SO_BrainrotData BrainrotTable();
/// Row 0 is the start, before any rebirth.
SO_RebirthData RebirthTable();

}  // namespace kv
