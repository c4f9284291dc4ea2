#pragma once

namespace kv {

class CheatToggler;
class HomeUIController;
class Object;

/// Builds the popups that the hub keeps for every scene, and wires them to it.
void AddHubPopups(HomeUIController& hub);

/// Puts a scene's screen under the developer panel. The scene names its top, deep and progress layers; in a
/// development build the toggler's cheat layer holds the button that opens the panel.
CheatToggler& AddLayerToggler(Object& canvas);

}  // namespace kv
