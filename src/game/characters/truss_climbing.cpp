/*
 * Lets a character climb a truss as one state of its movement controller. Grab takes hold of a
 * truss that the character faces, both on entering and when it passes from one truss to another.
 * UpdateBehaviour turns input into climbing speed, and CheckExitTransition decides whether to hold
 * on. ExitBehaviour then jumps off, steps onto the top or lets go. currentTruss is set before the
 * state is entered and cleared on leaving it.
 */
#include "game/characters/truss_climbing.h"

#include "engine/animation/animator.h"
#include "game/characters/normal_movement.h"

namespace kv {
namespace {

constexpr float kWidestApproach = 30;  // degrees
constexpr float kStepOffSpeed = 3;

}  // namespace

void Truss::OnCreate() {
    if (!m_boxCollider) m_boxCollider = Get<BoxCollider>();
}

Vec3 Truss::ClosestPointOnTop(Vec3 point) const {
    const float top = TopPosition().y;
    // Half a unit above the top: a truss ending at height 4 gives a point at 4.5.
    return Flat(ClosestPoint({point.x, top, point.z})) + kUp * (top + 0.5f);
}

bool Truss::IsInRange(Vec3 point) const {
    const Vec3 along = TopPosition() - BottomPosition();
    // Tests the height along the truss only, both ends included; distance to the side plays no
    // part. From (0,0,0) to (0,4,0), a point at height 3 gives 12 and -4 and is in range; height 5
    // gives 20 and 4 and is not.
    return Dot(point - BottomPosition(), along) >= 0 && Dot(point - TopPosition(), along) <= 0;
}

Vec3 CustomTrussClimbing::ClosestVectorToTruss() const {
    const Vec3 along = Normalized(currentTruss->TopPosition() - currentTruss->BottomPosition());
    // Dropping the part along the truss leaves the shortest way to its axis: from (0,1,0) to an
    // upright truss with its top at (2,4,0), that is (2,0,0). Needs a currentTruss.
    return ProjectOnPlane(currentTruss->TopPosition() - Position(), along);
}

bool CustomTrussClimbing::Grab(const Contact& wall) {
    if (!wall.collider || Angle(-wall.normal, Flat(Actor().Forward())) > kWidestApproach) return false;
    Truss* truss = wall.collider->Find<Truss>();
    if (!truss) return false;
    // Nothing is changed until all checks have passed, so a failed grab leaves the present truss
    // and state alone.
    currentTruss = truss;
    m_norm = wall.normal;
    m_ladderState = LadderState::CLIMBING;
    m_prevY = Position().y;
    return true;
}

bool CustomTrussClimbing::CheckEnterTransition(MovementState&) {
    // A truss is often set flush in a wall, so every contact is tried.
    return !currentTruss &&
           std::ranges::any_of(Actor().WallContacts(), [this](const Contact& wall) { return Grab(wall); });
}

void CustomTrussClimbing::EnterBehaviour(float, MovementState*) {
    Actor().SetVelocity(Vec3(0));
    Actor().Face(-m_norm);
    m_push = 0;
    if (Actor().m_animator) Actor().m_animator->SetBool("Climbing", true);
}

void CustomTrussClimbing::UpdateBehaviour(float dt) {
    CharacterActor& actor = Actor();
    const Vec3 input = Controller().InputMovementReference();
    // The cosine between heading and input: 1 towards the truss climbs at full speed, 60 degrees
    // off at half, sideways not at all, and away from it climbs down. The length check avoids
    // normalising a zero input.
    m_push = Length(input) > 0.01f ? Dot(Normalized(Flat(actor.Forward())), Normalized(input)) : 0;
    // Frees the actor from the floor, so that it can start to climb from a standing position.
    if (m_push > 0.01f && actor.IsGrounded()) actor.ForceNotGrounded(3);
    verticalVelocity =
        MoveTowards(verticalVelocity, actor.ConstrainedUp() * climbSpeed * m_push, verticalAcceleration * dt);
    actor.SetVelocity(verticalVelocity);
}

void CustomTrussClimbing::CheckExitTransition() {
    CharacterActor& actor = Actor();
    const auto isCurrent = [this](const Contact& wall) {
        return currentTruss && wall.collider && &wall.collider->Self() == &currentTruss->Self();
    };
    if (std::ranges::any_of(actor.WallContacts(), isCurrent)) {
        m_prevY = Position().y;
        m_ladderState = LadderState::CLIMBING;
    } else {
        // m_prevY is the height at the last contact with the truss, so being above it now means
        // leaving over the top; the same height counts as the bottom.
        m_ladderState = Position().y > m_prevY ? LadderState::LEAVING_TOP : LadderState::LEAVING_BOTTOM;
    }

    // Let go on a jump, or on the ground when the input points more than 120 degrees away from the
    // heading.
    bool holding = !(actor.IsGrounded() && m_push < -0.5f) && !Actions().jump.Started();
    if (holding && m_ladderState != LadderState::CLIMBING) {
        // Contact with the present truss is lost, but another one in reach continues the climb
        // without leaving the state.
        holding = std::ranges::any_of(actor.WallContacts(), [this](const Contact& wall) { return Grab(wall); });
        if (holding) actor.Face(-m_norm);
    }
    if (!holding) Controller().EnqueueTransition<NormalMovement>();
}

void CustomTrussClimbing::PostSimulation(float) {
    if (Actor().m_animator) Actor().m_animator->SetFloat("VerticalVelocity", Actor().VerticalSpeed());
}

void CustomTrussClimbing::ExitBehaviour(float, MovementState&) {
    CharacterActor& actor = Actor();
    actor.m_alwaysNotGrounded = false;
    if (Actions().jump.Started()) {
        const Vec3 input = Controller().InputMovementReference();
        actor.SetVelocity((input != Vec3(0) ? input : Controller().MovementReferenceForward()) * jumpVelocity);
        actor.Face(actor.Velocity());
    } else if (m_ladderState == LadderState::LEAVING_TOP && currentTruss && IsAtTop()) {
        // Sets the feet level with the truss where it is nearest to them, so that the push forward
        // carries the character onto the top.
        actor.Nudge(Flat(Position()) + kUp * currentTruss->ClosestPoint(actor.BottomCenter()).y);
        actor.SetPlanarVelocity(actor.Forward() * kStepOffSpeed);
    } else {
        actor.SetVelocity(Vec3(0));
    }
    // Cleared only now, because the step onto the top still reads it. CheckEnterTransition needs
    // it empty before it can grab again.
    currentTruss = nullptr;
    verticalVelocity = Vec3(0);
    if (actor.m_animator) actor.m_animator->SetBool("Climbing", false);
}

// A character that was teleported upwards has also left its truss, but must not be pulled back to it.
bool CustomTrussClimbing::IsAtTop() const {
    return Distance(currentTruss->ClosestPoint(Actor().BottomCenter()), Actor().BottomCenter()) < Actor().Width();
}

}  // namespace kv
