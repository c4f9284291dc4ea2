/*
 * Lays a course that climbs walls, crosses a ceiling and comes back upright, with a space backdrop
 * around it. Lay has to run first, because the backdrop and the worlds are placed from the route
 * and the extent of the finished course. The picture uses the same look for a short floor and wall
 * with a walker on each.
 */
#include "content/art/backdrops.h"
#include "content/art/palette.h"
#include "content/art/scenery.h"
#include "content/courses/course_scene.h"
#include "content/scenes/mode_scenes.h"

namespace kv {
namespace {

constexpr float kUpTheWall = 90, kOverTheEdge = -90;

CourseLook Look() {
    using namespace palette;
    return {.colors = {kPurple, kCyan, kPink, kOrange, kBlue, kMagenta, kTeal}, .base = kSlate, .islands = false};
}

void Lay(CourseKit& course) {
    course.Checkpoint({.size = 10});
    course.Walk({.length = 7}).Bend(kUpTheWall).Walk({.length = 9}).Checkpoint();
    course.Walk({.length = 5}).Bend(kOverTheEdge).Hurdles({.count = 1}).Checkpoint();
    course.Walk({.length = 5}).Bend(kUpTheWall).Walk({.length = 5}).Hurdles({.count = 2}).Walk({.length = 3});
    // A second bend upwards without one back makes the wall a ceiling: 90 + 90 = 180 degrees from
    // the floor.
    course.Bend(kUpTheWall).Walk({.length = 6}).Checkpoint();
    // On the ceiling.
    course.Turn(90).Slalom(3).FadingTiles({.count = 4}).Checkpoint({.gap = 1.4f});
    course.Turn(90).SteppingStones({.count = 3, .gap = 1.8f, .size = 4.5f}).Checkpoint({.gap = 1.8f});
    // The two quarter turns on the ceiling have reversed the heading, so bending over its edge
    // leads up a wall.
    course.Walk({.length = 5}).Bend(kOverTheEdge).Walk({.length = 5}).Hurdles({.count = 2}).Checkpoint();
    // Sideways along a wall.
    course.Turn(-90).Sweeper({.speed = 90}).Landing().Sweeper({.speed = -80}).Landing().Slalom(2).Checkpoint();
    course.Walk({.length = 5}).Bend(kOverTheEdge).Walk({.length = 5}).GlassBridge().Checkpoint({.gap = 1.3f});
    // The last bend brings the surface level and upright again for the finish.
    course.Turn(90).Slalom(2).Walk({.length = 3}).Bend(kOverTheEdge).Walk({.length = 7}).Finish();
}

/// A ringed world far below the course and a moon beside it, so that the walls and ceilings have somewhere to be.
void AddWorlds(Object& scene, const Bounds& extent) {
    const Vec3 middle = extent.Center();
    const float across = std::max(extent.Size().x, extent.Size().z);
    Object& worlds = scene.AddChild("Worlds");
    const auto add = [&](const MeshPtr& mesh, Vec3 at) { AddMesh(worlds, mesh, at).m_castsShadow = false; };
    const float radius = across * 0.8f;
    // The radius is taken off the height too, so the top stays 22 below the lowest point of the
    // course at any size: 100 across gives a radius of 80 and a centre 102 below.
    add(scenery::Planet(radius, 0), Vec3{middle.x, extent.min.y - 22 - radius, middle.z});
    add(scenery::Planet(across * 0.2f, 3), middle + Vec3{-across * 0.9f, across * 0.35f, across * 0.8f});
}

}  // namespace

void WallWalkScene(Object& scene) {
    CourseKit course(scene, Look());
    Lay(course);
    AddSkyBackdrop(scene, themes::kSpace, course.Route(), 9);
    AddWorlds(scene, course.Extent());
    // The route runs up walls and upside down, where a plain downward pull would drop the runners.
    PopulatePlainCourse(scene, course, {.gravity = Gravity::Underfoot});
}

void WallWalkPicture(Object& model) {
    CourseKit course(model, Look(), {.rotation = Yaw(-90)});
    int skin = 0;
    for (float length : {12.0f, 6.0f}) {
        // Each walker is placed before its own walk is laid: 12 * 0.25 = 3 along the floor, then 6
        // * 0.6 = 3.6 along the wall.
        Object& walker = course.Place("Walker", {0.8f, 0, length * (skin == 0 ? 0.25f : 0.6f)});
        walker.Rotate(kUp, 60);
        walker.SetLocalScale(2);
        AddCharacterModel(walker, skin++ * 4);
        course.Walk({.length = length}).Bend(kUpTheWall);
    }
}

}  // namespace kv
