#pragma once

#include "content/art/themes.h"
#include "content/courses/course_scene.h"
#include "game/courses/tower.h"

namespace kv {

/// Winds a course round a keep on the world's vertical axis, from corner to corner of a regular polygon. Lay a side's
/// pieces on `course`, then end it with one of the three corners, which makes up whatever length is missing.
class Spiral {
public:
    struct Shape {
        int sides = 4;
        float radius = 24;  ///< metres from the axis to a corner
        float keepRadius = 9;
        float checkpointSize = 7;
        float landingSize = 5;
    };

    /// Lays the first checkpoint, on the ground.
    Spiral(Object& root, const Theme& theme, const Shape& shape);

    void Landing(float rise = 0);
    void Checkpoint(float rise = 0);
    /// Also raises the keep, now that its height is known.
    void Finish(float rise = 0);
    /// Fenced ground round the tower, the country beyond and clouds about its top.
    void AddSurroundings();

    CourseKit course;

private:
    DeckPiece Approach(float size, float rise);
    void TurnCorner();

    const Theme& m_theme;
    Shape m_shape;
    Vec3 m_corner;  ///< the last one, at height 0
};

/// `PopulateCourse` for a tower: falls do not kill the player, and the lose menu is the fall popup.
CourseCast PopulateTower(Object& scene, const Spiral& tower, Tower_AIManager& manager, Tower_UIManager& screen,
                         CourseSetup setup);

}  // namespace kv
