#pragma once

#include <vector>

#include "engine/core/component.h"

namespace kv {

class WaypointScript;

enum class WaypointType {
    MOVE,
    SPAWN,
    WAIT,       ///< a bot that is to come here next stays where it is until this gate opens
    SELF_WAIT,  ///< a bot that has arrived here stays until this gate opens
};

/// A gate, on the object of the waypoint that it holds bots at.
class WaypointCanMove_Addon : public Component {
public:
    virtual bool CanMove(const std::vector<Ref<WaypointScript>>& nextWaypoints) = 0;
};

/// A node of the graph that bots walk. Its object's up is that of the surface it lies on.
class WaypointScript : public Component {
public:
    static constexpr float kUnset = -1;

    std::vector<Ref<WaypointScript>> m_nextWaypoints;
    WaypointType m_waypointType = WaypointType::MOVE;
    float m_overrideRandomOffset = kUnset;  ///< metres around it that bots aim at
    float m_overrideWait = kUnset;          ///< seconds of pause, on top of the bot's own
    float m_overrideMargins = kUnset;       ///< metres within which a bot has arrived

    /// Whether its gate is open; one without a gate always is.
    virtual bool CanMove();
    float GetRandomRadius() const;
    void AddNextWaypoint(WaypointScript& next);
    void DeleteWaypoint() { Self().Destroy(); }

    void OnStart() override { m_addOn = Find<WaypointCanMove_Addon>(); }

private:
    Ref<WaypointCanMove_Addon> m_addOn;
};

/// A trigger volume that puts a bot who strays into it back on the route, at its first successor.
class WaypointReseter : public WaypointScript {
    void OnStart() override {}
    void OnZoneEnter(Collider& other) override;
};

/// Open while the first successor, which rides something, is near.
class DistanceWPCM_Addon : public WaypointCanMove_Addon {
public:
    float m_maxDis = 3;  ///< metres

    bool CanMove(const std::vector<Ref<WaypointScript>>& nextWaypoints) override;
};

/// Holds a scene's waypoints, and starts the music of the courses.
class WaypointManager : public Component {
public:
    static inline Ref<WaypointManager> m_instance;

    std::vector<Ref<WaypointScript>> m_waypointScripts;

    void GetAllWaypoints();

private:
    void OnCreate() override;
};

class WaypointUtils {
public:
    static constexpr float m_randomOffset = 1;  ///< metres

    /// A random horizontal unit vector.
    static Vec3 CenterToTargetDir();
    static float XZDistance(Vec3 a, Vec3 b) { return Length(Flat(b - a)); }
    /// `k` different numbers from [0, n), in random order.
    static std::vector<int> RandomKfromN(int k, int n);
    /// Where the ray meets the level plane at height `y`; zero when it never does.
    static Vec3 RayPlaneIntersect(const Ray& ray, float y);
};

}  // namespace kv
