#pragma once

namespace kv {

class InitGame;

/// Builds the loading screen, the ad-break overlay and the resume overlay below the boot object, and wires them to it.
void AddBootScreens(InitGame& boot);

}  // namespace kv
