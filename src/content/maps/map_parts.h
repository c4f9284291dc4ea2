#pragma once

#include "content/art/themes.h"
#include "content/courses/course_kit.h"
#include "game/courses/map_intro.h"

/// What the maps of the race and the lava game, and their scenes, have in common.
namespace kv {

/// Platforms in the theme's colours.
CourseLook LookOf(const Theme& theme);
/// Names the waypoint as the one that a map's bots set off for.
void MarkStartWaypoint(Object& map, WaypointScript& start);
/// A flight from the player's view to the goal's camera, which starts out at `goalView`, and back.
MapIntro& AddMapIntro(Object& scene, CameraBrain& brain, CountdownUIManager& screen, Vec3 goalView = {});

}  // namespace kv
