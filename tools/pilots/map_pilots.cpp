/*
 * Picks a map where the mode offers a choice, plays it and reads the result from the mode's
 * screen. In the race and lava modes a missing screen instance means that no map is running yet,
 * so those pilots tap a map until it appears. After that the race and lava pilots leave the
 * running to their base classes, while the colour pilot steers by itself.
 */
#include "pilots/map_pilots.h"

#include <bit>

#include "engine/core/format.h"
#include "engine/core/scenes.h"
#include "game/foundation/pref_data.h"
#include "game/modes/colour_block/colour_manager.h"
#include "game/modes/lava/lava_screen.h"
#include "game/modes/race/race_manager.h"
#include "game/modes/race/race_screen.h"

namespace kv {
namespace {

Outcome OutcomeOn(const GenericUIManager& screen) {
    if (screen.State() == GameRunState::RUNNING) return Outcome::Running;
    return screen.State() == GameRunState::WIN ? Outcome::Won : Outcome::Lost;
}

Outcome PickMap(Hands& hands, const IntKey& progress) {
    // Each won map sets a bit, the first map the lowest. Progress 0b1011 has two ones at the low
    // end, so "Map 3" is tapped; if that cannot be reached, it falls back to the first map.
    if (Time::Frame() % 20 == 0 && !hands.Tap(Format("Map {}", std::countr_one(unsigned(progress.Get())) + 1))) {
        hands.Tap("Map 1");
    }
    return Outcome::Running;
}

}  // namespace

Outcome RacePilot::Act() {
    if (!G10_UIManager::m_instance) return PickMap(m_hands, PrefData::RaceMapProgress);
    if (const Outcome outcome = OutcomeOn(*G10_UIManager::m_instance); outcome != Outcome::Running) return outcome;
    return G10_AIManager::m_instance->HasStarted() ? CoursePilot::Act() : Outcome::Running;
}

Outcome LavaPilot::Act() {
    if (!G4_UIManager::m_instance) return PickMap(m_hands, PrefData::LavaMapProgress);
    RejoinAfterFall(Scenes::Root().FindChild("Waypoint_ST")->Get<WaypointScript>());
    if (DismissPopups()) {
        StandStill();
    } else {
        FollowRoute();
    }
    return OutcomeOn(*G4_UIManager::m_instance);
}

Outcome ColourPilot::Act() {
    const LevelGenerator& floor = *LevelGenerator::m_instance;
    std::optional<Vec3> nearest;
    for (const BlockColor& block : floor.Blocks()) {
        const Vec3 way = Flat(block.m_go->Position() - Player().Position());
        // Standing right on a target block gives a zero way, which is why an optional, and not a
        // zero vector, marks that none was found.
        if (block.m_colr == floor.TargetColor() && (!nearest || Length(way) < Length(*nearest))) nearest = way;
    }
    DismissPopups();
    Steer(nearest && Length(*nearest) > 0.4f ? *nearest : Vec3{0});
    return OutcomeOn(*G6_UIManager::m_instance);
}

}  // namespace kv
