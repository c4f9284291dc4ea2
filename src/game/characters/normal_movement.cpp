/*
 * Moves a character on foot and in the air: each update fits the body's height, applies gravity,
 * jumps and planar steering, then turns the body. The order matters, since the posture settled
 * first decides whether a jump is allowed and how fast the walk is, and a jump replaces the
 * vertical velocity that gravity has just changed. Wishes to run or crouch are kept between
 * updates, and each holds off the other. The public multipliers scale the results and leave the
 * parameters alone.
 */
#include "game/characters/normal_movement.h"

#include "engine/character/basic_states.h"
#include "engine/character/material_controller.h"
#include "game/characters/carpet_movement.h"
#include "game/characters/jetpack.h"
#include "game/characters/movement_animation.h"
#include "game/characters/truss_climbing.h"
#include "game/foundation/audio_manager.h"

namespace kv {
namespace {

// With Hold the wish is the button itself. With Toggle a new press flips it (true != true gives
// false), and without one it stays as it was.
bool Follow(bool wish, const ButtonAction& action, InputMode mode) {
    return mode == InputMode::Hold ? action.value : wish != action.Started();
}

}  // namespace

void VerticalMovementParameters::Update() {
    if (!autoCalculate) return;
    // Solves h = g t² / 2 and v = g t at the apex, so the duration must be above zero. The
    // defaults, 2 metres in 0.35 seconds, give a gravity of about 32.7 and a jump speed of about
    // 11.4.
    gravity = 2 * jumpApexHeight / (jumpApexDuration * jumpApexDuration);
    jumpSpeed = gravity * jumpApexDuration;
}

void NormalMovement::OnCreate() {
    MovementState::OnCreate();
    notGroundedJumpsLeft = verticalMovementParameters.availableNotGroundedJumps;
    materialController = Self().FindInChildren<MaterialController>();
}

void NormalMovement::OnStart() {
    // Keeps the crouched height from falling below the body's width: a body 1.2 wide and 2 tall
    // raises a ratio of 0.5 to 0.6.
    crouchParameters.heightRatio = std::max(crouchParameters.heightRatio, Actor().Width() / Actor().DefaultHeight());
}

void NormalMovement::OnEnabled() {
    // After a teleport, letting go of the button no longer cuts the jump.
    Actor().teleported.Listen(*this, [this] { isAllowedToCancelJump = false; });
}

void NormalMovement::OnDeactivated() { Actor().teleported.Remove(*this); }

void NormalMovement::ReduceAirControl(float duration) {
    reducedAirControlFlag = true;
    reducedAirControlInitialTime = Time::Now();
    reductionDuration = duration;
}

void NormalMovement::CheckExitTransition() {
    // The first match wins, so a held jetpack control hides a dash pressed at the same time.
    if (Actions().jetpack.value) {
        Controller().EnqueueTransition<Jetpack>();
    } else if (Actions().dash.Started()) {
        Controller().EnqueueTransition<DashState>();
    } else if (Actor().HasWallContact()) {
        Controller().EnqueueTransition<CustomTrussClimbing>();
    } else if (Controller().m_isCarpet) {
        Controller().EnqueueTransition<CarpetMovement>();
    }
}

void NormalMovement::EnterBehaviour(float, MovementState* from) {
    Actor().m_alwaysNotGrounded = false;
    if (dynamic_cast<WallSlideState*>(from)) {
        ReduceAirControl(0.5f);
        // One air jump more than usual, so that the character can jump off the wall even where the
        // parameters grant none.
        notGroundedJumpsLeft = verticalMovementParameters.availableNotGroundedJumps + 1;
    }
    // A character that arrives at 9 with a base limit of 6 gets 9, so steering in the air does not
    // slow it to 6.
    currentPlanarSpeedLimit = std::max(Length(Actor().PlanarVelocity()), planarMovementParameters.baseSpeedLimit);
    entered();
}

void NormalMovement::ExitBehaviour(float, MovementState&) { reducedAirControlFlag = false; }

void NormalMovement::UpdateBehaviour(float dt) {
    HandleSize(dt);
    HandleVelocity(dt);
    HandleRotation(dt);
}

void NormalMovement::PreSimulation(float) { movement_animation::ShowStance(Actor(), Actions().movement); }

void NormalMovement::PostSimulation(float) { movement_animation::ShowSpeeds(Actor()); }

void NormalMovement::HandleSize(float dt) {
    CharacterActor& actor = Actor();
    const CrouchParameters& crouch = crouchParameters;
    // On the ground a run in progress blocks the crouch, as a wish to crouch blocks the run in
    // `TargetPlanarVelocity`. If both are pressed together the crouch wins, because this is worked
    // out first. Losing permission also drops a toggled wish.
    const bool mayCrouch = crouch.enableCrouch && (actor.IsGrounded() ? !wantToRun : crouch.notGroundedCrouch);
    wantToCrouch = mayCrouch && Follow(wantToCrouch, Actions().crouch, crouch.inputMode);

    const float height = actor.DefaultHeight() * (wantToCrouch ? crouch.heightRatio : 1);
    const SizeAnchor anchor = actor.IsGrounded() ? SizeAnchor::Bottom : crouch.notGroundedReference;
    // The posture changes only when `ApproachHeight` returns true; until then jumps and speed go
    // by the old one.
    if (actor.ApproachHeight(height, crouch.sizeLerpSpeed * dt, anchor)) isCrouched = wantToCrouch;
}

void NormalMovement::HandleVelocity(float dt) {
    ProcessGravity(dt);
    ProcessJump(dt);
    ProcessPlanarMovement(dt);
}

void NormalMovement::ProcessGravity(float dt) {
    if (!UseGravity()) return;
    // Comes before the return for stable ground, because a jump later in this update reads the
    // `jumpSpeed` set here.
    verticalMovementParameters.Update();
    CharacterActor& actor = Actor();
    if (actor.IsStable()) return;

    float gravity = verticalMovementParameters.gravity * m_gravityMul;
    if (materialController) {
        const VolumeMaterial& volume = materialController->CurrentVolume();
        gravity *= actor.IsFalling() ? volume.gravityDescending : volume.gravityAscending * m_gravityAscending;
    }
    actor.SetVelocity(actor.Velocity() - actor.ConstrainedUp() * (gravity * dt));
}

void NormalMovement::ProcessJump(float dt) {
    ProcessRegularJump(dt);
    ProcessJumpDown(dt);
}

JumpResult NormalMovement::CanJump() const {
    const VerticalMovementParameters& vertical = verticalMovementParameters;
    // As a crouched body cannot jump, the same press is free to drop it through a one-way platform
    // in `ProcessJumpDown`.
    if (!vertical.canJump || isCrouched) return JumpResult::Invalid;
    const CharacterActor& actor = Actor();
    const ButtonAction& jump = Actions().jump;

    if (actor.IsGrounded()) {
        const bool allowed = actor.IsStable() ? groundedJumpAvailable : vertical.canJumpOnUnstableGround;
        return allowed && jump.SinceStarted() <= vertical.preGroundedJumpTime ? JumpResult::Grounded
                                                                              : JumpResult::Invalid;
    }
    // In the air only a fresh press counts, so an old one cannot use up an air jump.
    if (!jump.Started()) return JumpResult::Invalid;
    // The flag tells walking off a ledge from jumping: 0.1 seconds after a ledge a press is still
    // a ground jump, but 0.1 seconds after a jump it needs an air jump.
    if (actor.AirTime() <= vertical.postGroundedJumpTime && groundedJumpAvailable) return JumpResult::Grounded;
    return notGroundedJumpsLeft != 0 ? JumpResult::NotGrounded : JumpResult::Invalid;
}

void NormalMovement::ProcessRegularJump(float) {
    CharacterActor& actor = Actor();
    if (actor.IsGrounded()) {
        groundedJumpAvailable = true;
        notGroundedJumpsLeft = verticalMovementParameters.availableNotGroundedJumps;
    }
    // While the jump can still be cut, no new one is considered, not even an air jump.
    if (isAllowedToCancelJump) return ProcessJumpCancel();

    const JumpResult result = CanJump();
    if (result == JumpResult::Invalid) return;
    if (result == JumpResult::Grounded) {
        groundedJumpAvailable = false;
        const bool audible = !actor.IsOnUnstableGround() && !actor.Brain()->IsAI();
        if (audible && AudioManager::Instance) AudioManager::Instance->PlayerJump();
        OnGroundedJumpPerformed(true);
    } else {
        OnNotGroundedJumpPerformed(--notGroundedJumpsLeft);
    }
    // Listeners are told before the velocity changes, and a jump multiplier they set still counts
    // for this jump.
    OnJumpPerformed();

    SetJumpDirection();
    if (actor.IsGrounded()) actor.ForceNotGrounded(3);
    const float speed = verticalMovementParameters.jumpSpeed * m_jumpMultiplier;
    // Only the velocity across the jump direction is kept, so a falling body rises as fast as a
    // standing one: with up along y, (3, -8, 0) becomes about (3, 11.4, 0) by default.
    actor.SetVelocity(ProjectOnPlane(actor.Velocity(), jumpDirection) + jumpDirection * speed);
    isAllowedToCancelJump = verticalMovementParameters.cancelJumpOnRelease;
}

void NormalMovement::ProcessJumpCancel() {
    const VerticalMovementParameters& vertical = verticalMovementParameters;
    const ButtonAction& jump = Actions().jump;
    CharacterActor& actor = Actor();
    if (!vertical.cancelJumpOnRelease || jump.SinceStarted() >= vertical.cancelJumpMaxTime || actor.IsFalling()) {
        // Once the time is up or the body falls, the jump can no longer be cut.
        isAllowedToCancelJump = false;
    } else if (!jump.value && jump.SinceStarted() >= vertical.cancelJumpMinTime) {
        // A button released before the minimum time takes effect when that time is reached, so
        // even a tap gets a short rise. With a multiplier of 0.5 a rise of 8 becomes 4, and
        // sideways speed is untouched.
        const Vec3 rise = Project(actor.Velocity(), jumpDirection);
        actor.SetVelocity(actor.Velocity() - rise * (1 - vertical.cancelJumpMultiplier));
        isAllowedToCancelJump = false;
    }
}

bool NormalMovement::ProcessJumpDownAction() const { return isCrouched && Actions().jump.Started(); }

void NormalMovement::ProcessJumpDown(float dt) {
    const VerticalMovementParameters& vertical = verticalMovementParameters;
    const Collider* ground = Actor().Ground().collider.Get();
    if (!vertical.canJumpDown || !Actor().IsStable() || !ground || !ground->m_oneWay) return;
    if (vertical.filterByTag && !ground->HasTag(vertical.jumpDownTag)) return;
    if (ProcessJumpDownAction()) JumpDown(dt);
}

void NormalMovement::JumpDown(float dt) {
    CharacterActor& actor = Actor();
    const Vec3 up = actor.ConstrainedUp();
    // Ground that is not rising adds the distance it covers in this step, so that the nudge still
    // clears it. Sinking at 3 for 0.02 seconds adds 0.06, making 0.21 with the default distance.
    const float groundDrop = Dot(actor.GroundVelocity(), up) > 0 ? 0 : Length(actor.GroundVelocity()) * dt;
    actor.DropThroughGround();
    actor.Nudge(actor.Position() - up * (verticalMovementParameters.jumpDownDistance + 0.1f + groundDrop));
    actor.SetVelocity(actor.Velocity() - up * verticalMovementParameters.jumpDownVerticalVelocity);
}

void NormalMovement::ProcessPlanarMovement(float dt) {
    // Read before `TargetPlanarVelocity` sets a new limit, so the choice between speeding up and
    // braking goes by the previous one. A full stick at a limit of 6 needs 36; a released stick
    // needs 0, which brakes.
    const float need = LengthSquared(Controller().InputMovementReference() * currentPlanarSpeedLimit);
    const Vec3 current = Actor().PlanarVelocity();
    const Vec3 target = TargetPlanarVelocity();
    SetMotionValues(target);
    // The margin keeps rounding from making a turn at full speed count as braking.
    const bool speedingUp = need * 1.001f >= LengthSquared(current);
    const float rate = speedingUp ? currentMotion.acceleration * currentMotion.angleAccelerationMultiplier
                                  : currentMotion.deceleration;
    Actor().SetPlanarVelocity(MoveTowards(current, target, rate * dt));
}

Vec3 NormalMovement::TargetPlanarVelocity() {
    const PlanarMovementParameters& planar = planarMovementParameters;
    const CharacterActor& actor = Actor();
    const Vec3 steering = Controller().InputMovementReference() * m_invert;
    float scale = m_currentSpeedMultiplier;
    if (materialController)
        scale *= materialController->CurrentSurface().speed * materialController->CurrentVolume().speed;

    if (!actor.IsGrounded()) {
        if (actor.WasGrounded()) {
            // Fixes the limit on leaving the ground, and later airborne updates keep it: a run at
            // 10 carries on at 10 over a base limit of 6. The scale is already in it, so the
            // return below leaves it out.
            currentPlanarSpeedLimit = std::max(Length(actor.PlanarVelocity()), planar.baseSpeedLimit * scale);
        }
        return steering * currentPlanarSpeedLimit;
    }
    currentPlanarSpeedLimit = planar.baseSpeedLimit;
    if (actor.IsStable()) {
        wantToRun = planar.canRun && !wantToCrouch && Follow(wantToRun, Actions().run, planar.runInputMode);
        // Goes by posture, not by wish: a body still sinking into a crouch has stopped running but
        // is not yet slowed, and one still rising stays slow.
        if (isCrouched) {
            currentPlanarSpeedLimit *= crouchParameters.speedMultiplier;
        } else if (wantToRun) {
            currentPlanarSpeedLimit = planar.boostSpeedLimit;
        }
    }
    return steering * currentPlanarSpeedLimit * scale;
}

void NormalMovement::SetMotionValues(Vec3 target) {
    const PlanarMovementParameters& planar = planarMovementParameters;
    const CharacterActor& actor = Actor();
    const float angle = Angle(target, actor.PlanarVelocity());
    float both = m_accelerationMultiplier;

    if (actor.IsStable()) {
        currentMotion = {planar.stableGroundedAcceleration, planar.stableGroundedDeceleration,
                         planar.stableGroundedAngleAccelerationBoost.Evaluate(angle)};
    } else if (actor.IsGrounded()) {
        currentMotion = {planar.unstableGroundedAcceleration, planar.unstableGroundedDeceleration,
                         planar.unstableGroundedAngleAccelerationBoost.Evaluate(angle)};
    } else {
        currentMotion = {planar.notGroundedAcceleration, planar.notGroundedDeceleration,
                         planar.notGroundedAngleAccelerationBoost.Evaluate(angle)};
        const float elapsed = float(Time::Now() - reducedAirControlInitialTime);
        // The flag clears itself when the time is up. A duration of zero clears it at once, so the
        // division below is never reached with zero.
        reducedAirControlFlag = reducedAirControlFlag && elapsed < reductionDuration;
        // Steering grows in a straight line: 0.1 seconds into 0.5 leaves a fifth of both rates.
        if (reducedAirControlFlag) both *= elapsed / reductionDuration;
        // This scales acceleration as well as deceleration, since `both` goes into the two rates.
        if (materialController) both *= m_ungroundedDeaccelerationMultiplier;
    }

    if (materialController) {
        // In the air the surface is the plain one.
        const SurfaceMaterial& surface = materialController->CurrentSurface();
        const VolumeMaterial& volume = materialController->CurrentVolume();
        currentMotion.acceleration *= surface.acceleration * volume.acceleration;
        currentMotion.deceleration *= surface.deceleration * volume.deceleration;
    }
    currentMotion.acceleration *= both;
    currentMotion.deceleration *= both;
}

Vec3 NormalMovement::WantedLookingDirection() const {
    const LookingDirectionParameters& looking = lookingDirectionParameters;
    const CharacterActor& actor = Actor();
    // This mode needs `target` to be set, as it is followed without a test.
    if (looking.lookingDirectionMode == LookingDirectionMode::Target) return looking.target->Position() - Position();
    if (looking.lookingDirectionMode == LookingDirectionMode::ExternalReference) {
        return Controller().MovementReferenceForward();
    }
    const LookingSource source = actor.IsStable()     ? looking.stableGroundedSource
                                 : actor.IsGrounded() ? looking.unstableGroundedSource
                                                      : looking.notGroundedSource;
    return source == LookingSource::Input ? Controller().InputMovementReference() : actor.PlanarVelocity();
}

void NormalMovement::HandleRotation(float dt) {
    if (!lookingDirectionParameters.changeLookingDirection) return;
    CharacterActor& actor = Actor();
    const Vec3 up = actor.ConstrainedUp();
    const Vec3 targetLookingDirection = Normalized(ProjectOnPlane(WantedLookingDirection(), up));
    // With nothing to look along, as when the stick is released, the body keeps its facing.
    if (targetLookingDirection == Vec3(0)) return;

    const Vec3 forward = actor.Forward();
    // The cross product gives the sign of the turn about `up`, so the angle lies between -180 and
    // 180 and the body turns the shorter way.
    const float turn =
        Degrees(std::atan2(Dot(Cross(forward, targetLookingDirection), up), Dot(forward, targetLookingDirection)));
    if (std::abs(turn) < 0.01f) return;
    // Turns by a share of what remains, which eases the motion out: at speed 10 and a step of
    // 0.02, 90 degrees gives 18, then 14.4 of the remaining 72. The clamp keeps a long step from
    // turning past the target.
    actor.Face(AngleAxis(turn * Clamp01(lookingDirectionParameters.speed * dt), up) * forward);
}

}  // namespace kv
