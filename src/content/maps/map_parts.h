#pragma once

#include "content/art/themes.h"
#include "content/courses/course_kit.h"
#include "engine/render/mesh_view.h"
#include "game/courses/map_intro.h"

/// What the maps of the race, the lava game and the towers have in common.
namespace kv {

/// Platforms in the theme's colours.
CourseLook LookOf(const Theme& theme);
/// Names the waypoint as the one that a map's bots set off for.
void MarkStartWaypoint(Object& map, WaypointScript& start);
/// Fenced ground at height 0 with the country round it. A bot that falls there heads for `start` again.
/// Returns the views of the ground, inside the fence and out.
std::vector<Ref<MeshView>> AddYard(Object& root, const Theme& theme, const Bounds& yard, WaypointScript& start);
/// A flight from the player's view to the goal's camera, which starts out at `goalView`, and back.
MapIntro& AddMapIntro(Object& scene, CameraBrain& brain, CountdownUIManager& screen, Vec3 goalView = {});

}  // namespace kv
