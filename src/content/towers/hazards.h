#pragma once

#include "content/courses/course_kit.h"

/// The sections of the Kelvaro Tower. Each is laid at the kit's cursor, and is about 25 metres long.
namespace kv {

class RedLightGreenLight;

void LayMinefield(CourseKit& course);
/// Two skipping ropes over a narrow bridge, and the plates that set their speed.
void LayRopes(CourseKit& course);
/// One plate puts out a bridge; the next takes a deadly wall away.
void LayFloorSwitches(CourseKit& course);
void LayCarousel(CourseKit& course);
/// The zone's `player` is still to be set.
RedLightGreenLight& LayRedLightRun(CourseKit& course);

/// A trigger round the checkpoint just laid, for a section's sound.
Object& AddSoundGate(CourseKit& course);

void MinePrefab(Object& root);
void DynamitePrefab(Object& root);

}  // namespace kv
