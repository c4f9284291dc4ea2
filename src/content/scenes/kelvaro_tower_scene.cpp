/*
 * Builds a tower course that climbs round a square spiral, fills it with a player and bots, and
 * adds gloves, dynamite and an opening camera flight. LaySections puts the course down piece by
 * piece, each continuing from where the last one ended, so the order of its calls is the order in
 * which a climber meets them. The characters come after the course, and links between the two,
 * such as the red light's player, are made at the end. The intro also waits for the finished
 * course, because it takes the tower's height from it.
 */
#include "content/prefabs/racers.h"
#include "content/scenes/mode_scenes.h"
#include "content/slap/slap_kit.h"
#include "content/slap/slap_screen.h"
#include "content/towers/hazards.h"
#include "content/towers/spiral.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/format.h"
#include "game/bots/navmesh_waypoints.h"
#include "game/modes/tower/intro_flight.h"
#include "game/modes/tower/mine.h"
#include "game/modes/tower/red_light.h"
#include "game/modes/tower/switches.h"
#include "game/modes/tower/tower_manager.h"
#include "game/slap/slap_bots.h"

namespace kv {
namespace {

constexpr Spiral::Shape kShape{.sides = 4, .radius = 24, .keepRadius = 8.5f};

// Between two checkpoints lie two sides: a level one with a hazard, then one of these, which each gain nine metres.

void GrandStairs(CourseKit& course) {
    // 22 steps in two flights, with a landing to rest on between them.
    course.Stairs({.count = 10, .tread = 0.9f}).Landing().Stairs({.count = 12, .tread = 0.9f});
}

void LadderAndStones(CourseKit& course) {
    course.Walk({.length = 4})
        .Ladder(5.5f)
        .SteppingStones({.count = 4, .gap = 1.5f, .rise = 0.8f, .size = 3, .round = true});
}

void StonesAndLadder(CourseKit& course) {
    // Three stones and the landing rise 1 m each and the ladder adds 5, which makes the nine
    // metres.
    course.SteppingStones({.count = 3, .gap = 1.6f, .rise = 1, .size = 3})
        .Landing({.gap = 1.6f, .rise = 1, .size = 4})
        .Ladder(5);
}

void HighSteps(CourseKit& course) {
    course.Stairs({.count = 5, .tread = 0.9f})
        .SteppingStones({.count = 6, .gap = 1.1f, .rise = 1.15f, .size = 2.6f, .zigzag = 0.6f});
}

// Closes a hazard side with a landing, runs the given climb on the tower's own course and ends at
// a checkpoint. A new climb should keep to the common height gain.
void Ascend(Spiral& tower, void (*climb)(CourseKit&)) {
    tower.Landing();
    climb(tower.course);
    tower.Checkpoint(0.2f);
}

// Lays nine hazards, each followed by a climb and a checkpoint, then a last run to the finish. No
// climb is used twice in a row. The red light is returned because its player does not exist yet.
RedLightGreenLight& LaySections(Spiral& tower) {
    CourseKit& course = tower.course;
    course.Hurdles({.count = 3, .deadly = false});
    Ascend(tower, GrandStairs);

    LayMinefield(course);
    Ascend(tower, LadderAndStones);

    // The gate goes down before the hazard, so a climber passes its trigger first.
    AddSoundGate(course).Add<JumpRopeSoundTrigger>();
    LayRopes(course);
    Ascend(tower, StonesAndLadder);

    AddSoundGate(course).Add<JumpRopeSoundTrigger>();
    LayFloorSwitches(course);
    Ascend(tower, GrandStairs);

    course.Walk({.length = 4}).GlassBridge({.safeSides = "RLL"}).Landing({.gap = 1.3f, .size = 5});
    Ascend(tower, HighSteps);

    AddSoundGate(course).Add<MingleSoundTrigger>();
    LayCarousel(course);
    Ascend(tower, LadderAndStones);

    AddSoundGate(course).Add<MingleSoundTrigger>();
    course.Walk({.length = 3}).FadingTiles({.count = 4}).Landing({.gap = 1.4f, .size = 4});
    Ascend(tower, StonesAndLadder);

    course.Walk({.length = 11, .width = 1.8f}).Landing().SteppingStones({.count = 2, .gap = 2.2f, .size = 3.2f});
    Ascend(tower, HighSteps);

    RedLightGreenLight& redLight = LayRedLightRun(course);
    Ascend(tower, LadderAndStones);

    course.SteppingStones({.count = 5, .gap = 2.3f, .size = 3, .zigzag = 0.5f, .round = true});
    // Written out instead of calling Ascend, because the tower ends in a finish and not in another
    // checkpoint.
    tower.Landing();
    GrandStairs(course);
    tower.Finish(0.2f);
    return redLight;
}

Character AddClimber(Object& parent, int number) {
    // Slightly slower than the shared run speed.
    const Character bot = BuildBot(parent.AddChild(Format("Bot {}", number)), {.runSpeed = feel::kRunSpeed - 0.3f});
    // One bot in four: among the numbers 0 to 7 these are 3 and 7.
    if (number % 4 == 3) {
        // A bully: it stops on its way to go after whoever is near.
        auto& walker = bot.object.Add<AINavmeshWaypointBehaviour>();
        MakeWaypointBot(bot, walker, number);
        auto& hunter = bot.object.Add<AISlapBehaviour>();
        hunter.m_normalMovement = bot.movement;
        hunter.m_scanRadius = 5;
        hunter.m_slapAction = AddSlapKit(bot);
        // The walker keeps a handle to the hunter, so the slapping behaviour is completed before
        // it is attached.
        walker.m_slapBehaviour = hunter;
    } else {
        MakeWaypointBot(bot, bot.object.Add<AIFollowWaypointBehaviour>(), number);
        AddSlapKit(bot);
    }
    return bot;
}

/// The shelves stand along the fence behind the start.
void AddGloves(Object& scene, Kelvaro_AIManager& manager, Kelvaro_UIManager& screen, const CourseCast& cast) {
    ShelfSetup shelves;
    // 22 places from -33.6 to 33.6, 3.2 apart. The limit of 34 leaves room for rounding in the
    // repeated float additions, so the last place is not lost.
    for (float x = -33.6f; x < 34; x += 3.2f) shelves.places.push_back({{x, 0, -kShape.radius - 11}});
    // The shelves, the HUD and the menus work on this one SlapAction, so it is made first.
    SlapAction& slap = AddSlapKit(cast.player);
    manager.m_shelves = CourseBotShelves(AddGloveShelves(scene, slap, shelves));
    const kit::ModeScreen& parts = cast.screen;
    SlapHud& hud = kit::AddSlapHud(screen.Self(), parts.controlsPanel, parts.popups, AttackStyle::AbilityOrSlap);
    kit::AddGloveMenus(hud, parts.hud, parts.popups, slap);
}

void AddIntro(Object& scene, float top, Object& hud) {
    Object& camera = scene.AddChild("Intro Camera");
    camera.Add<VirtualCamera>().m_priority = 1;
    auto& flight = scene.AddChild("Intro").Add<CameraMovementStart>();
    // Heights are counted from the top of the course, so the flight still fits if sections are
    // added or removed.
    const Vec3 side{62, top + 28, -40}, front{0, top + 4, -56};
    flight.movingCam = camera;
    // The direction is a target minus the camera's place; the target is the point at -8, top - 6,
    // 14.
    flight.topSidePosition = {side, LookRotation(kUp * (top - 6) - side + Vec3{-8, 0, 14})};
    flight.topCenterPosition = {front, Euler(12, 0, 0)};
    // Keeps the front view's place on the ground plan but drops to a height of 14.
    flight.bottomPosition = Flat(front) + kUp * 14.0f;
    flight.ui = hud;
    hud.SetActive(false);
}

}  // namespace

void KelvaroTowerScene(Object& scene) {
    Spiral tower(scene, themes::kTwilight, kShape);
    RedLightGreenLight& redLight = LaySections(tower);
    tower.AddSurroundings();

    scene.AddChild("Mode").Add<BaseGameManager>();
    auto& screen = scene.AddChild("Screen").Add<Kelvaro_UIManager>();
    auto& manager = scene.AddChild("Manager").Add<Kelvaro_AIManager>();
    const CourseCast cast = PopulateTower(scene, tower, manager, screen, {.bots = 8, .makeBot = AddClimber});
    // Steps of 45 degrees spread eight bots evenly on a circle of 2 m round the start. With more
    // than eight, places would repeat.
    for (size_t i = 0; i < cast.bots.size(); ++i) {
        manager.m_aiList[i]->SetCharacterPosition(manager.m_ogSpawnPos + Yaw(45 * float(i)) * kForward * 2.0f);
    }
    AddGloves(scene, manager, screen, cast);
    // The player starts inactive, as does the HUD that AddIntro hides. This comes after AddGloves,
    // which still fits out the player.
    cast.player.object.SetActive(false);
    redLight.player = manager.m_player;

    auto& dynamite = scene.AddChild("Mine Pool").Add<MinePool>();
    dynamite.m_mine = DynamitePrefab;
    dynamite.characterActor = cast.player.actor;
    screen.dynamiteBtn = kit::ActionButton(cast.screen.controlsPanel, "Dynamite", kit::Slot::Swap,
                                           {.icon = "local_fire_department", .label = "TNT", .ad = true});
    // The cursor stands at the end of the course by now, so its height is that of the finish.
    AddIntro(scene, tower.course.Cursor().position.y, *cast.screen.hud.Parent());
}

void KelvaroTowerPicture(Object& model) {
    // A shorter tower of the same shape: three climbs and no hazards, ended by the same kind of
    // finish.
    Spiral tower(model, themes::kTwilight, kShape);
    for (auto climb : {GrandStairs, HighSteps}) {
        climb(tower.course);
        tower.Checkpoint();
    }
    GrandStairs(tower.course);
    tower.Finish();
}

}  // namespace kv
