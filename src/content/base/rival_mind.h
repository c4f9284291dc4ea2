#pragma once

#include "content/prefabs/character.h"

namespace kv {

/// Gives a rival its weapons and its behaviour tree. It always has the swatter; `sidearm` may name one more.
void AddRivalMind(const Character& rival, const char* sidearm = nullptr);

}  // namespace kv
