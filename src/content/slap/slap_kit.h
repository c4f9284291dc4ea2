#pragma once

#include "content/prefabs/character.h"
#include "game/slap/glove_shelf.h"
#include "game/slap/slap_action.h"

namespace kv {

/// Lets the character slap and be slapped; its glove comes from a shelf. The player gets a `PlayerSlapAction`. A bot
/// that already walks waypoints also gets the reach with which it slaps on its way.
SlapAction& AddSlapKit(const Character& character);

struct ShelfSetup {
    /// Where the shelves stand, each with its plate 1.9 m ahead; keep them 3.2 m apart. Shelf i shows glove i (round
    /// and round), and glove 0 is owned from the start. A glove without a place has a shelf out of sight.
    std::vector<Pose> places = {};
    bool describe = false;  ///< with a panel over each that says what the glove does
};

/// Adds the scene's shelves and their manager, which puts the current glove on the player.
ShelfManager& AddGloveShelves(Object& parent, SlapAction& player, const ShelfSetup& setup = {});

/// The shelves for `GiveRandomGlove` in a mode whose bots follow waypoints.
std::vector<Ref<GloveShelf>> CourseBotShelves(const ShelfManager& manager);

}  // namespace kv
