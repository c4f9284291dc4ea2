#include "pilots/pilot.h"

namespace kv {

std::unique_ptr<Pilot> MakePilot(std::string_view, Hands&) { return nullptr; }

}  // namespace kv
