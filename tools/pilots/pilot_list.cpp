/*
 * Picks the pilot for a scene by comparing names from the top and returning at the first match.
 * The pilot keeps a reference to the hands, so they must outlive it.
 */
#include "pilots/base_pilot.h"
#include "pilots/hide_pilot.h"
#include "pilots/map_pilots.h"
#include "pilots/route_pilot.h"
#include "pilots/shooter_pilot.h"
#include "pilots/slap_pilots.h"
#include "pilots/tower_pilot.h"

namespace kv {

std::unique_ptr<Pilot> MakePilot(std::string_view sceneName, Hands& hands) {
    if (sceneName == "BrainrotBase") return std::make_unique<BasePilot>(hands);
    if (sceneName == "SkyCourse" || sceneName == "WallWalk") return std::make_unique<CoursePilot>(hands);
    if (sceneName == "FloorIsLava") return std::make_unique<LavaPilot>(hands);
    if (sceneName == "Race") return std::make_unique<RacePilot>(hands);
    if (sceneName == "ColourBlocks") return std::make_unique<ColourPilot>(hands);
    // Matches by suffix, so "HideAndSeek" itself and any longer name ending in it get the same
    // pilot. The exact names above are tried first.
    if (sceneName.ends_with("HideAndSeek")) return std::make_unique<HideAndSeekPilot>(hands);
    if (sceneName == "SlapArena") return std::make_unique<ArenaPilot>(hands);
    if (sceneName == "SlapCourse") return std::make_unique<SlapCoursePilot>(hands);
    if (sceneName == "KelvaroTower" || sceneName == "TowerClimb") return std::make_unique<TowerPilot>(hands);
    if (sceneName == "ShooterCourse") return std::make_unique<ShooterPilot>(hands);
    return nullptr;
}

}  // namespace kv
