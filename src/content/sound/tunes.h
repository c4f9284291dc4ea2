#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace kv::sound {

/// The looping tunes, each at its `MusicType` index.
std::vector<Clip> Tunes();

}  // namespace kv::sound
