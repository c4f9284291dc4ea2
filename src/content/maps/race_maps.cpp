/*
 * Builds the race maps from a table of themes and lay functions. `LayTrack` makes the starting
 * deck and then runs the map's lay function, which strings obstacles and checkpoints together up
 * to the finish. `BuildMap` adds the surroundings, sized and placed from the finished track, while
 * the icon uses `LayTrack` alone. The first waypoint and the last checkpoint serve as start and
 * finish, so the order in which pieces are laid matters.
 */
#include "content/maps/race_maps.h"

#include "content/art/backdrops.h"
#include "content/art/palette.h"
#include "content/art/scenery.h"
#include "content/courses/course_scene.h"
#include "content/maps/map_parts.h"
#include "engine/render/icon.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_view.h"

namespace kv {
namespace {

constexpr float kStartSize = 12;
constexpr float kSeaLevel = -5;

void LayLagoonDash(CourseKit& course) {
    course.Hurdles({.count = 2, .width = 8, .deadly = false}).Checkpoint();
    // A deck's gap is the jump that leads to it, so the checkpoint repeats the stones' 1.6 to keep
    // the last jump like the others.
    course.SteppingStones({.count = 4, .gap = 1.6f, .size = 4.4f, .zigzag = 1.2f, .round = true})
        .Checkpoint({.gap = 1.6f});
    course.Walk({.length = 9, .width = 6, .climb = 2.5f}).Hurdles({.count = 3, .width = 6}).Checkpoint();
    course.Turntable({.radius = 5, .speed = 35})
        .Landing({.size = 5})
        .Turntable({.radius = 5, .speed = -35})
        .Checkpoint();
    course.Slalom(3).Walk({.length = 9, .width = 6, .climb = -2.5f}).Finish();
}

// The quarter turns (90, -90, -90, 90) cancel out, so the course finishes heading the way it
// began. `BuildMap` counts on this when it keeps the view clear for 20 m past the finish along
// `kForward`.
void LaySugarRush(CourseKit& course) {
    course.Stairs({.count = 8, .width = 7}).SteppingStones({.count = 3, .gap = 1.8f, .rise = 0.5f, .size = 4});
    course.Checkpoint({.gap = 1.8f});
    course.Turn(90)
        .Hurdles({.count = 2, .width = 5})
        .Landing({.size = 5})
        .Turn(-90)
        .Sweeper({.radius = 6, .speed = 60});
    course.Checkpoint();
    course.GlassBridge({.safeSides = "RLR"}).Checkpoint({.gap = 1.3f});
    course.Turn(-90).Walk({.length = 10, .width = 1.8f}).Landing({.size = 5}).Turn(90).Slalom(2).Checkpoint();
    course.SteppingStones({.count = 5, .gap = 2, .rise = -0.4f, .size = 3.4f, .zigzag = 1.2f, .round = true});
    course.Finish({.gap = 2, .size = 10});
}

void LayFrostyPeaks(CourseKit& course) {
    course.Slalom(2).Walk({.length = 3}).Ladder(5).Checkpoint({.gap = 2});
    course.SteppingStones({.count = 5, .gap = 2, .rise = 0.6f, .size = 3, .zigzag = 1}).Checkpoint({.gap = 2});
    course.Turn(-90)
        .Walk({.length = 9, .width = 1.6f})
        .Landing()
        .Turn(90)
        .Hurdles({.count = 3, .width = 3.5f})
        .Checkpoint();
    course.Sweeper({.speed = 80}).Landing().Turntable({.radius = 4.5f, .speed = 55}).Checkpoint();
    course.Turn(90)
        .SteppingStones({.count = 2, .gap = 2.3f, .size = 3, .round = true})
        .Landing({.gap = 2.3f, .size = 4});
    // At 2.5 m this is the widest gap set on this course, still well inside the 4.9 m of
    // `feel::kLongestJump`.
    course.Turn(-90).Walk({.length = 16, .width = 3, .climb = -5}).Finish({.gap = 2.5f, .size = 10});
}

/// About 6 long, bow towards +Z, floating on its origin.
MeshPtr Sailboat(int variant) {
    using namespace palette;
    // Variants 0, 1 and 2 give 1, 4 and 7 before the remainder, which keeps the index inside the
    // palette.
    const Color stripe = kRainbow[size_t(variant * 3 + 1) % kRainbow.size()];
    MeshBuilder b;
    b.Box({2.2f, 0.9f, 5}, kSnow).Bevel(0.3f).At({0, 0.2f, 0});
    b.Wedge({2.2f, 0.9f, 1.4f}, kSnow).Turned({0, 0, 0}).At({0, 0.2f, 3.2f});
    b.Box({2.3f, 0.25f, 5.1f}, stripe).At({0, 0.5f, 0});
    b.Box({1.8f, 0.2f, 4.4f}, kWood).Patterned(Pattern::Planks, 0.5f).At({0, 0.68f, 0});
    b.Cylinder(0.1f, 5.5f, kWood).At({0, 3.4f, 0.3f});
    // The outline is drawn across the boat, and the quarter turn swings it along the length. The
    // pennant below has its tip at a negative x, so it points the opposite way from the sail.
    b.Prism({{0, 0}, {0, 4.6f}, {2.6f, 0}}, 0.08f, kCream).Turned({0, 90, 0}).At({0, 1.2f, 0.4f});
    b.Prism({{0, 0}, {0, 1.2f}, {-0.8f, 0.6f}}, 0.05f, stripe).Turned({0, 90, 0}).At({0, 5.9f, 0.3f});
    return b.Build();
}

/// Islets, sailboats and buoys on the water round a course, clear of where anyone can fall.
void AddHarbour(Object& root, const Theme& theme, const Bounds& course) {
    using namespace scenery;
    Object& sea = root.AddChild("Harbour");
    const Vec3 level = Flat(course.Center()) + kUp * kSeaLevel;
    // The course's plan at sea level, grown by `by` on each side. Each kind of thing is scattered
    // in the ring between two of these: islets from 8 to 40 m out, boats from 7 to 30 and buoys
    // from 4 to 12.
    const auto around = [&](float by) { return Bounds::Around(level, Flat(course.Size()) + Vec3(by * 2, 0, by * 2)); };
    std::vector<MeshPtr> islets;
    for (int variant = 0; variant < 4; ++variant)
        islets.push_back(GardenIsland(theme, 3 + float(variant) * 1.5f, variant));
    Scatter(sea, islets, {.count = 10, .area = around(40), .keepClear = {around(8)}, .spacing = 14, .seed = 7});
    std::vector<MeshPtr> boats;
    for (int variant = 0; variant < 3; ++variant) boats.push_back(Sailboat(variant));
    Scatter(sea, boats, {.count = 7, .area = around(30), .keepClear = {around(7)}, .spacing = 12, .seed = 8});
    MeshBuilder buoy;
    buoy.Cone(0.7f, 1.6f, palette::kOrange).Sides(8).At({0, 0.3f, 0});
    buoy.Cylinder(0.72f, 0.3f, kWhite).At({0, 0.5f, 0});
    Scatter(sea, {buoy.Build()}, {.count = 16, .area = around(12), .keepClear = {around(4)}, .spacing = 6, .seed = 9});
    // Has to follow the last `Scatter`, since it reaches only the children that are already there.
    for (Object* child : sea.Children()) child->Get<MeshView>().m_castsShadow = false;
}

struct RaceMap {
    const char* name;
    const Theme& theme;
    void (*lay)(CourseKit&);
    bool overSea = false;
};

const RaceMap kMaps[] = {
    {.name = "Lagoon Dash", .theme = themes::kBeach, .lay = LayLagoonDash, .overSea = true},
    {.name = "Sugar Rush", .theme = themes::kCandy, .lay = LaySugarRush},
    {.name = "Frosty Peaks", .theme = themes::kWinter, .lay = LayFrostyPeaks},
};

CourseKit LayTrack(Object& root, const RaceMap& map) {
    // From z = -6, a deck 12 long ends at z = 6, so it is centred on the origin. It is laid ahead
    // of the map's own pieces, which makes its waypoint the first.
    CourseKit course(root, LookOf(map.theme), {.position = {0, 0, -kStartSize / 2}});
    course.Checkpoint({.size = kStartSize});
    AddMesh(root, scenery::Arch(map.theme, kStartSize - 1.5f, 6), {0, 0, kStartSize / 2 - 0.8f});
    map.lay(course);
    return course;
}

void BuildMap(Object& root, const RaceMap& map) {
    const CourseKit course = LayTrack(root, map);
    MarkStartWaypoint(root, *course.Waypoints().front());
    // Each lay function ends with `Finish`, so the last checkpoint is the finish.
    Object& finish = course.Checkpoints().back()->Self();
    finish.name = "CP_RaceFinish";
    finish.AddChild("ArrowParent").SetPosition(finish.Position() + kUp * 4.5f);

    // The intro's camera stands beyond the finish, and needs a clear view too.
    std::vector<Vec3> route = course.Route();
    route.push_back(finish.Position() + kForward * 20.0f);
    AddSkyBackdrop(root, map.theme, route);
    if (map.overSea) {
        AddSea(root, map.theme, Flat(course.Extent().Center()) + kUp * kSeaLevel);
        AddHarbour(root, map.theme, course.Extent());
    }
    // The lower corner is 6 m under the course's lowest point. If that point is at height 0, the
    // corner is at -6, a metre beneath the sea. The upper corner is 80 m out on all three axes.
    AddDeadZones(root, {course.Extent().min + Vec3{-80, kSeaLevel - 1, -80}, course.Extent().max + 80.0f});
}

}  // namespace

SO_RaceMap_Data RaceMaps() {
    SO_RaceMap_Data list;
    for (const RaceMap& map : kMaps) {
        // The focus takes in z from -4 to 44, so the picture shows the start and the stretch after
        // it, however long the track is.
        const IconFraming framing{.size = {384, 272},
                                  .yaw = 145,
                                  .pitch = 28,
                                  .zoom = 1.5f,
                                  .focus = Bounds{{-6, -2, -4}, {8, 7, 44}},
                                  .sky = map.theme.environment};
        // The captured `map` is a row of the static table, not a copy local to the loop, so the
        // stored function can run long after this one returns.
        list.m_mapData.push_back({.m_map = [&map](Object& root) { BuildMap(root, map); },
                                  .m_mapName = map.name,
                                  .m_mapIcon = RenderIcon([&map](Object& root) { LayTrack(root, map); }, framing)});
    }
    return list;
}

}  // namespace kv
