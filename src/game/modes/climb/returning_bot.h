#pragma once

#include "game/bots/follow_waypoints.h"

namespace kv {

/// A waypoint bot that notices when it has slipped, and goes back to a waypoint it has been at.
class AIReturnAutoFindWaypointBehaviour : public AIFollowWaypointBehaviour {
public:
    float m_interval = 5;             ///< seconds between checks
    float m_disconnectDistanceY = 3;  ///< metres below its waypoint at which it has lost the way
    float m_jumpableY = 2;            ///< metres of height within which an earlier waypoint can be reached

    void UpdateBehaviour(float dt) override;

private:
    void OnDestinationReached() override;
    void GoBackIfLost();

    float m_currentTime = 0;
    std::vector<Ref<WaypointScript>> m_prevWaypoints;  ///< oldest first
};

}  // namespace kv
