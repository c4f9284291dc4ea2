#pragma once

#include "engine/character/state_controller.h"

namespace kv {

class MaterialController;

enum class InputMode { Toggle, Hold };
enum class JumpResult { Invalid, Grounded, NotGrounded };
enum class LookingDirectionMode { Movement, Target, ExternalReference };
enum class LookingSource { Velocity, Input };

/// A factor on acceleration by the angle between the wanted and the present velocity: turning round can be sharper
/// than speeding up.
struct AngleBoost {
    float ahead = 1;     ///< at 0 degrees
    float reversed = 1;  ///< at 180

    float Evaluate(float degrees) const { return Lerp(ahead, reversed, degrees / 180); }
};

/// Speeds are metres a second, rates metres a second squared.
struct PlanarMovementParameters {
    float baseSpeedLimit = 6;
    bool canRun = false;
    InputMode runInputMode = InputMode::Hold;
    float boostSpeedLimit = 10;
    float stableGroundedAcceleration = 50;
    float stableGroundedDeceleration = 50;
    AngleBoost stableGroundedAngleAccelerationBoost;
    float unstableGroundedAcceleration = 10;
    float unstableGroundedDeceleration = 2;
    AngleBoost unstableGroundedAngleAccelerationBoost;
    float notGroundedAcceleration = 20;
    float notGroundedDeceleration = 5;
    AngleBoost notGroundedAngleAccelerationBoost;
};

/// Times are seconds.
struct VerticalMovementParameters {
    bool useGravity = true;
    bool canJump = true;
    bool autoCalculate = true;  ///< `gravity` and `jumpSpeed` follow from the apex
    float jumpApexHeight = 2;
    float jumpApexDuration = 0.35f;
    float jumpSpeed = 10;
    float gravity = 30;
    bool cancelJumpOnRelease = false;
    float cancelJumpMultiplier = 0.5f;  ///< the share of its speed that a cut jump keeps
    float cancelJumpMinTime = 0.1f;
    float cancelJumpMaxTime = 0.3f;
    float preGroundedJumpTime = 0.15f;   ///< a press this long before landing still jumps
    float postGroundedJumpTime = 0.15f;  ///< and one this long after leaving a ledge
    int availableNotGroundedJumps = 0;
    bool canJumpOnUnstableGround = false;
    bool canJumpDown = true;
    bool filterByTag = false;
    std::string jumpDownTag;
    float jumpDownDistance = 0.05f;
    float jumpDownVerticalVelocity = 0.5f;

    void Update();
};

struct CrouchParameters {
    bool enableCrouch = false;
    bool notGroundedCrouch = false;
    float heightRatio = 0.5f;
    float speedMultiplier = 0.3f;
    InputMode inputMode = InputMode::Hold;
    SizeAnchor notGroundedReference = SizeAnchor::Top;
    float sizeLerpSpeed = 8;
};

struct LookingDirectionParameters {
    bool changeLookingDirection = true;
    float speed = 10;
    LookingDirectionMode lookingDirectionMode = LookingDirectionMode::Movement;
    Ref<Object> target;
    LookingSource stableGroundedSource = LookingSource::Input;
    LookingSource unstableGroundedSource = LookingSource::Velocity;
    LookingSource notGroundedSource = LookingSource::Input;
};

/// Walking, running, jumping, crouching, falling and facing: the state that every other one returns to.
class NormalMovement : public MovementState {
public:
    PlanarMovementParameters planarMovementParameters;
    VerticalMovementParameters verticalMovementParameters;
    CrouchParameters crouchParameters;
    LookingDirectionParameters lookingDirectionParameters;

    // What effects, debuffs, weapons and slaps change. Only their writers reset them.
    float m_currentSpeedMultiplier = 1;
    float m_accelerationMultiplier = 1;
    float m_ungroundedDeaccelerationMultiplier = 1;  ///< air control; needs a material controller
    float m_gravityMul = 1;
    float m_gravityAscending = 1;  ///< while rising; needs a material controller
    float m_jumpMultiplier = 1;
    float m_invert = 1;  ///< -1 steers the wrong way

    int notGroundedJumpsLeft = 0;

    Event<> OnJumpPerformed;
    Event<bool> OnGroundedJumpPerformed;
    Event<int> OnNotGroundedJumpPerformed;  ///< with the air jumps left
    /// This state has taken over, from whichever other.
    Event<> entered;

    bool UseGravity() const { return verticalMovementParameters.useGravity; }
    void SetUseGravity(bool use) { verticalMovementParameters.useGravity = use; }
    /// Steering in the air comes back from nothing over that many seconds.
    void ReduceAirControl(float duration = 0.5f);

    void OnCreate() override;
    void OnStart() override;
    void OnEnabled() override;
    void OnDeactivated() override;

    void CheckExitTransition() override;
    void EnterBehaviour(float dt, MovementState* from) override;
    void UpdateBehaviour(float dt) override;
    void PreSimulation(float dt) override;
    void PostSimulation(float dt) override;
    void ExitBehaviour(float dt, MovementState& to) override;

private:
    struct Motion {
        float acceleration = 0;
        float deceleration = 0;
        float angleAccelerationMultiplier = 1;
    };

    void HandleSize(float dt);
    void HandleVelocity(float dt);
    void HandleRotation(float dt);
    void ProcessGravity(float dt);
    void ProcessJump(float dt);
    void ProcessRegularJump(float dt);
    void ProcessJumpCancel();
    void SetJumpDirection() { jumpDirection = Actor().ConstrainedUp(); }
    void ProcessJumpDown(float dt);
    bool ProcessJumpDownAction() const;
    void JumpDown(float dt);
    JumpResult CanJump() const;
    void ProcessPlanarMovement(float dt);
    Vec3 TargetPlanarVelocity();
    void SetMotionValues(Vec3 target);
    Vec3 WantedLookingDirection() const;

    Ref<MaterialController> materialController;
    Motion currentMotion;
    float currentPlanarSpeedLimit = 0;
    Vec3 jumpDirection = kUp;
    bool groundedJumpAvailable = true;
    bool isAllowedToCancelJump = false;
    bool wantToRun = false;
    bool wantToCrouch = false;
    bool isCrouched = false;
    bool reducedAirControlFlag = false;
    double reducedAirControlInitialTime = 0;
    float reductionDuration = 0.5f;
};

}  // namespace kv
