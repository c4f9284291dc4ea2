#pragma once

#include "game/bots/waypoint.h"
#include "pilots/pilot.h"

namespace kv {

class Generic_AIManager;

/// Runs along waypoints as a careful player would: waits at gates and for floors that have gone, jumps at brinks,
/// walls and whatever kills, and steers its landings.
class RoutePilot : public Pilot {
public:
    using Pilot::Pilot;

protected:
    /// Takes up the route there.
    void StartFrom(WaypointScript* waypoint);
    /// When it has lost the route, takes it up at the nearest waypoint on its own level, or else at `first`.
    void RejoinAfterFall(WaypointScript& first);
    /// One frame along the route.
    void FollowRoute();
    /// One frame towards a point, coming to rest on it or running on through.
    void RunTo(Vec3 target, bool stopThere);
    void StandStill();
    WaypointScript* Target() const { return m_target.Get(); }
    /// Which way to go at a fork; the first by default.
    virtual WaypointScript* Successor(const WaypointScript& waypoint) const;
    /// Whether to set off from one waypoint to the next now.
    virtual bool MayGo(WaypointScript& from, WaypointScript& to);

private:
    bool HasReached(const WaypointScript& waypoint, float within);
    bool ShouldJump(Vec3 target);
    bool IsThreatened();
    /// The way to go, or for a moment a step aside when something has been in the way too long.
    Vec3 RoundObstacles(Vec3 way);
    /// Whether the gate has only just opened, which leaves the most time.
    bool SawGateOpen(WaypointScript& gate);

    Ref<WaypointScript> m_target;
    float m_lastFloor = 0;  ///< the height at which it last stood
    Ref<WaypointScript> m_shutGate;
    Ref<Collider> m_threat;
    float m_threatDistance = 0;
    Vec3 m_lastSpot{0};
    double m_lastProgress = 0;
    double m_detourUntil = 0;
    bool m_jumpDown = false;
};

/// Plays any course under a `Generic_AIManager` from its current checkpoint to the win.
class CoursePilot : public RoutePilot {
public:
    explicit CoursePilot(Hands& hands);

    Outcome Act() override;

protected:
    virtual bool MustFreeze() { return false; }

    Ref<Generic_AIManager> m_course;

private:
    int m_checkpoint = -1;
};

}  // namespace kv
