#include "content/art/backdrops.h"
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
    course.Bend(kUpTheWall).Walk({.length = 6}).Checkpoint();
    // On the ceiling.
    course.Turn(90).Slalom(3).Checkpoint();
    course.Turn(90).SteppingStones({.count = 3, .gap = 1.8f, .size = 4.5f}).Checkpoint({.gap = 1.8f});
    course.Walk({.length = 5}).Bend(kOverTheEdge).Walk({.length = 5}).Hurdles({.count = 2}).Checkpoint();
    // Sideways along a wall.
    course.Turn(-90).Sweeper().Landing().Slalom(2).Checkpoint();
    course.Walk({.length = 5}).Bend(kOverTheEdge).Walk({.length = 5}).Hurdles({.count = 3}).Checkpoint();
    course.Turn(90).Slalom(2).Walk({.length = 3}).Bend(kOverTheEdge).Walk({.length = 7}).Finish();
}

}  // namespace

void WallWalkScene(Object& scene) {
    CourseKit course(scene, Look());
    Lay(course);
    AddSkyBackdrop(scene, themes::kSpace, course.Route());
    PopulatePlainCourse(scene, course, {.gravity = Gravity::Underfoot});
}

void WallWalkPicture(Object& model) {
    CourseKit course(model, Look(), {.rotation = Yaw(-90)});
    int skin = 0;
    for (float length : {12.0f, 6.0f}) {
        Object& walker = course.Place("Walker", {0.8f, 0, length * (skin == 0 ? 0.25f : 0.6f)});
        walker.Rotate(kUp, 60);
        walker.SetLocalScale(2);
        AddCharacterModel(walker, skin++ * 4);
        course.Walk({.length = length}).Bend(kUpTheWall);
    }
}

}  // namespace kv
