/*
 * Fills a scene round a course that has already been laid: player, bots, camera, managers, dead
 * zones, guide line and screen. PopulateCourse does the work for managers made by its caller, and
 * PopulatePlainCourse makes a standard set and passes it on. The first checkpoint gives the
 * starting place and the waypoints give the bots' route and the limits of the world. The gravity
 * setting decides the camera, the rule added to each character and how far out the dead zones lie.
 */
#include "content/courses/course_scene.h"

#include "content/courses/course_art.h"
#include "content/prefabs/cameras.h"
#include "content/prefabs/racers.h"
#include "content/prefabs/skin_pad.h"
#include "engine/render/flat_views.h"
#include "engine/render/mesh_view.h"
#include "engine/tween/tween.h"
#include "game/characters/player_data_setter.h"
#include "game/courses/first_stretch_guide.h"
#include "game/courses/obstacles.h"
#include "game/foundation/tags.h"

namespace kv {
namespace {

constexpr int kSkinPads = 6;

void AddGuideLine(Object& scene, const CourseKit& course, Generic_AIManager& manager, const Character& player) {
    constexpr Vec3 kLift{0, 0.35f, 0};
    Object& object = scene.AddChild("Guide Line");
    auto& view = object.Add<LineView>();
    view.m_marks = Speck::Chevron;
    view.m_color = palette::kCheckpoint;
    auto& line = object.Add<GuidanceLine>();
    line.lineWidth = 0.6f;
    line.checkpointDistanceThreshold = 3.5f;
    line.startPoint = player.object.AddChild("Guide Start", kLift);
    object.Add<FirstStretchGuide>().m_course = manager;

    // The course needs at least two checkpoints, and the first links from the start must lead to
    // the second, since reaching it is what ends the loop below.
    const Ref<WaypointScript> goal = course.Checkpoints()[1]->m_wp;
    line.endPoint = object.AddChild("Guide End", goal->Position() + kLift);
    Ref<CheckPointMovement> previous;
    for (auto at = course.Checkpoints()[0]->m_wp->m_nextWaypoints[0]; at != goal; at = at->m_nextWaypoints[0]) {
        auto& point = object.AddChild("Guide Point", at->Position() + kLift).Add<CheckPointMovement>();
        point.player = player.object;
        point.nextCheckPoint = line.endPoint;
        point.radius = 0.4f;
        // Each point leads to the end until a later one takes its place. With points A and B
        // between the checkpoints, A ends up leading to B, and B keeps the end.
        if (previous) previous->nextCheckPoint = point.Self();
        previous = point;
        line.checkPoints.emplace_back(point.Self());
    }
}

// Used for the player and the bots alike, so that they play by the same rule. Any other gravity
// adds nothing.
void AddGravityRule(const Character& character, Gravity gravity) {
    if (gravity == Gravity::Down) character.object.Add<FallDeath_RespawnAddon>();
    if (gravity == Gravity::Underfoot) character.object.Add<WallWalkerSetter>();
}

}  // namespace

Object& AddCheckpointArrow(Object& parent) {
    Object& arrow = parent.AddChild("Arrow");
    Object& model = AddMesh(arrow, course_art::Arrow()).Self();
    // Only the model swings, 0.7 out and back. The arrow above it stays free to be placed and
    // turned without fighting the tween.
    tween::MoveLocal(model, {0, 0, 0.7f}, 0.6f).SetEase(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
    return arrow;
}

void AddDeadZones(Object& parent, const Bounds& inside) {
    constexpr float kDepth = 20;
    Object& zones = parent.AddChild("Dead Zone", inside.Center());
    zones.tag = tags::kDeadZone;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            // Six slabs close the box, each 20 thick with its inner face on the boundary. For an
            // inside 100 wide, the two on that axis are centred at -60 and 60 and begin at -50 and
            // 50. The extra 40 along the other axes makes them overlap, which leaves no opening at
            // edges and corners.
            Vec3 size = inside.Size() + 2 * kDepth, center{0};
            size[axis] = kDepth;
            center[axis] = side * (inside.Size()[axis] + kDepth) / 2;
            zones.Add<BoxCollider>(size, center).SetTrigger();
        }
    }
}

CourseCast PopulateCourse(Object& scene, const CourseKit& course, HC_AIManager& manager, HC_UIManager& screen,
                          const CourseSetup& setup) {
    const Object& start = course.Checkpoints().front()->Self();
    AddMainCamera(scene);
    // The checkpoint's up axis points back along the course, so its opposite makes the player face
    // the way on, also after a Turn on the first deck.
    const Character player = BuildPlayer(scene.AddChild("Player", start.Position(), LookRotation(-start.Up())));
    manager.m_player = AddRespawn<PlayerRespawn>(player);
    AddShield(player);
    AddGravityRule(player, setup.gravity);
    if (setup.gravity == Gravity::Underfoot) {
        AddOrbitCamera(scene, player);
    } else {
        manager.m_inputSetter = AddFreeLookCamera(scene, player).Get<FreeLookInputSetter>();
    }

    std::vector<Character> bots;
    for (int number = 0; number < setup.bots; ++number) {
        // This reference holds only until the next emplace_back, which may move the whole list, so
        // it must not be kept beyond this round.
        const Character& bot =
            bots.emplace_back(setup.makeBot ? setup.makeBot(scene, number) : AddCourseBot(scene, number));
        AddGravityRule(bot, setup.gravity);
        manager.m_aiList.emplace_back(bot.object.Get<AIRespawn>());
    }

    scene.AddChild("Skins").Add<PlayerDataSetter>();
    scene.AddChild("Waypoints").Add<WaypointManager>().m_waypointScripts = course.Waypoints();
    for (int i = 0; i < kSkinPads; ++i) {
        // The pads start switched off and are handed to the manager as a pool, whose size does not
        // depend on the number of checkpoints.
        manager.m_skinPads.m_skinZones.emplace_back(AddSkinPad(scene))->Self().SetActive(false);
    }
    manager.m_mapTransform = course.Root();
    manager.m_arrow = AddCheckpointArrow(scene);
    manager.m_hcUI = screen;
    // Manager and screen refer to each other, so both must exist before this call.
    screen.m_hcAI = manager;
    AddGuideLine(scene, course, manager, player);

    // Room to fly about in with the jetpack, unless any way may be down.
    const Vec3 room(setup.gravity == Gravity::Underfoot ? 16 : 120);
    // The floor of the box is 14 below the lowest waypoint in either case, so a fall ends soon;
    // only the sides and the top take the larger room. With waypoints between heights 0 and 10,
    // the box runs from -14 to 130, or to 26 with gravity underfoot.
    AddDeadZones(scene, {course.Extent().min - Vec3{room.x, 14, room.z}, course.Extent().max + room});

    const kit::ModeScreen parts = kit::AddModeScreen(screen);
    kit::AddCourseHud(screen, parts, player);
    return {player, std::move(bots), parts};
}

CourseCast PopulatePlainCourse(Object& scene, const CourseKit& course, const CourseSetup& setup) {
    scene.AddChild("Game").Add<G3_GameManager>();
    auto& screen = scene.AddChild("Screen").Add<G3_UIManager>();
    CourseCast cast = PopulateCourse(scene, course, scene.AddChild("Manager").Add<G3_AIManager>(), screen, setup);
    // Comes after PopulateCourse because it needs the screen parts made there.
    kit::AddSkipPopup(screen, cast.screen);
    return cast;
}

}  // namespace kv
