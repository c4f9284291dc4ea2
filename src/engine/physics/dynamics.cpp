/*
 * Runs Bullet for the bodies in motion and carries the results back to the game's objects. Step
 * rebuilds bodies whose colliders or scale changed, hands over poses and velocities, shows Bullet
 * the colliders close by as obstacles, and connects joints once both ends exist. After a single
 * Bullet step it writes poses and velocities back and queues new touches. While no body is awake
 * it stops short of the Bullet step. A body without a solid collider never enters Bullet and is
 * moved by Coast.
 */
#include "engine/physics/dynamics.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_bridge.h"
#include "engine/physics/joints.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/space.h"

namespace kv::physics {
namespace {

constexpr float kWorldReach = 8000;
constexpr unsigned kMostObjects = 8192;
constexpr int kObstacleSteps = 30;  // an obstacle is dropped when no body has been near for this long
// Obstacles have filter bits of their own, so that they never pair with each other.
constexpr int kObstacleShift = 8;

/// A collision shape with whatever it points into.
struct OwnedShape {
    // Declared before the shape so that it is destroyed after it: the Bullet mesh shape keeps a
    // bare pointer to these triangles.
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
};

// Bullet's triangle mesh shape is meant for things that do not move under forces, so a dynamic
// body takes the hull of its mesh.
enum class MeshAs { Shell, Hull };

OwnedShape MakeShape(const Solid& solid, MeshAs meshAs) {
    const Vec3 half = glm::max(solid.half, Vec3(0.005f));
    if (solid.kind == Solid::Kind::Box) return {.shape = std::make_unique<btBoxShape>(ToBullet(half))};
    if (solid.kind == Solid::Kind::Cylinder) return {.shape = std::make_unique<btCylinderShape>(ToBullet(half))};
    // The unclamped half.y decides here, as the clamped one is never 0 and a sphere would turn
    // into a short capsule. Bullet's height is the distance between the cap centres: half.y 0.5
    // gives 1.
    if (solid.kind == Solid::Kind::Capsule && solid.half.y > 0) {
        return {.shape = std::make_unique<btCapsuleShape>(half.x, 2 * half.y)};
    }
    // A mesh without triangles ends as a sphere as well, so that a shape is returned in each case.
    // The kind is tested first because a capsule collider does not fill in solid.mesh.
    if (solid.kind == Solid::Kind::Capsule || solid.mesh->All().empty()) {
        return {.shape = std::make_unique<btSphereShape>(half.x)};
    }
    if (meshAs == MeshAs::Hull) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Triangle& triangle : solid.mesh->All()) {
            for (const Vec3& corner : triangle) hull->addPoint(ToBullet(corner), false);
        }
        hull->recalcLocalAabb();
        return {.shape = std::move(hull)};
    }
    OwnedShape owned{.triangles = std::make_unique<btTriangleMesh>()};
    for (const Triangle& t : solid.mesh->All()) {
        owned.triangles->addTriangle(ToBullet(t[0]), ToBullet(t[1]), ToBullet(t[2]));
    }
    owned.shape = std::make_unique<btBvhTriangleMeshShape>(owned.triangles.get(), true);
    return owned;
}

