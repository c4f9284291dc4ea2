#pragma once

#include "pilots/route_pilot.h"

namespace kv {

class G5_AIManager;
class TutorialManager;

/// Does what the arena's tutorial asks, and from then on goes in, slaps whoever is nearest, and goes in again.
class ArenaPilot : public Pilot {
public:
    explicit ArenaPilot(Hands& hands);
    Outcome Act() override;

private:
    void Fight();
    void RunTo(Vec3 target);

    Ref<G5_AIManager> m_arena;
    Ref<TutorialManager> m_tutorial;
};

/// Runs the course, and slaps whoever gets in the way.
class SlapCoursePilot : public CoursePilot {
public:
    using CoursePilot::CoursePilot;
    Outcome Act() override;
};

}  // namespace kv
