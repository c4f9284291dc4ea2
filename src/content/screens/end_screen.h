#pragma once

#include "content/screens/kit.h"

namespace kv::kit {

/// One outcome of an end screen.
struct EndMenu {
    Object& root;
    ui::Label& title;
    ui::Label& detail;  ///< a line below the character, empty at first
    Object& buttons;    ///< a row for up to three of `EndButton` and `HomeButton`
};

struct EndScreen {
    Object& root;  ///< hidden at first; it carries the `EndUI`
    EndMenu win;   ///< show one of the two
    EndMenu lose;
};

/// The win and lose screen: a heading, the player's character, and confetti for a win.
///
///     const kit::EndScreen end = kit::AddEndScreen(canvas);
///     kit::HomeButton(end.win.buttons);
///     kit::EndButton(end.lose.buttons, "Revive", {.color = kit::kOrange, .icon = "favorite", .label = "REVIVE", .ad =
///     true});
EndScreen AddEndScreen(ui::Node canvas, std::string winTitle = "YOU WIN!", std::string loseTitle = "YOU LOSE");

ButtonEffectLogic& EndButton(ui::Node row, std::string name, const ButtonLook& look);
/// Named "Home", and already wired to lead there.
ButtonEffectLogic& HomeButton(ui::Node row);

}  // namespace kv::kit
