#pragma once

#include <vector>

#include "pilots/pilot.h"

namespace kv {

class BaseBrainrot;
class Object;

/// Plays the base mode without a rewarded ad: follows the tutorial, keeps its door locked, trades up at the belt and
/// collects only from its own slots. It has won once it is reborn.
class BasePilot : public Pilot {
public:
    explicit BasePilot(Hands& hands);
    Outcome Act() override;

private:
    /// Somewhere to go, and the brainrot to use on getting there, if any.
    struct Errand {
        Ref<Object> place;
        Ref<BaseBrainrot> brainrot;
    };

    /// True while a popup or a hint has its attention.
    bool WorkTheScreen();
    Errand ChooseErrand() const;
    BaseBrainrot* ChooseLoot() const;
    void WalkTo(Vec3 goal);

    int m_rebirthsAtStart;
    Errand m_errand;
    std::vector<Vec3> m_path;
    int m_framesToThink = 0;
    Vec3 m_lastPlace{0};  ///< and when it was last left
    double m_lastMoved = 0, m_lastWalk = 0;
    Vec3 m_detour{0};
    double m_detourUntil = 0;
    bool m_detourLeft = false;
    bool m_named = false;
};

}  // namespace kv