btTransform PoseOf(const Object& object) {
    return btTransform(ToBullet(object.Rotation()), ToBullet(object.Position()));
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace

// The order of the members matters: the world holds pointers to those above it, so it is built
// last and destroyed first.
struct Dynamics::Simulation {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    // Unlike Bullet's tree, its sweep finds pairs in an order that does not hang on addresses.
    bt32BitAxisSweep3 broadphase{ToBullet(Vec3(-kWorldReach)), ToBullet(Vec3(kWorldReach)), kMostObjects, nullptr,
                                 true};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

struct Dynamics::Body {
    RigidBody& owner;
    std::vector<OwnedShape> parts;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;  ///< null while it has no solid collider
    Ref<Collider> main;                  ///< its first solid collider, whose frame is the body's
    // The object's pose times toMain is the pose in Bullet; Finish goes back with the inverse.
    btTransform toMain;                  ///< from the object's frame
    Vec3 scale{0};
    Extent extent;
    uint32_t poseVersion = 0;
};

struct Dynamics::Obstacle {
    Ref<Collider> collider;
    Solid shown;
    PhysicsLayer layer;
    OwnedShape shape;
    std::unique_ptr<btRigidBody> rigid;
    int64_t lastNeeded = 0;
};

struct Dynamics::Joint {
    LimbJoint& owner;
    std::unique_ptr<btConeTwistConstraint> constraint;
};

Dynamics::Dynamics() : m_simulation(std::make_unique<Simulation>()) {
    // Bullet then refreshes the bounds of active objects only, which is why UpdateObstacles forces
    // a moved obstacle active.
    m_simulation->world.setForceUpdateAllAabbs(false);
    m_simulation->world.getSolverInfo().m_numIterations = 6;
    RunIn(Phase::Bodies, [this] { Step(); });
}

Dynamics::~Dynamics() {
    // m_simulation is the first member and so destroyed last; without this the world would be left
    // with pointers to freed obstacles.
    for (const auto& obstacle : m_obstacles) m_simulation->world.removeRigidBody(obstacle->rigid.get());
}

void Dynamics::Add(RigidBody& body) { m_bodies.push_back(std::make_unique<Body>(body)); }

void Dynamics::Remove(RigidBody& body) {
    if (Body* known = Find(&body)) Dismantle(*known);
    std::erase_if(m_bodies, [&](const auto& known) { return &known->owner == &body; });
}

void Dynamics::Add(LimbJoint& joint) { m_joints.push_back(std::make_unique<Joint>(joint)); }

void Dynamics::Remove(LimbJoint& joint) {
    const auto known = std::ranges::find(m_joints, &joint, [](const auto& each) { return &each->owner; });
    Disconnect(**known);
    m_joints.erase(known);
}

Dynamics::Body* Dynamics::Find(const RigidBody* body) const {
    const auto known = std::ranges::find(m_bodies, body, [](const auto& each) { return &each->owner; });
    return known == m_bodies.end() ? nullptr : known->get();
}

void Dynamics::Step() {
    // Obstacles outlast the bodies that needed them, so steps go on until the last is dropped.
    if (m_bodies.empty() && m_obstacles.empty()) return;
    for (const auto& body : m_bodies) {
        if (body->owner.m_reshaped || body->scale != body->owner.Self().WorldScale()) Rebuild(*body);
        if (body->rigid)
            Prepare(*body);
        else
            Coast(body->owner);
    }
    for (const auto& body : m_bodies) {
        if (body->rigid) ShowSurroundings(*body);
    }
    UpdateObstacles();
    for (const auto& joint : m_joints) {
        if (!joint->constraint) Connect(*joint);
    }

    const auto awake = [](const auto& body) { return body->rigid && body->rigid->isActive(); };
    // Returning here also leaves m_touching as it is, so bodies that wake in the same contact do
    // not report it again.
    if (std::ranges::none_of(m_bodies, awake)) return;
    // With 0 substeps Bullet advances by exactly the time given, with no clock or interpolation of
    // its own.
    m_simulation->world.stepSimulation(Time::kStep, 0);
    for (const auto& body : m_bodies) {
        if (body->rigid) Finish(*body);
    }
    ReportTouches();
}

/// Moves a body that nothing can stop.
void Dynamics::Coast(RigidBody& body) {
    if (body.m_useGravity) body.m_velocity += kGravity * Time::kStep;
    body.m_velocity *= std::max(0.0f, 1 - body.m_drag * Time::kStep);
    if (body.m_velocity != Vec3(0)) body.MovePosition(body.Position() + body.m_velocity * Time::kStep);
    if (const float speed = Length(body.m_spin); speed > 0 && !body.m_freezeRotation) {
        body.MoveRotation(glm::angleAxis(speed * Time::kStep, body.m_spin / speed) * body.Self().Rotation());
    }
}

void Dynamics::Dismantle(Body& body) {
    if (!body.rigid) return;
    for (const auto& joint : m_joints) {
        const btTypedConstraint* held = joint->constraint.get();
        if (held && (&held->getRigidBodyA() == body.rigid.get() || &held->getRigidBodyB() == body.rigid.get())) {
            // The constraint refers to the rigid body about to go. Step connects the joint again
            // once the body is rebuilt.
            Disconnect(*joint);
        }
    }
    if (body.main) {
        const uint32_t id = body.main->Id();
        // Forgetting the pairs makes a contact that outlasts a rebuild count as a new touch.
        std::erase_if(m_touching, [id](uint64_t pair) { return pair >> 32 == id || uint32_t(pair) == id; });
    }
    m_simulation->world.removeRigidBody(body.rigid.get());
    // The rigid body points at the compound and the compound at the parts, so they go in that
    // order.
    body.rigid.reset();
    body.compound.reset();
    body.parts.clear();
}

void Dynamics::Rebuild(Body& body) {
    Dismantle(body);
    RigidBody& owner = body.owner;
    owner.m_reshaped = false;
    // A new rigid body starts at rest; this makes Prepare give it the owner's velocity and spin.
    owner.m_disturbed = true;
    body.scale = owner.Self().WorldScale();
    std::vector<Ref<Collider>> solids = owner.m_colliders;
    std::erase_if(solids, [](const Ref<Collider>& collider) { return collider->IsTrigger(); });
    // With triggers alone rigid stays null and Step lets the body coast.
    if (solids.empty()) return;

    body.main = solids.front();
    const btTransform frame = PoseOf(body.main->WorldSolid());
    body.toMain = PoseOf(owner.Self()).inverseTimes(frame);
    body.poseVersion = owner.Self().PoseVersion();
    if (solids.size() > 1) body.compound = std::make_unique<btCompoundShape>(false);
    for (const Ref<Collider>& collider : solids) {
        body.parts.push_back(MakeShape(collider->WorldSolid(), MeshAs::Hull));
        if (!body.compound) continue;
        body.compound->addChildShape(frame.inverseTimes(PoseOf(collider->WorldSolid())), body.parts.back().shape.get());
    }

    btCollisionShape* shape = body.compound ? body.compound.get() : body.parts.front().shape.get();
    btRigidBody::btRigidBodyConstructionInfo info(owner.m_mass, nullptr, shape);
    shape->calculateLocalInertia(owner.m_mass, info.m_localInertia);
    info.m_startWorldTransform = frame;
    info.m_friction = body.main->m_friction;
    info.m_restitution = owner.m_bounciness;
    info.m_linearSleepingThreshold = 0.15f;
    info.m_angularSleepingThreshold = 0.4f;
    body.rigid = std::make_unique<btRigidBody>(info);
    body.rigid->setFlags(BT_DISABLE_WORLD_GRAVITY);
    body.rigid->setUserPointer(body.main.Get());
    // The low 8 bits stand for bodies, the next 8 for obstacles. Debris meets World only, bit 0,
    // so its mask is 0x101: world bodies and world obstacles.
    const int meets = int(LayersMetBy(body.main->Layer()).Bits());
    m_simulation->world.addRigidBody(body.rigid.get(), int(LayerSet(body.main->Layer()).Bits()),
                                     meets | meets << kObstacleShift);
}

/// Tells Bullet what the game has done to the body since the last step.
void Dynamics::Prepare(Body& body) {
    RigidBody& owner = body.owner;
    btRigidBody& rigid = *body.rigid;
    // Finish stores the version after its own SetPose, so a difference here comes from elsewhere
    // and Bullet must take the object's pose.
    if (std::exchange(body.poseVersion, owner.Self().PoseVersion()) != owner.Self().PoseVersion()) {
        rigid.setCenterOfMassTransform(PoseOf(owner.Self()) * body.toMain);
        rigid.activate();
    }
    // Velocities go in only after a change, since handing them over wakes the body and would keep
    // it from ever falling asleep.
    if (std::exchange(owner.m_disturbed, false)) {
        rigid.setLinearVelocity(ToBullet(owner.m_velocity));
        rigid.setAngularVelocity(ToBullet(owner.m_freezeRotation ? Vec3(0) : owner.m_spin));
        rigid.activate();
    }
    const btVector3 gravity = ToBullet(owner.m_useGravity ? kGravity : Vec3(0));
    if (rigid.getGravity() != gravity) rigid.activate();
    rigid.setGravity(gravity);
    rigid.setDamping(owner.m_drag, owner.m_angularDrag);
    rigid.setAngularFactor(owner.m_freezeRotation ? 0.0f : 1.0f);

    btVector3 low, high;
    rigid.getAabb(low, high);
    // The room the body may reach in this step, with a margin; it selects obstacles and tells
    // which bodies to wake.
    body.extent = Extent{FromBullet(low), FromBullet(high)}.Swept(owner.m_velocity * Time::kStep).Grown(0.1f);
}

void Dynamics::ShowSurroundings(const Body& body) {
    TheSystem<Space>().Gather(body.extent, LayersMetBy(body.main->Layer()), false, m_near);
    for (Collider* collider : m_near) {
        if (collider->Body() && collider->Body()->IsDynamic() && collider->Body()->IsRunning()) continue;
        auto known = std::ranges::find_if(m_obstacles, [&](const auto& each) { return each->collider == collider; });
        if (known == m_obstacles.end()) {
            const Solid& solid = collider->WorldSolid();
            auto obstacle =
                std::make_unique<Obstacle>(collider, solid, collider->Layer(), MakeShape(solid, MeshAs::Shell));
            btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, obstacle->shape.shape.get());
            info.m_startWorldTransform = PoseOf(solid);
            info.m_friction = collider->m_friction;
            info.m_restitution = 1;  // the two are multiplied: the body's own decides
            obstacle->rigid = std::make_unique<btRigidBody>(info);
            // As a kinematic object it gets a velocity from its moves, so a moving platform drags
            // what rests on it.
            obstacle->rigid->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                               btCollisionObject::CF_KINEMATIC_OBJECT);
            obstacle->rigid->setUserPointer(collider);
            m_simulation->world.addRigidBody(obstacle->rigid.get(),
                                             int(LayerSet(collider->Layer()).Bits()) << kObstacleShift,
                                             int(LayersMetBy(collider->Layer()).Bits()));
            known = m_obstacles.insert(m_obstacles.end(), std::move(obstacle));
            body.rigid->activate();
        }
        (*known)->lastNeeded = Time::Step();
    }
}

