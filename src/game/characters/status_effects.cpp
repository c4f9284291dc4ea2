/*
 * Implements the effects that StatusEffectManager runs. Most write fixed values into the movement
 * on applying and plain ones on removal, without saving what was there; one slot per type keeps
 * two effects of a type from overwriting each other. The jump effect also listens to the actor's
 * events while it is active, and the wall walk steers the actor's up axis on each physics step.
 */
#include "game/characters/status_effects.h"

#include "engine/animation/animator.h"
#include "game/characters/normal_movement.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/particle_manager.h"
#include "game/slap/ability_info_container.h"
#include "game/slap/slap_reactor.h"
#include "game/slap/slap_roster.h"

namespace kv {
namespace {

void SetPace(AbilityInfoContainer& target, float pace) {
    target.m_movement->m_accelerationMultiplier = pace;
    if (target.m_animator) target.m_animator->m_speed = pace;
}

bool IsWalkingOntoWall(const CharacterActor& actor) {
    constexpr float kWidestApproach = 45;  // degrees
    constexpr float kFootReach = 0.25f;
    // The limit is on the squared length, so a speed below 0.001 counts as standing still, and a
    // character at rest beside a wall does not turn onto it.
    if (!actor.HasWallContact() || LengthSquared(actor.PlanarVelocity()) < 1e-6f) return false;
    const Contact& wall = actor.WallContact();
    // The normal points away from the wall, so it is negated to compare with the heading. Walking
    // at the wall within 45 degrees counts, brushing along it does not.
    if (!wall.collider || Angle(-wall.normal, actor.Forward()) >= kWidestApproach) return false;
    // An overhang that only its head has met offers its feet nothing to stand on.
    const Vec3 foothold = actor.BottomCenter() - wall.normal * (actor.Width() / 2 + kFootReach);
    // For a body 1 wide, the foothold lies 0.75 from the bottom centre towards the wall. The wall
    // must come within 0.05 of it, or the contact itself must be within 0.55 of the bottom centre.
    return Distance(wall.collider->ClosestPoint(foothold), foothold) < 0.05f ||
           Distance(wall.point, actor.BottomCenter()) < actor.Width() / 2 + 0.05f;
}

}  // namespace

void Slow_SE::OnApply(AbilityInfoContainer& target) { target.m_movement->m_currentSpeedMultiplier = m_value; }

void Slow_SE::OnRemove(AbilityInfoContainer& target) { target.m_movement->m_currentSpeedMultiplier = 1; }

void LookingChange_SE::OnApply(AbilityInfoContainer& target) {
    target.m_movement->lookingDirectionParameters.speed = m_value;
    target.m_movement->verticalMovementParameters.canJump = false;
}

void LookingChange_SE::OnRemove(AbilityInfoContainer& target) {
    // Turning speed 10 and permission to jump are the plain values, written whatever was set
    // before the effect.
    target.m_movement->lookingDirectionParameters.speed = 10;
    target.m_movement->verticalMovementParameters.canJump = true;
}

void AccelChange_SE::OnApply(AbilityInfoContainer& target) { SetPace(target, m_value); }

void AccelChange_SE::OnRemove(AbilityInfoContainer& target) { SetPace(target, 1); }

void Pullback_SE::OnUpdate(AbilityInfoContainer& target, float deltaTime) {
    // As an impulse for this frame, so that it pulls equally hard at any frame rate.
    target.m_actor->Body().AddForce(m_pullDir * (m_value * deltaTime), Push::Impulse);
}

void Gravity_SE::OnApply(AbilityInfoContainer& target) {
    target.m_movement->m_gravityAscending = m_value;
    target.m_movement->m_gravityMul = m_gravityDescending;
}

void Gravity_SE::OnRemove(AbilityInfoContainer& target) {
    target.m_movement->m_gravityAscending = target.m_movement->m_gravityMul = 1;
}

void Jump_SE::OnApply(AbilityInfoContainer& target) {
    // The event handlers below get no target, so the jumper is remembered here for its position
    // and to leave it out of its own slam.
    m_jumper = target.Self();
    target.m_movement->m_jumpMultiplier = m_value;
    target.m_actor->landed.Listen(*this, &Jump_SE::Slam);
    target.m_movement->OnGroundedJumpPerformed.Listen(*this, &Jump_SE::PlayJumpSound);
}

void Jump_SE::OnRemove(AbilityInfoContainer& target) {
    // Both listeners must go with the effect, or later landings would still slam.
    target.m_actor->landed.Remove(*this);
    target.m_movement->OnGroundedJumpPerformed.Remove(*this);
    target.m_movement->m_jumpMultiplier = 1;
}

void Jump_SE::PlayJumpSound() {
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        audio->PlaySoundDistance(audio->clips.m_superJump, m_jumper->Position());
    }
}

