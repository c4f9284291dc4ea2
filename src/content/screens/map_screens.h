#pragma once

#include "content/screens/course_screen.h"
#include "game/courses/countdown_screen.h"
#include "game/courses/map_choice.h"

/// What the screens of the race, the lava game and the colour game have in common.
namespace kv::kit {

/// A full screen of map cards, named "Map 1" and so on, on the choice's own object. Cards of won maps carry a cup.
void AddMapList(MapChoiceScreen& choice, std::string title, Color color, const IntKey& progress);

/// `AddModeScreen`, with a wait text and a hidden panel in the given boxes.
ModeScreen AddCountdownScreen(CountdownUIManager& screen, const ui::Box& waitText, float textSize, const ui::Box& panel,
                              Color panelColor);

/// Named "Replay", or "Next" for one that leads to the list of maps.
ButtonEffectLogic& ReplayButton(const EndMenu& menu, bool afterWin);
ButtonEffectLogic& NextButton(const EndMenu& menu);
ButtonEffectLogic& ReviveButton(const EndMenu& menu);

}  // namespace kv::kit
