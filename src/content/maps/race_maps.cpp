#include "content/maps/race_maps.h"

#include "content/art/backdrops.h"
#include "content/art/scenery.h"
#include "content/courses/course_scene.h"
#include "content/maps/map_parts.h"
#include "engine/render/icon.h"
#include "engine/render/mesh_view.h"

namespace kv {
namespace {

constexpr float kStartSize = 12;
constexpr float kSeaLevel = -5;

void LayLagoonDash(CourseKit& course) {
    course.Hurdles({.count = 2, .width = 8, .deadly = false}).Checkpoint();
    course.SteppingStones({.count = 4, .gap = 1.6f, .size = 4.4f, .zigzag = 1.2f, .round = true})
        .Checkpoint({.gap = 1.6f});
    course.Walk({.length = 9, .width = 6, .climb = 2.5f}).Hurdles({.count = 3, .width = 6}).Checkpoint();
    course.Turntable({.radius = 5, .speed = 35})
        .Landing({.size = 5})
        .Turntable({.radius = 5, .speed = -35})
        .Checkpoint();
    course.Slalom(3).Walk({.length = 9, .width = 6, .climb = -2.5f}).Finish();
}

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
    course.Turn(-90).Walk({.length = 16, .width = 3, .climb = -5}).Finish({.gap = 2.5f, .size = 10});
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
    CourseKit course(root, LookOf(map.theme), {.position = {0, 0, -kStartSize / 2}});
    course.Checkpoint({.size = kStartSize});
    AddMesh(root, scenery::Arch(map.theme, kStartSize - 1.5f, 6), {0, 0, kStartSize / 2 - 0.8f});
    map.lay(course);
    return course;
}

void BuildMap(Object& root, const RaceMap& map) {
    const CourseKit course = LayTrack(root, map);
    MarkStartWaypoint(root, *course.Waypoints().front());
    Object& finish = course.Checkpoints().back()->Self();
    finish.name = "CP_RaceFinish";
    finish.AddChild("ArrowParent").SetPosition(finish.Position() + kUp * 4.5f);

    // The intro's camera stands beyond the finish, and needs a clear view too.
    std::vector<Vec3> route = course.Route();
    route.push_back(finish.Position() + kForward * 20.0f);
    AddSkyBackdrop(root, map.theme, route);
    if (map.overSea) AddSea(root, map.theme, Flat(course.Extent().Center()) + kUp * kSeaLevel);
    AddDeadZones(root, {course.Extent().min + Vec3{-80, kSeaLevel - 1, -80}, course.Extent().max + 80.0f});
}

}  // namespace

SO_RaceMap_Data RaceMaps() {
    SO_RaceMap_Data list;
    for (const RaceMap& map : kMaps) {
        const IconFraming framing{.size = {384, 272},
                                  .yaw = 145,
                                  .pitch = 28,
                                  .zoom = 1.5f,
                                  .focus = Bounds{{-6, -2, -4}, {8, 7, 44}},
                                  .sky = map.theme.environment};
        list.m_mapData.push_back({.m_map = [&map](Object& root) { BuildMap(root, map); },
                                  .m_mapName = map.name,
                                  .m_mapIcon = RenderIcon([&map](Object& root) { LayTrack(root, map); }, framing)});
    }
    return list;
}

}  // namespace kv
