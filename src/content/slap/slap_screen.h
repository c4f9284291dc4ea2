#pragma once

#include "content/screens/kit.h"
#include "game/slap/slap_hud.h"

namespace kv {
class SlapAction;
}

namespace kv::kit {

/// Adds the "Attack" button and its cooldown to `controls`, an "Ability" button too for `AttackStyle::Slap`, and the
/// glove buy popup. The result sits on `screen`, the object of the mode's screen manager.
SlapHud& AddSlapHud(Object& screen, Object& controls, Object& popups, AttackStyle style);

/// Adds the glove inventory and the glove shop, and their buttons "Gloves" and "Store" below the pause button.
void AddGloveMenus(SlapHud& slapHud, Object& hud, Object& popups, SlapAction& player);

}  // namespace kv::kit