void Jump_SE::Slam() {
    const Vec3 position = m_jumper->Position();
    PlayParticle(&ParticleManager::m_slamParticle, position);
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySoundDistance(audio->clips.m_groundSlam, position);

    constexpr float kNearest = 0.1f;
    for (const Ref<Object>& other : SlapRoster::Participants()) {
        if (other == m_jumper) continue;
        const Vec3 offset = other->Position() - position;
        SlapReactor* reactor = other->Find<SlapReactor>();
        if (!reactor || Length(offset) > m_slamRange) continue;
        // The nearer, the harder, but never below 3 times m_slamForce. With a range of 6, a
        // distance of 1 gives 6, and a distance of 3 gives 2, raised to 3. The 0.1 avoids a
        // division by zero and caps the factor at 60.
        const float force = std::max(m_slamRange / std::max(Length(offset), kNearest), 3.0f) * m_slamForce;
        reactor->SetSlapReact(offset, {.m_forceScale = force, .m_upScale = 15, .m_stunTime = 2}, false);
    }
}

// Above 90 degrees, so that an upright wall still counts as ground to stand on.
void WallWalk_SE::OnApply(AbilityInfoContainer& target) { target.m_actor->m_slopeLimit = 100; }

void WallWalk_SE::OnRemove(AbilityInfoContainer& target) {
    CharacterActor& actor = *target.m_actor;
    actor.m_slopeLimit = 60;
    // It rights itself about its middle: about its feet, its head would swing into the ceiling that it stood on.
    const Vec3 middle = actor.Center();
    actor.SetConstrainedUp(kUp);
    actor.Nudge(middle - kUp * (actor.Height() / 2));
}

void WallWalk_SE::OnPhysicsTick(AbilityInfoContainer& target, float deltaTime) {
    constexpr float kTurnSharpness = 50;
    CharacterActor& actor = *target.m_actor;
    if (!actor.IsRunning()) return;

    // A wall being walked at takes precedence over the ground underfoot; otherwise the ground's
    // own normal is followed, which leads round edges.
    const Vec3 floor = IsWalkingOntoWall(actor) ? actor.WallContact().normal : actor.Ground().normal;

    // The body turns about the centre of its lower end, which so stays as far from every surface as it was.
    const Vec3 up = actor.ConstrainedUp();
    if (LengthSquared(floor - up) > 1e-9f) {
        // With radius 0.5 and feet at the origin, the centre is (0, 0.5, 0). Once up has turned to
        // +x, the feet are at (-0.5, 0.5, 0), and the centre has not moved.
        const float radius = actor.Width() / 2;
        const Vec3 centre = actor.Position() + up * radius;
        // Only part of the remaining turn is made in a step, so the body swings over several steps
        // instead of snapping.
        const Quat turn = Slerp(kNoRotation, FromToRotation(up, floor), Smoothing(kTurnSharpness, deltaTime));
        actor.SetConstrainedUp(turn * up);
        actor.Nudge(centre - actor.ConstrainedUp() * radius);
    }
    // Keeps the actor grounded during the turn, while its up axis and the surface still disagree.
    actor.ForceGrounded();
}

}  // namespace kv
