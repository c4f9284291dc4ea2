#pragma once

#include "content/courses/course_kit.h"
#include "content/prefabs/character.h"
#include "content/screens/course_screen.h"
#include "game/courses/course_manager.h"

namespace kv {

/// A course's scene once everyone is in it, for a mode to add to.
struct CourseCast {
    Character player;
    std::vector<Character> bots;
    kit::ModeScreen screen;
};

enum class Gravity {
    Down,      ///< the free-look camera; a fall of ten metres below the checkpoint kills
    DownSafe,  ///< the same for a tower, where one may fall any distance
    Underfoot  ///< everyone walks on walls, under the orbit camera
};

struct CourseSetup {
    int bots = 6;
    Gravity gravity = Gravity::Down;
    /// Makes each bot; `AddCourseBot` when empty. It must carry an `AIRespawn`.
    std::function<Character(Object& parent, int number)> makeBot = {};
};

/// Adds what every course needs and wires it to the manager and its screen: the player, bots, cameras, skins and
/// their pads, the arrow, the guide line, the HUD, and a dead zone all round.
CourseCast PopulateCourse(Object& scene, const CourseKit& course, HC_AIManager& manager, HC_UIManager& screen,
                          const CourseSetup& setup = {});

/// The same with the plain course's own manager and screen.
CourseCast PopulatePlainCourse(Object& scene, const CourseKit& course, const CourseSetup& setup = {});

/// A bobbing arrow that points along its -Z, for `Generic_AIManager::m_arrow`.
Object& AddCheckpointArrow(Object& parent);
/// Whoever leaves these bounds, on any side, dies.
void AddDeadZones(Object& parent, const Bounds& inside);

}  // namespace kv
