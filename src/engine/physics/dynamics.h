#pragma once

#include <memory>
#include <vector>

#include "engine/core/system.h"
#include "engine/physics/collider.h"

namespace kv {
class LimbJoint;
}

namespace kv::physics {

/// Moves the dynamic bodies. Bullet is shown only them and the colliders that they are near, so a large level costs
/// it nothing, and it does not run at all while none is awake. For the engine's own use.
class Dynamics : public System {
public:
    Dynamics();
    ~Dynamics() override;

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(LimbJoint& joint);
    void Remove(LimbJoint& joint);

private:
    struct Simulation;
    struct Body;
    struct Obstacle;
    struct Joint;

    void Step();
    void Rebuild(Body& body);
    void Dismantle(Body& body);
    void Prepare(Body& body);
    void ShowSurroundings(const Body& body);
    void UpdateObstacles();
    void Connect(Joint& joint);
    void Disconnect(Joint& joint);
    void Finish(Body& body);
    float FreeShareOf(const Body& body, Vec3 travel);
    void ReportTouches();
    Body* Find(const RigidBody* body) const;
    static void Coast(RigidBody& body);

    std::unique_ptr<Simulation> m_simulation;
    std::vector<std::unique_ptr<Body>> m_bodies;
    std::vector<std::unique_ptr<Obstacle>> m_obstacles;
    std::vector<std::unique_ptr<Joint>> m_joints;
    std::vector<uint64_t> m_touching, m_touchedBefore;  ///< pairs of collider ids
    std::vector<Collider*> m_near;
};

}  // namespace kv::physics
