#pragma once

#include <vector>

#include "content/prefabs/character.h"

namespace kv {

class BaseManager;
class BrainrotSpawnerManager;
class ButtonEffectLogic;
class FreeLookCamera;
class UIController;

/// Level ground that the base mode's map leaves free. Each pose faces the side that the player comes from.
struct FreeSpots {
    std::vector<Pose> stalls;         ///< two, 6 wide and 5 deep, on either side of the player's base
    std::vector<Pose> weaponDisplay;  ///< four, 3.5 across, in pairs over the belt from the stalls
    std::vector<Pose> adZones;        ///< four, 3.5 across, in the street
    std::vector<Pose> skinPads;       ///< four, 3.5 across, at the ends of the street
    std::vector<Pose> luckyBlocks;    ///< four, 3.5 across, beside the belt
};

/// The base mode's scene as far as its map, characters and HUD go. For use while building only.
/// Every character has its status, steal component, info holder, weapon controller and hit receiver on its root.
struct BaseCast {
    Object& map;  ///< carries the navigation mesh: hang solid things below it
    Character player;
    std::vector<Character> rivals;    ///< with a brain, but no behaviour yet
    std::vector<BaseManager*> bases;  ///< the player's, then each rival's
    BrainrotSpawnerManager& conveyor;
    FreeLookCamera& camera;
    UIController& screen;
    Object& hud;     ///< a canvas
    Object& popups;  ///< a canvas
    ButtonEffectLogic& attackButton;
    ButtonEffectLogic& swapButton;
    FreeSpots spots;
};

}  // namespace kv
