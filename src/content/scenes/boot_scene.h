#pragma once

namespace kv {

class Object;

inline constexpr const char* kBootSceneName = "Boot";

/// The first scene: the loading screen, and everything that serves the whole run. The home scene must be the second.
void BuildBootScene(Object& scene);

}  // namespace kv
