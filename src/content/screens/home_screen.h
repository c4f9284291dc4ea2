#pragma once

#include "engine/ui/widget.h"

namespace kv {

class UIHome;

/// The width of the home panel's left side, where the title stands over the player's character.
inline constexpr float kHomeStageWidth = 390;

/// The home panel: the title, the list of modes, and the buttons of the settings and the skin shop.
UIHome& AddHomeScreen(ui::Node canvas);

}  // namespace kv
