#pragma once

#include "pilots/route_pilot.h"

namespace kv {

class SwitchTrigger;

/// Climbs either tower: turns the fall popup down and climbs again, times the ropes and switches, and stands still
/// under the watching head.
class TowerPilot : public CoursePilot {
public:
    explicit TowerPilot(Hands& hands);

    Outcome Act() override;

private:
    bool MustFreeze() override;
    bool MayGo(WaypointScript& from, WaypointScript& to) override;

    std::vector<Ref<SwitchTrigger>> m_switches;
    Ref<Object> m_ropeAxle;
};

}  // namespace kv
