/*
 * Lays a plain jumping course in three passages of growing difficulty, then adds the backdrop and
 * the runners. All three passages share one kit, whose cursor moves on with each piece, so the
 * order of the calls is the order of the course. The turns add up: the heading swings between -90,
 * 0 and 90 degrees and never points back towards the start.
 */
#include "content/art/backdrops.h"
#include "content/courses/course_scene.h"
#include "content/scenes/mode_scenes.h"

namespace kv {
namespace {

/// Running and jumping, with little to fear.
void LayFirstSteps(CourseKit& course) {
    course.Checkpoint({.size = 10});
    course.Hurdles({.count = 1, .deadly = false})
        .SteppingStones({.count = 2, .gap = 1.4f, .size = 3.6f, .safetyNet = true});
    // The gap is the same as between the stones before it, so the last jump is no wider than the
    // others. Change the two together.
    course.Checkpoint({.gap = 1.4f});
    course.Stairs().SteppingStones({.count = 3, .gap = 1.7f, .rise = 0.3f, .size = 3.2f}).Checkpoint({.gap = 1.7f});
    course.Hurdles({.count = 2}).Checkpoint();
    course.Turn(90).SteppingStones({.count = 4, .gap = 1.6f, .rise = 0.5f, .size = 3.2f, .zigzag = 1, .round = true});
    course.Checkpoint({.gap = 1.6f});
}

/// One new kind of piece a stretch.
void LayIntroductions(CourseKit& course) {
    course.Shuttle({.length = 8}).Checkpoint({.gap = 1.8f});
    course.Turn(-90).Walk({.length = 4}).Ladder(6).Walk({.length = 8, .width = 1.6f}).Checkpoint();
    course.FadingTiles({.count = 4}).Checkpoint({.gap = 1.4f});
    course.Turn(-90).Turntable({.radius = 4.5f}).Landing().Turntable({.radius = 4.5f, .speed = -50}).Checkpoint();
    course.Slalom(3).Checkpoint();
    course.GlassBridge().Checkpoint({.gap = 1.3f});
    // With no length and a climb of 7, this shuttle is a lift that goes straight up.
    course.Turn(90).Shuttle({.length = 0, .climb = 7, .speed = 3}).SteppingStones({.count = 2, .round = true});
    course.Checkpoint({.gap = 2});
    course.Sweeper().Checkpoint();
    course.Turn(90).SpinningBridge().Checkpoint({.gap = 2});
}

/// The same pieces, tighter and in pairs.
void LayFinale(CourseKit& course) {
    course.SteppingStones({.count = 5, .gap = 2.1f, .rise = 0.6f, .size = 2.2f, .zigzag = 0.8f}).Checkpoint({.gap = 2});
    course.Hurdles({.count = 3, .width = 3}).FadingTiles({.count = 3, .rise = 0.5f, .zigzag = 1, .fadeTime = 1.5f});
    course.Checkpoint({.gap = 1.6f});
    // Moving 6 ahead and 7 aside makes a slanting ride of about 9.2.
    course.Turn(-90).Shuttle({.length = 6, .sideways = 7, .speed = 4.5f}).Ladder(5).Checkpoint({.gap = 2.4f});
    course.Walk({.length = 9, .width = 1.2f, .climb = 2}).Landing().GlassBridge({.safeSides = "RLLR"});
    course.Checkpoint({.gap = 1.3f});
    // The opposite signs make the two sweepers turn opposite ways, so the timing learnt on the
    // first doesn't carry over.
    course.Turn(-90).Sweeper({.speed = 90}).Landing().Sweeper({.speed = -90}).Checkpoint();
    course.Turn(90).FadingTiles({.count = 3, .gap = 2, .fadeTime = 1.4f}).Landing({.gap = 2, .size = 4});
    course.SteppingStones({.count = 3, .gap = 2.4f, .rise = 0.7f, .size = 2.2f, .round = true});
    course.Finish({.gap = 2.2f, .size = 10});
}

}  // namespace

void SkyCourseScene(Object& scene) {
    CourseKit course(scene);
    LayFirstSteps(course);
    LayIntroductions(course);
    LayFinale(course);
    AddSkyBackdrop(scene, themes::kSkyIsles, course.Route());
    PopulatePlainCourse(scene, course);
}

void SkyCoursePicture(Object& model) {
    CourseKit course(model, {.islands = false}, {.rotation = Yaw(-90)});
    course.SteppingStones({.count = 2, .gap = 1, .rise = 0.7f, .round = true});
    // This has to come before the checkpoint, which moves the cursor on. Measured from here, the
    // jumper hangs just above the end of the second stone. As a child of the model, not of the
    // course, it keeps its own heading.
    Object& jumper = model.AddChild("Jumper", course.At({0, 0.6f, -1.2f}), Yaw(-35));
    jumper.SetLocalScale(2);
    AddCharacterModel(jumper).animator.Sample("Jump", 0.2f);
    course.Checkpoint({.gap = 1, .rise = 0.7f, .size = 5});
}

}  // namespace kv
