#pragma once

#include "game/bots/waypoint.h"
#include "game/characters/moving_platform.h"
#include "game/courses/obstacles.h"

namespace kv {

/// A waypoint whose gate is open while a moving platform is at one end of its way.
class SpecialWaypointScript : public WaypointScript {
public:
    Ref<CustomDoMove> m_parentPlatform;  ///< the one it hangs under when unset
    MoveProgress m_targetMoveProgress = MoveProgress::AT_START;

    bool CanMove() override { return m_parentPlatform->m_moveProgress == m_targetMoveProgress; }

private:
    void OnCreate() override {
        if (!m_parentPlatform) m_parentPlatform = Self().FindInParents<CustomDoMove>();
    }
};

/// Open while a turning piece is between two angles.
class RotateWPCM_Addon : public WaypointCanMove_Addon {
public:
    Ref<CustomDoRotate> m_customRotate;
    float m_minRot = 0;  ///< degrees
    float m_maxRot = 360;

    bool CanMove(const std::vector<Ref<WaypointScript>>&) override {
        return m_customRotate->m_currentRotation >= m_minRot && m_customRotate->m_currentRotation <= m_maxRot;
    }
};

}  // namespace kv
