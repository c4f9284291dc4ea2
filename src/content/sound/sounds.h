#pragma once

#include <vector>

#include "game/foundation/sound_bank.h"

namespace kv::sound {

/// Every clip of the game, as a recipe: none is synthesised yet.
SoundBank MakeSoundBank();
/// All the clips of a bank, in the order that they are likely to be needed.
std::vector<Clip> ClipsOf(const SoundBank& bank);

}  // namespace kv::sound
