/*
 * Builds a six-sided tower climb from stretches of four sides each, with one routine serving both
 * the playable scene and its picture. Lay runs LayStretch for each stretch and closes it with a
 * checkpoint, or with the finish at the top. The scene then adds its managers, hands the bots'
 * manager the waypoints of the finished course, and passes AddClimber on as the way to make a bot.
 */
#include "content/prefabs/racers.h"
#include "content/scenes/mode_scenes.h"
#include "content/towers/spiral.h"
#include "engine/core/format.h"
#include "game/bots/navmesh_waypoints.h"
#include "game/modes/climb/climb_manager.h"
#include "game/modes/climb/returning_bot.h"

namespace kv {
namespace {

constexpr Spiral::Shape kShape{.sides = 6, .radius = 16, .keepRadius = 8, .landingSize = 4};

// The kinds of side. Each gains two or three metres, and ends at the height of the corner that follows.

void Steps(CourseKit& course) { course.Stairs({.count = 7, .width = 3.6f}); }

void Stones(CourseKit& course, float size, bool round) {
    // Gap and size add up to 4.5, so smaller stones leave wider gaps over the same length: size
    // 3.3 leaves 1.2, and size 2.28, on stretch 6, leaves 2.22.
    course.SteppingStones({.count = 2, .gap = 4.5f - size, .rise = 0.9f, .size = size, .round = round});
}

void Beam(CourseKit& course, float width) { course.Walk({.length = 10, .width = width, .climb = 2.4f}); }

void Hurdle(CourseKit& course) {
    course.Stairs({.count = 3, .width = 3.4f, .tread = 0.8f}).Hurdles({.count = 1, .width = 3.4f});
}

void Tiles(CourseKit& course) { course.FadingTiles({.count = 2, .gap = 1.7f, .rise = 0.9f}); }

void LayStretch(Spiral& tower, int stretch) {
    CourseKit& course = tower.course;
    // Everything narrows on the way up.
    const float stone = 3.3f - 0.17f * float(stretch), beam = 3 - 0.28f * float(stretch);
    // Even stretches open with stairs and odd ones with a beam, so the narrowest beam is the one
    // on stretch 5: 3 - 0.28 * 5 = 1.6.
    stretch % 2 == 0 ? Steps(course) : Beam(course, beam);
    tower.Landing(0.4f);
    stretch < 2 ? Beam(course, beam) : Hurdle(course);
    tower.Landing(0.6f);
    // Of the seven stretches, 3, 5 and 6 get fading tiles here; these take no size from the
    // stretch, unlike the stones.
    stretch == 3 || stretch >= 5 ? Tiles(course) : Stones(course, stone, false);
    tower.Landing(0.9f);
    Stones(course, stone, true);
}

Spiral Lay(Object& root, int stretches) {
    Spiral tower(root, themes::kWinter, kShape);
    for (int stretch = 0; stretch < stretches; ++stretch) {
        LayStretch(tower, stretch);
        // The last stretch gets the finish in place of a checkpoint; a count of zero would lay
        // neither.
        stretch + 1 < stretches ? tower.Checkpoint(0.8f) : tower.Finish(0.8f);
    }
    return tower;
}

Character AddClimber(Object& parent, int number) {
    const Character bot = BuildBot(parent.AddChild(Format("Bot {}", number)), {.runSpeed = feel::kRunSpeed - 0.3f});
    // The number alone picks the behaviour, so consecutive numbers give an even mix of the two
    // kinds of bot.
    if (number % 2 == 0) {
        MakeWaypointBot(bot, bot.object.Add<AINavmeshWaypointBehaviour>(), number);
    } else {
        MakeWaypointBot(bot, bot.object.Add<AIReturnAutoFindWaypointBehaviour>(), number);
    }
    return bot;
}

}  // namespace

void TowerClimbScene(Object& scene) {
    Spiral tower = Lay(scene, 7);
    tower.AddSurroundings();
    scene.AddChild("Mode").Add<G7_GameManager>();
    auto& screen = scene.AddChild("Screen").Add<G7_UIManager>();
    auto& manager = scene.AddChild("Manager").Add<G7_AIManager>();
    manager.m_targetWps = tower.course.Waypoints();
    PopulateTower(scene, tower, manager, screen, {.makeBot = AddClimber});
}

void TowerClimbPicture(Object& model) { Lay(model, 2); }

}  // namespace kv
