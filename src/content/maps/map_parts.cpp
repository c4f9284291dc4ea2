/*
 * Puts together what maps share: a course's look, the bots' first waypoint, fenced ground with its
 * surroundings, and the camera flight that opens a map. The helpers add to the object they are
 * given and keep no state of their own. Those that take a waypoint need the course to be laid
 * first, since the waypoint comes from it.
 */
#include "content/maps/map_parts.h"

#include "content/art/backdrops.h"
#include "content/art/scenery.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_view.h"
#include "game/courses/countdown_screen.h"

namespace kv {

CourseLook LookOf(const Theme& theme) {
    return {.colors = {theme.surfaces.begin(), theme.surfaces.end()}, .base = theme.rock, .pattern = theme.pattern};
}

void MarkStartWaypoint(Object& map, WaypointScript& start) {
    start.Self().name = "Waypoint_ST";
    start.Self().SetParent(&map.AddChild("Waypoints"));
}

std::vector<Ref<MeshView>> AddYard(Object& root, const Theme& theme, const Bounds& yard, WaypointScript& start) {
    const Vec3 size = Flat(yard.Size()), middle = Flat(yard.Center());
    Object& ground =
        AddMesh(root, BoxMesh(size + kUp, theme.ground.Lighter(0.1f), Pattern::Checker, 4), middle - kUp * 0.5f).Self();
    // Both colliders are placed from the ground's middle at y = -0.5. The solid one tops out at 0,
    // and the trigger spans -0.05 to 0.05, so it straddles the surface.
    ground.Add<BoxCollider>(size + kUp);
    // A bot that falls down here starts the climb again.
    ground.Add<BoxCollider>(size + kUp * 0.1f, kUp * 0.5f).SetTrigger();
    ground.Add<WaypointReseter>().AddNextWaypoint(start);

    for (float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // Rounding makes the turned corner's signs exact, so each wall runs along one axis and `to
        // - from` is 0 on the other. In a yard of 40 by 60 the first wall is 41 long and 1 thick.
        const Vec3 from = middle + glm::round(Yaw(turn) * Vec3{-1, 0, 1}) * size / 2.0f;
        const Vec3 to = middle + glm::round(Yaw(turn) * Vec3{1, 0, 1}) * size / 2.0f;
        AddMesh(root, scenery::Fence(theme.trim, from, to));
        root.AddChild("Bounds", (from + to) / 2.0f)
            .Add<BoxCollider>(glm::abs(to - from) + Vec3{1, 600, 1})
            .SetLayer(PhysicsLayer::Barrier);
    }
    return {ground.Get<MeshView>(), AddLandBackdrop(root, theme, yard, yard)};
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
    // The shots read both cameras, so those are made first. The last shot names no camera, which
    // gives the view back.
    intro.m_director->m_shots = {{.camera = intro.m_vc, .hold = 0.5f},
                                 {.camera = intro.m_targetVc, .blend = 2.2f, .hold = 1.2f},
                                 {.blend = 1.6f}};
    return intro;
}

}  // namespace kv
