#pragma once

namespace kv {

class HomeUIController;

/// Builds the popups that the hub keeps for every scene, and wires them to it.
void AddHubPopups(HomeUIController& hub);

}  // namespace kv
