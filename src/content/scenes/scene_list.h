#pragma once

namespace kv {

/// Tells the engine of every scene in the game, and has it load the boot scene.
void LoadFirstScene();

}  // namespace kv
