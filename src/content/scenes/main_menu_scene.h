#pragma once

namespace kv {

class Object;

/// The home scene: the player's character on a floating island, behind the hub, which it makes on the first visit.
void MainMenuScene(Object& scene);

}  // namespace kv
