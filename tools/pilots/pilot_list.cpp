#include "pilots/route_pilot.h"

namespace kv {

std::unique_ptr<Pilot> MakePilot(std::string_view sceneName, Hands& hands) {
    if (sceneName == "SkyCourse" || sceneName == "WallWalk") return std::make_unique<CoursePilot>(hands);
    return nullptr;
}

}  // namespace kv
