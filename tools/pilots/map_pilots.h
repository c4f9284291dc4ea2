#pragma once

#include "pilots/route_pilot.h"

namespace kv {

/// Picks the first race map not won yet, and runs it.
class RacePilot : public CoursePilot {
public:
    using CoursePilot::CoursePilot;
    Outcome Act() override;
};

/// Picks the first lava map not won yet, climbs it and holds the summit.
class LavaPilot : public RoutePilot {
public:
    using RoutePilot::RoutePilot;
    Outcome Act() override;
};

/// Runs to the nearest block of the target colour.
class ColourPilot : public Pilot {
public:
    using Pilot::Pilot;
    Outcome Act() override;
};

}  // namespace kv
