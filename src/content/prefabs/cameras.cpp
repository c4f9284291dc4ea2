/*
 * Builds the scene's real camera and the virtual ones that follow the player. The virtual ones
 * look up the `CameraSensSetter` that `AddMainCamera` put in the scene and register with it. They
 * also take the input handler from the player's brain, so it must be set by then, as `BuildPlayer`
 * does.
 */
#include "content/prefabs/cameras.h"

#include "engine/render/camera.h"

namespace kv {

CameraBrain& AddMainCamera(Object& scene) {
    Object& camera = scene.AddChild("Main Camera");
    camera.Add<Camera>();
    camera.Add<CameraSensSetter>();
    return camera.Add<CameraBrain>();
}

FreeLookCamera& AddFreeLookCamera(Object& scene, const Character& player) {
    Object& rig = scene.AddChild("Free Look");
    auto& camera = rig.Add<FreeLookCamera>();
    camera.m_follow = player.object;
    // Starts the view along the way the player faces.
    camera.m_horizontal.value = Heading(player.object.Forward());
    rig.Add<CameraInputForFreeLook>().m_inputHandler = player.brain.m_inputHandler;
    rig.Add<FreeLookInputSetter>().m_cam = camera;
    scene.GetInChildren<CameraSensSetter>().m_freeLook = camera;
    return camera;
}

OrbitCamera& AddOrbitCamera(Object& scene, const Character& player) {
    auto& camera = scene.AddChild("Orbit").Add<OrbitCamera>();
    camera.m_target = player.object;
    camera.m_inputHandler = player.brain.m_inputHandler;
    player.actor.teleported.Listen(camera, &OrbitCamera::Recenter);
    scene.GetInChildren<CameraSensSetter>().m_cam3d = camera;
    return camera;
}

}  // namespace kv
