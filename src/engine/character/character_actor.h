#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace kv {

class Animator;
class CharacterBrain;
class StateController;

enum class Footing { Airborne, Stable, Unstable };

/// Which part of the body stays put when its height changes.
enum class SizeAnchor { Top, Center, Bottom };

/// A place where a character touches something.
struct Contact {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};  ///< towards the character
};

/// A character's body: an upright capsule with its feet at the object's position. Movement states set its velocity;
/// each physics step it moves by that, sliding along walls, climbing steps, clinging to the ground and riding it.
/// Disabled, it stands still wherever it is and its states rest, but it still touches zones.
class CharacterActor : public Component {
public:
    /// Adds an actor with its capsule and rigid body.
    static CharacterActor& AddTo(Object& object, float width = 0.8f, float height = 1.8f);

    float m_slopeLimit = 60;           ///< degrees; steeper ground is unstable
    float m_stepUp = 0.45f;            ///< the highest step that it walks up
    float m_stepDown = 0.5f;           ///< the deepest drop that it follows without falling
    bool m_alwaysNotGrounded = false;  ///< for flying states
    bool m_constrainRotation = true;   ///< keeps the body's up on `ConstrainedUp()`
    Ref<Animator> m_animator;          ///< may be absent

    Event<Vec3> landed;  ///< with the velocity of the landing
    Event<> leftGround;
    Event<> teleported;

    // Shape

    RigidBody& Body() const { return *m_body; }
    CapsuleCollider& BodyCollider() const { return *m_capsule; }
    float Width() const { return m_radius * 2; }
    float Height() const { return m_height; }
    float DefaultHeight() const { return m_defaultHeight; }
    Vec3 Center() const { return Position() + Up() * (m_height / 2); }
    Vec3 Top() const { return Position() + Up() * m_height; }
    /// The centres of the capsule's round ends.
    Vec3 TopCenter() const { return Position() + Up() * (m_height - m_radius); }
    Vec3 BottomCenter() const { return Position() + Up() * m_radius; }
    /// Moves the height that share of the way to `height`. False, and no change, when that height has no room.
    bool ApproachHeight(float height, float share, SizeAnchor anchor);

    // Pose

    Vec3 Up() const { return Self().Up(); }
    Vec3 Forward() const { return Self().Forward(); }
    /// Turns about its up to look that way; nothing for a direction along the up.
    void Face(Vec3 direction);
    /// Where up is for standing, jumping and falling. A grounded body's velocity turns with it.
    Vec3 ConstrainedUp() const { return m_up; }
    void SetConstrainedUp(Vec3 up);
    /// A small correction of the position, which is drawn smoothly and keeps the ground.
    void Nudge(Vec3 position);
    /// Jumps there, touching nothing on the way, and leaves the ground. The velocity stays.
    void Teleport(Vec3 position);
    /// The rotation's up becomes the constrained up.
    void Teleport(Vec3 position, Quat rotation);

    // Velocity, not counting that of the ground it rides

    Vec3 Velocity() const { return m_body->Velocity(); }
    void SetVelocity(Vec3 velocity) { m_body->SetVelocity(velocity); }
    float VerticalSpeed() const { return Dot(Velocity(), m_up); }
    Vec3 VerticalVelocity() const { return Project(Velocity(), m_up); }
    Vec3 PlanarVelocity() const { return ProjectOnPlane(Velocity(), m_up); }
    void SetVerticalVelocity(Vec3 velocity) { SetVelocity(PlanarVelocity() + velocity); }
    void SetPlanarVelocity(Vec3 velocity) { SetVelocity(VerticalVelocity() + velocity); }
    bool IsFalling() const { return VerticalSpeed() < 0; }

    // Ground

    bool IsGrounded() const { return m_footing != Footing::Airborne; }
    bool IsStable() const { return m_footing == Footing::Stable; }
    bool IsOnUnstableGround() const { return m_footing == Footing::Unstable; }
    /// Whether it was grounded before the last step's move, or before it was forced off in this one.
    bool WasGrounded() const { return m_wasGrounded; }
    /// It stands with its middle beyond a brink.
    bool IsOnEdge() const { return m_onEdge; }
    /// Seconds since it left the ground.
    float AirTime() const { return m_airTime; }
    /// In the air the collider is absent and the normal is the up.
    const Contact& Ground() const { return m_ground; }
    Object* GroundObject() const { return m_ground.collider ? &m_ground.collider->Self() : nullptr; }
    Vec3 GroundVelocity() const { return m_groundVelocity; }
    /// Lets go of the ground, and finds none for that many steps.
    void ForceNotGrounded(int steps = 3);
    /// Takes hold again of ground that it has just lost, or of a wall that it has turned its feet to.
    void ForceGrounded();
    /// Falls through the one-way platform that it stands on.
    void DropThroughGround();

    // Walls

    bool HasWallContact() const { return !m_walls.empty(); }
    /// The one it faces most. Only while it has one.
    const Contact& WallContact() const { return m_walls.front(); }
    std::span<const Contact> WallContacts() const { return m_walls; }

    /// A limp body is thrown about: it falls, bounces off walls and skids to a halt by itself. It tells of its
    /// landing only once it is firm again.
    void SetLimp(bool limp) { m_limp = limp; }
    bool IsLimp() const { return m_limp; }

    /// Null without one.
    StateController* Controller() const { return m_controller.Get(); }
    CharacterBrain* Brain() const { return m_brain.Get(); }

    void OnCreate() override;
    void OnEnabled() override;
    void OnDeactivated() override;

private:
    friend class CharacterMotor;
    friend class CharacterSystem;

    void Step();
    void Ride();
    void Move();
    void PutAt(Vec3 position);
    void Tumble();
    void LeaveGround();
    void StandUpright();
    void ReportFooting();
    void ReportHits();

    Ref<RigidBody> m_body;
    Ref<CapsuleCollider> m_capsule;
    Ref<StateController> m_controller;
    Ref<CharacterBrain> m_brain;
    float m_radius = 0.4f;
    float m_height = 1.8f;
    float m_defaultHeight = 1.8f;
    Vec3 m_up = kUp;

    Footing m_footing = Footing::Airborne;
    Contact m_ground{.normal = kUp};
    Pose m_groundPose;  ///< of the ground's object, when last ridden
    Vec3 m_groundVelocity{0};
    double m_groundMovedAt = 0;
    Vec3 m_drift{0};  ///< the velocity of the ground that it left, which it keeps while in the air
    std::vector<Contact> m_walls;
    std::vector<Contact> m_touching;
    std::vector<uint32_t> m_touchedBefore;  ///< collider ids
    Ref<Collider> m_droppingThrough;
    Vec3 m_landingVelocity{0};
    float m_airTime = 0;
    int m_notGroundedSteps = 0;
    bool m_wasGrounded = false;
    bool m_reportedGrounded = false;
    bool m_onEdge = false;
    bool m_limp = false;

    Vec3 m_movedTo{0};       ///< where its own last move ended
    bool m_resting = false;  ///< its last move changed nothing, and nothing has come near since
};

}  // namespace kv
