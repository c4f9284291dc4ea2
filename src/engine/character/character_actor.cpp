/*
 * Steps capsule characters and keeps track of their footing, the ground that carries them and
 * whether they rest. In a step the system wakes resting actors near a disturbance; each actor then
 * rides its ground, lets its brain and controller act, is moved by CharacterMotor and reports hits
 * and changes of footing. m_movedTo holds where this code last put the body, so a different
 * position means that something else moved it. Moves made here therefore go through PutAt.
 */
#include "engine/character/character_actor.h"

#include "engine/character/character_motor.h"
#include "engine/character/state_controller.h"
#include "engine/core/roster.h"
#include "engine/physics/queries.h"
#include "engine/physics/space.h"

namespace kv {
namespace {

constexpr float kTopSpeed = 150;
constexpr float kLiftOffSpeed = 0.35f;  // an upward push of less than this in a step does not lift it off the ground
constexpr float kLongestCarry = 2;      // ground that moves farther at once has been teleported, and leaves it behind
constexpr float kGroundStopTime = 0.05f;
constexpr float kSkidDeceleration = 22;

}  // namespace

/// Moves every running character, in the order they began to run.
class CharacterSystem : public System {
public:
    CharacterSystem() {
        RunIn(Phase::Characters, [this] { Step(); });
        // Ground may also be moved once a frame; its riders are brought along before anything is drawn.
        RunIn(Phase::Animation, [this] { actors.ForEach([](CharacterActor& actor) { actor.Ride(); }); });
    }

    Roster<CharacterActor> actors;

private:
    void Step() {
        TheSystem<physics::Space>().TakeDisturbances(m_disturbances);
        actors.ForEach([this](CharacterActor& actor) {
            if (actor.m_resting && IsDisturbed(actor)) actor.m_resting = false;
            Guarded([&] { actor.Step(); });
        });
    }

    bool IsDisturbed(const CharacterActor& actor) const {
        // The margin also catches changes that lie right beside or beneath the capsule without
        // overlapping it.
        const physics::Extent reach = physics::Space::ExtentOf(actor.BodyCollider()).Grown(0.1f);
        return std::ranges::any_of(m_disturbances,
                                   [&](const physics::Extent& region) { return region.Touches(reach); });
    }

