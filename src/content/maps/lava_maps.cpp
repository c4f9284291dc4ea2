/*
 * Builds the maps of the lava game from one table, whose rows pair a theme with a function that
 * lays a climb. For play, `BuildMap` lays the climb, fences a yard round it and puts the lava
 * underneath; for the icon, `BuildPicture` lays the same climb over a plain sheet of lava. Both go
 * through `LayClimb`, so the picture matches the course. The yard's extent and the height the lava
 * is set to reach come from the finished course, so the climb has to be laid first.
 */
#include "content/maps/lava_maps.h"

#include "content/art/scenery.h"
#include "content/courses/course_scene.h"
#include "content/maps/map_parts.h"
#include "engine/render/icon.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_view.h"
#include "engine/ui/world_label.h"
#include "game/foundation/tags.h"
#include "game/modes/lava/lava_manager.h"

namespace kv {
namespace {

constexpr float kSummitSize = 10;
constexpr float kLavaFoot = -1;  // at rest its top is just under the ground
constexpr float kSummitClearance = 1.2f;

// Lays no summit: the last turn only points the course at the spot where `LayClimb` adds that
// deck. Two turns in the loop and one after it make 270 degrees, so the climb winds round one way.
void LayCraterClimb(CourseKit& course) {
    constexpr StonesPiece kStones{.count = 2, .gap = 1.3f, .rise = 0.8f, .size = 3.6f, .round = true};
    constexpr DeckPiece kCorner{.gap = 1.3f, .rise = 0.8f, .size = 5};
    course.Stairs({.count = 4, .width = 6}).SteppingStones(kStones).Landing(kCorner);
    for (int side = 0; side < 2; ++side) course.Turn(90).SteppingStones(kStones).Landing(kCorner);
    course.Turn(90);
}

void LayTreetopTrail(CourseKit& course) {
    course.Walk({.length = 7, .width = 5, .climb = 2}).Landing({.size = 5});
    course.Turn(-90)
        .SteppingStones({.count = 2, .gap = 1.6f, .rise = 0.6f, .size = 3.2f})
        .Landing({.gap = 1.6f, .size = 5});
    course.Turn(90).Ladder(3.5f).Walk({.length = 6, .width = 2}).Landing({.size = 5});
    course.Turn(90).SteppingStones(
        {.count = 3, .gap = 1.6f, .rise = 0.8f, .size = 3.2f, .zigzag = 0.8f, .round = true});
    course.Landing({.gap = 1.6f, .rise = 0.6f, .size = 5}).Stairs({.count = 3});
}

void LayDuneTemple(CourseKit& course) {
    course.Stairs({.count = 5, .width = 5}).Landing({.size = 5});
    course.SteppingStones({.count = 3, .gap = 1.9f, .rise = 0.9f, .size = 2.8f, .zigzag = 0.8f})
        .Landing({.gap = 1.9f, .size = 5});
    course.Turn(90).Walk({.length = 8, .width = 1.6f, .climb = 1.5f}).Landing({.size = 4}).Ladder(4);
    course.Turn(90).Turntable({.radius = 3.5f, .speed = 45}).Landing({.size = 4});
    // The highest and widest jumps of this climb: a rise of 1 m, against `feel::kJumpHeight` of 2,
    // over a gap of 1.9 m, against `feel::kLongestJump` of 4.9 on the level.
    course.SteppingStones({.count = 3, .gap = 1.9f, .rise = 1, .size = 2.8f, .round = true})
        .Landing({.gap = 1.9f, .size = 4});
    course.Turn(90);
}

struct LavaMap {
    const char* name;
    const Theme& theme;
    void (*lay)(CourseKit&);
    int prepareTime, gameTime;
};

const LavaMap kMaps[] = {
    {.name = "Crater Climb", .theme = themes::kVolcano, .lay = LayCraterClimb, .prepareTime = 8, .gameTime = 20},
    {.name = "Treetop Trail", .theme = themes::kJungle, .lay = LayTreetopTrail, .prepareTime = 7, .gameTime = 24},
    {.name = "Dune Temple", .theme = themes::kDesert, .lay = LayDuneTemple, .prepareTime = 6, .gameTime = 28},
};

CourseKit LayClimb(Object& root, const LavaMap& map) {
    CourseLook look = LookOf(map.theme);
    look.groundLevel = 0;
    CourseKit course(root, look, {.position = {0, 0, 6}});
    // Comes before the map's own pieces so that it is the first waypoint, which `BuildMap` takes
    // as the start for the bots.
    course.Waypoint({0, 0, -2.5f}, 1);
    map.lay(course);
    course.Landing({.gap = 1.3f, .rise = 0.8f, .size = kSummitSize});

    Object& summit = course.Place("Summit", {0, 0, -kSummitSize / 2});
    MeshBuilder b;
    b.Cylinder(3.6f, 0.06f, palette::kCheckpoint).Glow(0.5f);
    b.Star(2, 0.1f, palette::kSnow).Turned({90, 0, 0}).Glow(0.6f);
    summit.Add<MeshView>(b.Build());
    for (float side : {-1.0f, 1.0f}) AddMesh(summit, scenery::Flag(palette::kCheckpoint), {side * 4.4f, 0, 4.4f});
    // Fenced on three sides, so that a slap up here is not always the end.
    for (float turn : {-90.0f, 0.0f, 90.0f}) {
        // The three turns leave the near side open, where the climb arrives. At 5 - 0.2 = 4.8 from
        // the middle, a barrier 0.4 thick ends flush with the edge of the deck.
        constexpr float kHalf = kSummitSize / 2 - 0.2f;
        Object& side = summit.AddChild("Railing", {}, Yaw(turn));
        side.Add<MeshView>(scenery::Fence(map.theme.trim, {-kHalf, 0, kHalf}, {kHalf, 0, kHalf}));
        side.Add<BoxCollider>(Vec3{kSummitSize, 12, 0.4f}, Vec3{0, 6, kHalf}).SetLayer(PhysicsLayer::Barrier);
    }
    return course;
}

/// Spares drawing the ground while the lava covers it.
class Flood : public Component {
public:
    std::vector<Ref<MeshView>> m_ground;

private:
    void OnLateFrame() override {
        const auto& lava = Self().Get<MeshView>();
        // The lava's top rests at height 0, so the margin of 0.1 keeps the ground drawn until the
        // lava has clearly risen above it.
        const bool covered = lava.IsRunning() && lava.WorldBounds().max.y > 0.1f;
        for (const Ref<MeshView>& view : m_ground) view->SetEnabled(!covered);
    }
};

Object& AddLava(Object& root, const Bounds& yard, float summit) {
    constexpr Vec2 kSize{700, 700};
    Object& lava = root.AddChild("Lava", Flat(yard.Center()) + kUp * kLavaFoot);
    lava.tag = tags::kDeadZone;
    // Fills the same metre of height as the mesh and reaches 5 m past the yard on each side.
    lava.Add<BoxCollider>(Flat(yard.Size()) + Vec3{10, 1, 10}, kUp * 0.5f).SetTrigger();
    auto& script = lava.Add<LavaScript>();
    // Three quarters of this offset takes the lava's foot to 1.2 below the summit, and its top, a
    // metre higher, to 0.2 below. For a summit at 7.4 the offset is (7.4 - 1.2 + 1) / 0.75 = 9.6;
    // three quarters of that is 7.2, and -1 + 7.2 = 6.2.
    script.m_upOffset = (summit - kSummitClearance - kLavaFoot) / 0.75f;
    script.m_meshR = lava.Add<MeshView>(LavaMesh(kSize), Material{.scroll = {0.05f, 0.08f}});
    script.m_meshR->m_castsShadow = false;
    return lava;
}

void BuildMap(Object& root, const LavaMap& map) {
    const CourseKit course = LayClimb(root, map);
    MarkStartWaypoint(root, *course.Waypoints().front());
    const Vec3 summit = course.Waypoints().back()->Position();
    Object& marker = root.AddChild("ArrowParent", summit + kUp * 4.0f, LookRotation(kUp));
    AddCheckpointArrow(marker).SetLocalScale(1.5f);
    ui::AddWorldLabel(root, summit + kUp * 7.8f, "SAFE!", {.size = 1.5f, .color = palette::kCheckpoint});

    Bounds yard{{-14, 0, -14}, {14, 0, 0}};
    yard.Include(Flat(course.Extent().min) - Vec3{9, 0, 9});
    // This corner keeps its height, so `yard` reaches up to the top of the course. `AddLava` and
    // the ground in `AddYard` flatten it.
    yard.Include(course.Extent().max + Vec3{9, 0, 9});
    const auto ground = AddYard(root, map.theme, yard, *course.Waypoints().front());
    AddLava(root, yard, summit.y).Add<Flood>().m_ground = ground;
}

void BuildPicture(Object& root, const LavaMap& map) {
    const Bounds climb = LayClimb(root, map).Extent();
    AddMesh(root, LavaMesh({climb.Size().x + 16, climb.Size().z + 16}), Flat(climb.Center()));
}

}  // namespace

MeshPtr LavaMesh(Vec2 size) {
    MeshBuilder b;
    b.Box({size.x, 1, size.y}, palette::kLava).Bevel(0).At(kUp * 0.5f).Patterned(Pattern::Waves, 4).Glow(1);
    return b.Build();
}

SO_LavaMapData LavaMaps() {
    SO_LavaMapData list;
    for (const LavaMap& map : kMaps) {
        const IconFraming framing{
            .size = {384, 272}, .yaw = 205, .pitch = 24, .zoom = 1.6f, .sky = map.theme.environment};
        // `map` refers to a row of `kMaps`, which lasts as long as the program, so the stored
        // function can still use it after the loop has ended.
        list.m_mapData.push_back({.m_map = [&map](Object& root) { BuildMap(root, map); },
                                  .m_mapName = map.name,
                                  .m_mapIcon = RenderIcon([&map](Object& root) { BuildPicture(root, map); }, framing),
                                  .m_prepareTime = map.prepareTime,
                                  .m_gameTime = map.gameTime});
    }
    return list;
}

}  // namespace kv
