#pragma once

#include "game/bots/follow_waypoints.h"

namespace kv {

class NavAgent;

/// Walks the waypoint graph along navigation-mesh paths, and every few metres stops to rest or to pick a fight.
class AINavmeshWaypointBehaviour : public AIFollowWaypointBehaviour {
public:
    float m_interval = 0.2f;           ///< seconds between paths
    float m_stopDis = 10;              ///< metres between stops
    Ref<AIBehaviour> m_slapBehaviour;  ///< takes the brain at some stops; without one the bot only rests

    void ResetAction() override;
    void EnterBehaviour(float dt) override;
    void UpdateBehaviour(float dt) override;

protected:
    /// Here it means the next stop, not the waypoint.
    void OnDestinationReached() override;
    void GetNextWaypoint() override;

private:
    void CalculatePath();
    void NextStep();
    void Steer(float dt);
    Routine PauseAtWaypoint();
    Routine Rest();

    std::vector<Vec3> navMeshPath;
    size_t m_currentCorner = 1;
    Vec3 m_nextPoint{0};
    Vec3 m_currentPos{0};  ///< of the last stop
    float m_currentTime = 0;
    float moveUpdateTimer = 0;
    bool m_queued = true;           ///< a new path is due
    bool m_selfWaitQueued = false;  ///< past a gate it heads straight on, where there may be no mesh
    Task m_w;
    Ref<WaypointScript> m_prevWp;
};

/// Keeps a navigation agent heading for a target.
class SimpleAgent : public Component {
public:
    Ref<NavAgent> m_agent;
    Ref<Object> m_target;

private:
    void OnFrame() override;
};

}  // namespace kv
