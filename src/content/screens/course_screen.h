#pragma once

#include "content/prefabs/character.h"
#include "content/screens/end_screen.h"
#include "content/screens/play_controls.h"
#include "game/courses/course_hud.h"

namespace kv::kit {

/// The parts that every mode with the shared end screen has.
struct ModeScreen {
    Object& controlsPanel;  ///< add the mode's action buttons here
    Object& hud;            ///< and its read-outs and other buttons here
    Object& popups;         ///< a canvas above the others
    PlayControls controls;
    EndScreen end;  ///< its menus have no buttons yet
};

/// Builds the touch controls, the pause button and the end screen below the manager's object, and wires them to it.
ModeScreen AddModeScreen(GenericUIManager& screen);

/// Adds the progress bar, the skip, jetpack and shield buttons, the skin popup and the win menu's way home.
void AddCourseHud(HC_UIManager& screen, const ModeScreen& parts, const Character& player);
void AddSkipPopup(PlainCourse_UIManager& screen, const ModeScreen& parts);

}  // namespace kv::kit
