#pragma once

namespace kv {

class Object;

/// The template of the hub: the home panel, the overlays, the shared popups and the notices. It outlives every scene.
void Hub(Object& root);

}  // namespace kv
