#pragma once

#include "content/prefabs/character.h"
#include "engine/camera/free_look_camera.h"
#include "engine/camera/orbit_camera.h"
#include "game/characters/camera_setters.h"

namespace kv {

/// The scene's real camera. It shows whichever virtual camera is due.
CameraBrain& AddMainCamera(Object& scene);

// These follow the player, are turned by its controls and keep to the sensitivity setting. Call `AddMainCamera` first.

/// The usual camera. Its object also carries a `FreeLookInputSetter`.
FreeLookCamera& AddFreeLookCamera(Object& scene, const Character& player);
/// For walls, the first person and aiming. It goes behind the player after every teleport.
OrbitCamera& AddOrbitCamera(Object& scene, const Character& player);

}  // namespace kv