    std::vector<physics::Extent> m_disturbances;
};

CharacterActor& CharacterActor::AddTo(Object& object, float width, float height) {
    RigidBody& body = object.Add<RigidBody>(BodyKind::Character);
    // The centre is half the height up, which puts the object's origin at the feet.
    CapsuleCollider& capsule = object.Add<CapsuleCollider>(width / 2, height, kUp * (height / 2));
    CharacterActor& actor = object.Add<CharacterActor>();
    capsule.SetLayer(PhysicsLayer::Character);
    capsule.m_character = actor;
    actor.m_body = body;
    actor.m_capsule = capsule;
    actor.m_radius = width / 2;
    actor.m_height = actor.m_defaultHeight = height;
    return actor;
}

void CharacterActor::OnCreate() {
    m_controller = Find<StateController>();
    m_brain = Find<CharacterBrain>();
    Self().SetInterpolated(true);
}

void CharacterActor::OnEnabled() {
    m_movedTo = Position();
    m_resting = false;
    TheSystem<CharacterSystem>().actors.Add(*this);
}

void CharacterActor::OnDeactivated() {
    TheSystem<CharacterSystem>().actors.Remove(*this);
    LeaveGround();
    m_drift = Vec3(0);
    m_walls.clear();
    m_touchedBefore.clear();
    // Raised only if a landing had been reported, so listeners see the two events alternate.
    if (std::exchange(m_reportedGrounded, false)) leftGround();
}

void CharacterActor::Step() {
    Ride();
    if (m_brain) m_brain->Step(Time::kStep);
    StateController* controller = m_controller && m_controller->IsRunning() ? m_controller.Get() : nullptr;
    if (controller && IsRunning()) controller->BeforeMove(Time::kStep);
    // Checked again because the brain or the controller may have switched the actor off.
    if (!IsRunning() || m_body->IsKinematic()) return;
    if (m_limp) Tumble();
    StandUpright();
    Move();
    if (controller) controller->AfterMove(Time::kStep);
    ReportFooting();
}

void CharacterActor::PutAt(Vec3 position) {
    if (position != Position()) Self().SetPosition(position);
    // Read back rather than copied from the argument, since later checks compare the two exactly.
    m_movedTo = Position();
}

void CharacterActor::Ride() {
    if (!m_ground.collider) return;
    const Pose now = m_ground.collider->Self().WorldPose();
    if (now.position == m_groundPose.position && now.rotation == m_groundPose.rotation) {
        // This runs both in steps and once a frame, so ground that moves at only one of these
        // rates seems still in between. Its velocity is kept for 0.05 seconds before it counts as
        // stopped.
        if (Time::Now() - m_groundMovedAt > kGroundStopTime) m_groundVelocity = Vec3(0);
        return;
    }
    const Pose before = std::exchange(m_groundPose, now);
    const Quat turn = now.rotation * Inverse(before.rotation);
    // Turns the feet's offset from the ground's origin along with the ground. Without a turn, the
    // carry is simply the ground's own travel.
    const Vec3 carry = now.position + turn * (Position() - before.position) - Position();
    m_resting = false;
    // The stored ground pose is already updated, so a carry that is skipped here is not made up
    // for later.
    if (Position() != m_movedTo || Length(carry) > kLongestCarry || Time::Delta() == 0) return;

    m_groundVelocity = carry / Time::Delta();
    m_groundMovedAt = Time::Now();
    m_ground.point += carry;
    PutAt(Position() + carry);
    if (!Time::InStep()) Self().ShiftDrawPose(carry);
    if (now.rotation != before.rotation) Face(turn * Forward());
}

void CharacterActor::Move() {
    if (Position() != m_movedTo) {
        m_resting = false;
        // Over a long distance the drawn pose jumps too, instead of gliding across.
        if (Distance(Position(), m_movedTo) > kLongestCarry) Self().SnapDrawPose();
    }
    if (IsGrounded() && (m_alwaysNotGrounded || (IsStable() && VerticalSpeed() > kLiftOffSpeed))) LeaveGround();
    // Read after LeaveGround, so a body that lifted off just now already counts as airborne and
    // the drift set there is not replaced by the planar one below.
    m_wasGrounded = IsGrounded();
    if (m_resting && IsStable() && Velocity() == Vec3(0)) return;

    const Vec3 start = Position();
    // Kept from before the motor runs, because the ground may be another one, or none, afterwards.
    const Vec3 groundVelocity = m_groundVelocity;
    const Collider* oldGround = m_ground.collider.Get();
    SetVelocity(ClampLength(Velocity(), kTopSpeed));
    const bool still = Velocity() == Vec3(0);
    PutAt(CharacterMotor(*this).Move());
    m_body->NoteTravel(Position() - start);
    // Rest needs both no velocity going in and no displacement coming out. The next step can then
    // return early, until something clears the flag.
    m_resting = still && Position() == start;

    // Ride measures from this pose, so movement of the ground before this contact does not carry
    // the body.
    if (m_ground.collider) m_groundPose = m_ground.collider->Self().WorldPose();
    if (m_ground.collider != oldGround) m_groundVelocity = Vec3(0);
    if (IsGrounded() || m_alwaysNotGrounded)
        m_drift = Vec3(0);
    else if (m_wasGrounded)
        m_drift = ProjectOnPlane(groundVelocity, m_up);
    m_airTime = IsGrounded() ? 0 : m_airTime + Time::kStep;
    m_notGroundedSteps = std::max(0, m_notGroundedSteps - 1);
    ReportHits();
}

// A limp body on stable ground loses 22 units of speed a second, so a skid at 11 stops in half a
// second. Elsewhere gravity pulls along the actor's own up, not the world's.
void CharacterActor::Tumble() {
    if (IsStable()) {
        SetPlanarVelocity(MoveTowards(PlanarVelocity(), Vec3(0), kSkidDeceleration * Time::kStep));
    } else {
        m_body->AddForce(-m_up * Length(physics::kGravity) * Time::kStep, Push::VelocityChange);
    }
}

void CharacterActor::ReportHits() {
    for (const Contact& contact : m_touching) {
        // A collider that stays in touch is reported once, and again only after a move without
        // contact.
        if (std::ranges::count(m_touchedBefore, contact.collider->Id()) > 0) continue;
        TheSystem<physics::Space>().QueueHit(*m_capsule, *contact.collider, contact.point, contact.normal);
    }
    m_touchedBefore.clear();
    for (const Contact& contact : m_touching) m_touchedBefore.push_back(contact.collider->Id());
}

void CharacterActor::ReportFooting() {
    // Going limp counts as leaving the ground, even while the body lies on it.
    const bool grounded = IsGrounded() && !m_limp;
    if (std::exchange(m_reportedGrounded, grounded) == grounded) return;
    if (grounded)
        landed(m_landingVelocity);
    else
        leftGround();
}

void CharacterActor::LeaveGround() {
    if (IsGrounded()) {
        m_wasGrounded = true;
        // Takes along the ground's sideways and rising motion but not its sinking. With up along
        // y, (3, -2, 0) becomes (3, 0, 0), while (3, 2, 0) stays whole.
        m_drift = m_groundVelocity + m_up * std::max(0.0f, -Dot(m_groundVelocity, m_up));
    }
    m_footing = Footing::Airborne;
    m_ground = {.normal = m_up};
    m_groundVelocity = Vec3(0);
    m_onEdge = m_resting = false;
}

void CharacterActor::ForceNotGrounded(int steps) {
    LeaveGround();
    m_notGroundedSteps = steps;
    m_droppingThrough = nullptr;
}

void CharacterActor::DropThroughGround() {
    // Copied first and stored last, because ForceNotGrounded clears both the ground and
    // m_droppingThrough.
    const Ref<Collider> ground = m_ground.collider;
    ForceNotGrounded();
    m_droppingThrough = ground;
}

// A walking body clings in its own move, and a jump is left to land by itself.
void CharacterActor::ForceGrounded() {
    if (IsStable() || !IsRunning() || m_alwaysNotGrounded || m_notGroundedSteps > 0 || VerticalSpeed() > 0) return;
    const auto nearFeet = [&](const Contact& wall) { return Dot(wall.normal, m_up) > 0.5f; };
    // Three airborne steps exceed 2.5, two do not. After that, only a contact whose normal is
    // within 60 degrees of up still allows settling.
    if (m_airTime > 2.5f * Time::kStep && std::ranges::none_of(m_walls, nearFeet)) return;
    PutAt(CharacterMotor(*this).Settle());
    if (!IsStable()) return;
    m_groundPose = m_ground.collider->Self().WorldPose();
    SetVelocity(PlanarVelocity());
}

void CharacterActor::Face(Vec3 direction) {
    const Vec3 up = Up();
    const Vec3 forward = Normalized(ProjectOnPlane(direction, up));
    // A direction that is zero or runs along up has no heading, and leaves the rotation alone.
    if (forward != Vec3(0)) Self().SetRotation(LookRotation(forward, m_constrainRotation ? m_up : up));
}

void CharacterActor::StandUpright() {
    if (!m_constrainRotation || LengthSquared(Up() - m_up) < 1e-9f) return;
    // Tilting the forward by the same shortest turn as the up keeps the heading.
    const Vec3 forward = FromToRotation(Up(), m_up) * Forward();
    Self().SetRotation(LookRotation(ProjectOnPlane(forward, m_up), m_up));
}

void CharacterActor::SetConstrainedUp(Vec3 up) {
    up = Normalized(up);
    if (up == Vec3(0) || LengthSquared(up - m_up) < 1e-10f) return;
    if (IsGrounded())
        SetVelocity(FromToRotation(m_up, up) * Velocity());
    else
        m_ground.normal = up;
    m_up = up;
    m_resting = false;
    StandUpright();
}

void CharacterActor::Nudge(Vec3 position) {
    if (LengthSquared(position - Position()) < 1e-8f) return;
    m_resting = false;
    PutAt(position);
}

void CharacterActor::Teleport(Vec3 position) {
    LeaveGround();
    // Must follow LeaveGround, which hands the ground's velocity to the drift.
    m_drift = Vec3(0);
    m_walls.clear();
    PutAt(position);
    m_body->NoteTravel(Vec3(0));
    Self().SnapDrawPose();
    teleported();
}

void CharacterActor::Teleport(Vec3 position, Quat rotation) {
    // Set before the move, so that LeaveGround resets the ground normal to the new up. The
    // velocity is not turned, as SetConstrainedUp would do on the ground.
    m_up = Normalized(rotation * kUp);
    Self().SetRotation(rotation);
    Teleport(position);
}

// Goes a share of the way to the height and returns false only when there is no room to grow. The
// test is for the full height, so growth does not start where it could not finish.
bool CharacterActor::ApproachHeight(float height, float share, SizeAnchor anchor) {
    height = std::max(height, Width());
    if (height == m_height) return true;
    const float feetShare = anchor == SizeAnchor::Top ? 1 : anchor == SizeAnchor::Center ? 0.5f : 0;
    // Keeps the anchor in place: shrinking from 2 to 1 lifts the feet by 1 for Top, by 0.5 for
    // Center, and otherwise not at all.
    const auto feetFor = [&](float newHeight) { return Position() + m_up * ((m_height - newHeight) * feetShare); };
    if (height > m_height && !CharacterMotor(*this).HasRoom(feetFor(height), height)) return false;

    // The last hundredth is closed at once, as a partial share alone would only creep closer.
    const float next = std::abs(height - m_height) < 0.01f ? height : Lerp(m_height, height, Clamp01(share));
    // Has to come before m_height changes, because feetFor reads the old height.
    PutAt(feetFor(next));
    m_height = next;
    m_resting = false;
    m_capsule->SetSize(m_radius, next);
    m_capsule->SetCenter(kUp * (next / 2));
    return true;
}

}  // namespace kv
