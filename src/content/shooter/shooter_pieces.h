#pragma once

#include "content/courses/course_kit.h"

/// The Shooter Course's own pieces, each laid at the kit's cursor.
namespace kv {

/// Bars across the way, which sink when opened; bots wait in front of them until then. Returns what opens it.
Callback<> LayGate(CourseKit& course);
/// A gap whose bridge swings down into place when the player comes near. Returns what lowers it.
Callback<> LayDrawbridge(CourseKit& course);
/// Calls `open` when the player is in that box, which is measured from `place`.
void WhenPlayerIsIn(Object& place, Vec3 size, const Callback<>& open);

/// A walkway past fans that blow from alternate sides.
void LayCrosswinds(CourseKit& course, int fans);
/// A gap too wide to jump, but for the fan below it.
void LayUpdraught(CourseKit& course);
void LayBrawlerRing(CourseKit& course, int brawlers);
void LayBallRamp(CourseKit& course);

}  // namespace kv