void Dynamics::UpdateObstacles() {
    const auto wakeBodiesNear = [&](const Solid& solid) {
        const Extent extent = solid.WorldExtent();
        for (const auto& body : m_bodies) {
            if (body->rigid && body->extent.Touches(extent)) body->rigid->activate();
        }
    };
    // Shape and filter bits are fixed when an obstacle is made, so a change of either means
    // dropping it; a change of pose does not.
    const auto isOutdated = [](const Obstacle& obstacle) {
        const Collider* collider = obstacle.collider.Get();
        return !collider || !collider->IsRunning() || collider->IsTrigger() || collider->Layer() != obstacle.layer ||
               (collider->Body() && collider->Body()->IsDynamic() && collider->Body()->IsRunning()) ||
               collider->WorldSolid().half != obstacle.shown.half ||
               collider->WorldSolid().mesh != obstacle.shown.mesh ||
               Time::Step() - obstacle.lastNeeded > kObstacleSteps;
    };
    const size_t dropped = std::erase_if(m_obstacles, [&](const auto& obstacle) {
        if (!isOutdated(*obstacle)) return false;
        // A body asleep on something that vanishes must wake to fall. The old solid is used
        // because the collider may be gone.
        wakeBodiesNear(obstacle->shown);
        m_simulation->world.removeRigidBody(obstacle->rigid.get());
        return true;
    });
    // One that only changed its size must be back before this step.
    for (size_t i = 0; dropped > 0 && i < m_bodies.size(); ++i) {
        if (m_bodies[i]->rigid) ShowSurroundings(*m_bodies[i]);
    }

    for (const auto& obstacle : m_obstacles) {
        const Solid& solid = obstacle->collider->WorldSolid();
        btRigidBody& rigid = *obstacle->rigid;
        const bool moved = solid.centre != obstacle->shown.centre || solid.axes != obstacle->shown.axes;
        // A still obstacle sleeps and costs little; a moved one must be active for Bullet to
        // update its bounds and derive its velocity.
        rigid.forceActivationState(moved ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        if (moved) {
            obstacle->shown = solid;
            rigid.setWorldTransform(PoseOf(solid));
            wakeBodiesNear(solid);
        } else {
            // Bullet no longer updates a sleeping obstacle, so the speed of its last move would
            // stay and go on pushing bodies. Resetting the interpolation pose keeps older moves
            // out of the next velocity.
            rigid.setLinearVelocity({0, 0, 0});
            rigid.setAngularVelocity({0, 0, 0});
            rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
        }
    }
}

void Dynamics::Connect(Joint& joint) {
    const LimbJoint& owner = joint.owner;
    const Body* own = Find(owner.Find<RigidBody>());
    const Body* other = Find(owner.m_connectedBody.Get());
    if (!own || !other || !own->rigid || !other->rigid) return;

    // Bullet twists about a frame's x axis.
    const btQuaternion turn = ToBullet(FromToRotation(kRight, owner.m_axis));
    const auto frame = [&](const Body& body, Vec3 anchor) {
        // Anchors are in the object's space, while Bullet wants frames relative to the rigid body,
        // which sits at the main collider. An anchor of (0, 1, 0) at scale 2 lies 2 units from the
        // object's origin before that change.
        return body.toMain.inverseTimes(btTransform(turn, ToBullet(anchor * body.scale)));
    };
    joint.constraint = std::make_unique<btConeTwistConstraint>(
        *other->rigid, *own->rigid, frame(*other, owner.m_connectedAnchor), frame(*own, owner.m_anchor));
    joint.constraint->setLimit(Radians(owner.m_swingLimit), Radians(owner.m_swingLimit), Radians(owner.m_twistLimit));
    m_simulation->world.addConstraint(joint.constraint.get(), true);
}

void Dynamics::Disconnect(Joint& joint) {
    if (!joint.constraint) return;
    // A sleeping limb would otherwise stay hanging when its joint goes.
    joint.constraint->getRigidBodyA().activate();
    joint.constraint->getRigidBodyB().activate();
    m_simulation->world.removeConstraint(joint.constraint.get());
    joint.constraint.reset();
}

/// Bullet only sees where a step ends. A fast body is stopped a little way into the first thing in its path, where
/// the next step finds the contact.
float Dynamics::FreeShareOf(const Body& body, Vec3 travel) {
    Capsule core = body.main->WorldSolid().Core();
    // The thinner core lets a body sink in by 30% of its radius, so the next step has a contact.
    // Radius 0.5 gives 0.35: travel up to that length is taken as too short to skip past a surface
    // and is not swept.
    core.radius *= 0.7f;
    if (LengthSquared(travel) <= core.radius * core.radius) return 1;
    float share = 1;
    TheSystem<Space>().Gather(Extent::Of(core).Swept(travel), LayersMetBy(body.main->Layer()), false, m_near);
    for (const Collider* other : m_near) {
        if (other->Body() == &body.owner) continue;
        const auto impact = other->WorldSolid().Sweep(core, travel);
        // A fraction of 0 is a core already touching at the start; counting it would pin the body
        // in place.
        if (impact && impact->fraction > 0) share = std::min(share, impact->fraction);
    }
    return share;
}

void Dynamics::Finish(Body& body) {
    RigidBody& owner = body.owner;
    btRigidBody& rigid = *body.rigid;
    owner.m_velocity = FromBullet(rigid.getLinearVelocity());
    owner.m_spin = FromBullet(rigid.getAngularVelocity());
    if (!rigid.isActive()) return;

    // The object still has its pose from before the step, so the difference is what Bullet moved.
    // This must precede SetPose.
    const Vec3 travel = FromBullet(rigid.getWorldTransform().getOrigin()) - body.main->WorldSolid().centre;
    const float share = FreeShareOf(body, travel);
    // Takes back the blocked part: travel 4 with share 0.25 moves by 4 * (0.25 - 1) = -3 and
    // leaves 1.
    if (share < 1) rigid.translate(ToBullet(travel * (share - 1)));
    const btTransform pose = rigid.getWorldTransform() * body.toMain.inverse();
    owner.NoteTravel(travel * share);
    owner.Self().SetPose(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    body.poseVersion = owner.Self().PoseVersion();
}

void Dynamics::ReportTouches() {
    std::swap(m_touching, m_touchedBefore);
    m_touching.clear();
    btCollisionDispatcher& dispatcher = m_simulation->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        Collider& a = *static_cast<Collider*>(manifold.getBody0()->getUserPointer());
        Collider& b = *static_cast<Collider*>(manifold.getBody1()->getUserPointer());
        if (a.Layer() == PhysicsLayer::Debris || b.Layer() == PhysicsLayer::Debris) continue;
        // The smaller id goes on top, so both orders give one key: ids 7 and 3 become 3 << 32 | 7.
        const uint64_t pair = uint64_t(std::min(a.Id(), b.Id())) << 32 | std::max(a.Id(), b.Id());
        if (std::ranges::count(m_touching, pair) > 0) continue;
        m_touching.push_back(pair);
        if (std::ranges::count(m_touchedBefore, pair) > 0) continue;
        const btManifoldPoint& point = manifold.getContactPoint(0);
        TheSystem<Space>().QueueHit(a, b, FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB));
    }
}

}  // namespace kv::physics
