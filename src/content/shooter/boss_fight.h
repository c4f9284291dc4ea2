#pragma once

#include "content/courses/course_scene.h"

namespace kv {

/// The last stretch, as it has been laid.
struct BossStretch {
    Pose gun;
    Pose arenaEntry;
    Pose boss;
    Pose dispel;
    Callback<> openGate;
};

/// The way to the gun, the arena, the gate behind it and the way on. It follows the last checkpoint before the finish,
/// so that the gun lies ahead of the player wherever it starts.
BossStretch LayBossStretch(CourseKit& course);
/// Adds the gun, the boss, the armed camera and their part of the HUD.
void AddBossFight(Object& scene, const BossStretch& stretch, const CourseCast& cast);

}  // namespace kv
