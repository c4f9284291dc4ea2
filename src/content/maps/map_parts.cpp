#include "content/maps/map_parts.h"

#include "game/courses/countdown_screen.h"

namespace kv {

CourseLook LookOf(const Theme& theme) {
    return {.colors = {theme.surfaces.begin(), theme.surfaces.end()}, .base = theme.rock, .pattern = theme.pattern};
}

void MarkStartWaypoint(Object& map, WaypointScript& start) {
    start.Self().name = "Waypoint_ST";
    start.Self().SetParent(&map.AddChild("Waypoints"));
}

MapIntro& AddMapIntro(Object& scene, CameraBrain& brain, CountdownUIManager& screen, Vec3 goalView) {
    Object& object = scene.AddChild("Intro");
    const auto addCamera = [&](const char* name, Vec3 position) -> VirtualCamera& {
        auto& camera = object.AddChild(name, position).Add<VirtualCamera>();
        camera.m_priority = -1;
        return camera;
    };
    auto& intro = object.Add<MapIntro>();
    intro.m_screen = screen;
    intro.m_vc = addCamera("Start View", {});
    intro.m_targetVc = addCamera("Goal View", goalView);
    intro.m_director = object.Add<Timeline>();
    intro.m_director->m_brain = brain;
    intro.m_director->m_shots = {{.camera = intro.m_vc, .hold = 0.5f},
                                 {.camera = intro.m_targetVc, .blend = 2.2f, .hold = 1.2f},
                                 {.blend = 1.6f}};
    return intro;
}

}  // namespace kv
