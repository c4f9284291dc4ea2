#pragma once

#include "pilots/route_pilot.h"

namespace kv {

class BossHealth;

/// Runs the Shooter Course, and in the arena keeps moving and shooting until the boss is gone.
class ShooterPilot : public CoursePilot {
public:
    explicit ShooterPilot(Hands& hands);

    Outcome Act() override;

private:
    bool MayGo(WaypointScript& from, WaypointScript& to) override;

    Ref<BossHealth> m_boss;
    float m_side = 1;  ///< the way it is strafing
};

}  // namespace kv
