#pragma once

#include "content/screens/kit.h"
#include "engine/ui/touch_controls.h"

/// The controls that every mode shares. The stick has the bottom left of the screen, the action buttons the bottom
/// right (440 by 440), and the pause button the top right corner; the rest of the edges is free for a mode's own.
namespace kv::kit {

/// A place on the screen and the key that goes with it.
enum class Slot {
    Jump,     ///< Space; a jetpack button takes the same slot
    Attack,   ///< F
    Ability,  ///< G
    Context,  ///< E
    Swap,     ///< Q
};

/// The round face of an action button, with its key's name. `look.color` and the key are the slot's.
ui::Panel& ActionFace(ui::Node hud, std::string name, Slot slot, ButtonLook look);
input::Key KeyOf(Slot slot);
/// The name of a control's key, on its lower edge.
void AddKeyHint(ui::Node parent, std::string keyName);

/// `kit::ActionButton(hud, "Attack", kit::Slot::Attack, {.icon = "back_hand", .label = "SLAP"})`
template <class T = ButtonEffectLogic>
T& ActionButton(ui::Node hud, std::string name, Slot slot, ButtonLook look) {
    T& button = ActionFace(hud, std::move(name), slot, std::move(look)).Self().template Add<T>();
    button.m_key = KeyOf(slot);
    button.hasSound = false;  // the action has a sound of its own
    return button;
}

/// An action button that holds the character's action of the same name while it is pressed.
ButtonEffectLogic& HoldActionButton(ui::Node hud, std::string action, Slot slot, ButtonLook look);

/// Named "Pause"; Escape presses it.
ButtonEffectLogic& PauseButton(ui::Node hud);

struct PlayControls {
    ui::DragArea& look;       ///< "Look"
    ui::Joystick& stick;      ///< "Stick"
    ButtonEffectLogic& jump;  ///< "Jump"
};

/// The camera's drag area over the whole screen, the stick and the jump button. Add them first, so that everything
/// else lies on top.
PlayControls AddPlayControls(ui::Node hud);

}  // namespace kv::kit
