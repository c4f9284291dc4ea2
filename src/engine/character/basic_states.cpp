/*
 * Implements movement states that steer the actor by setting its velocity in each update. The dash
 * and the wall slide remember the state they were entered from and queue it when they end, so that
 * state must not be null.
 */
#include "engine/character/basic_states.h"

namespace kv {

void JetpackState::EnterBehaviour(float, MovementState*) { m_smoothingVelocity = Actor().VerticalVelocity(); }

void JetpackState::UpdateBehaviour(float dt) {
    CharacterActor& actor = Actor();
    // Renewed in each update, because the actor's move counts it down by one.
    actor.ForceNotGrounded(1);

    // A critically damped spring towards the climbing speed.
    const Vec3 target = actor.ConstrainedUp() * targetVerticalSpeed;
    // The lower bound of dt keeps a duration of 0 from dividing by zero.
    const float stiffness = 2 / std::max(duration, dt);
    const float decay = std::exp(-stiffness * dt);
    const Vec3 error = actor.VerticalVelocity() - target;
    const Vec3 pull = (m_smoothingVelocity + error * stiffness) * dt;
    m_smoothingVelocity = (m_smoothingVelocity - pull * stiffness) * decay;
    const Vec3 vertical = Project(target + (error + pull) * decay, actor.ConstrainedUp());

    const Vec3 wanted = Controller().InputMovementReference() * targetPlanarSpeed;
    // The cap keeps a long step from overshooting the wanted velocity; a dt of 0.02 closes 14% of
    // the gap.
    const Vec3 planar = Lerp(actor.PlanarVelocity(), wanted, std::min(7 * dt, 1.0f));
    actor.SetVelocity(vertical + planar);
    // Below a speed of about 0.14 the character keeps its facing.
    if (LengthSquared(planar) >= 0.02f) actor.Face(planar);
}

void DashState::EnterBehaviour(float, MovementState* from) {
    m_previous = from;
    m_elapsed = 0;
}

void DashState::UpdateBehaviour(float dt) {
    m_elapsed += dt;
    Actor().SetVelocity(Actor().Forward() * m_speed);
}

void DashState::CheckExitTransition() {
    if (m_elapsed >= m_duration) Controller().EnqueueTransition(*m_previous);
}

bool WallSlideState::CheckEnterTransition(MovementState&) {
    return !Actor().IsGrounded() && Actor().IsFalling() && Actor().HasWallContact();
}

void WallSlideState::EnterBehaviour(float, MovementState* from) { m_previous = from; }

void WallSlideState::UpdateBehaviour(float) { Actor().SetVelocity(-Actor().ConstrainedUp() * m_slideSpeed); }

void WallSlideState::CheckExitTransition() {
    CharacterActor& actor = Actor();
    const bool onWall = !actor.IsGrounded() && actor.HasWallContact();
    if (onWall && !Actions().jump.Started()) return;
    // Still being on the wall here means that a jump was started. After landing or losing the
    // wall, the velocity is left alone.
    if (onWall) {
        actor.SetVelocity(actor.WallContact().normal * m_jumpAwaySpeed);
        actor.Face(actor.WallContact().normal);
    }
    Controller().EnqueueTransition(*m_previous);
}

}  // namespace kv
