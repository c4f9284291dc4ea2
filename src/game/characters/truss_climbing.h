#pragma once

#include "engine/character/state_controller.h"

namespace kv {

/// Makes the box collider of its object climbable.
class Truss : public Component {
public:
    Ref<BoxCollider> m_boxCollider;  ///< its object's when unset

    /// The highest and the lowest corner of its bounds.
    Vec3 TopPosition() const { return m_boxCollider->WorldBounds().max; }
    Vec3 BottomPosition() const { return m_boxCollider->WorldBounds().min; }
    Vec3 ClosestPoint(Vec3 point) const { return m_boxCollider->ClosestPoint(point); }
    /// Half a metre above its top.
    Vec3 ClosestPointOnTop(Vec3 point) const;
    /// Whether the point lies between its two ends.
    bool IsInRange(Vec3 point) const;

private:
    void OnCreate() override;
};

enum class LadderState { CLIMBING, LEAVING_TOP, LEAVING_BOTTOM };

/// Climbing a truss: pushing towards it goes up, pulling away goes down, and a jump lets go.
class CustomTrussClimbing : public MovementState {
public:
    float climbSpeed = 3;
    float verticalAcceleration = 10;
    float jumpVelocity = 10;

    Vec3 ReferencePosition() const { return Actor().Top(); }
    /// From the body to the truss's top, across the truss. Only while climbing.
    Vec3 ClosestVectorToTruss() const;

    bool CheckEnterTransition(MovementState& from) override;
    void CheckExitTransition() override;
    void EnterBehaviour(float dt, MovementState* from) override;
    void UpdateBehaviour(float dt) override;
    void PostSimulation(float dt) override;
    void ExitBehaviour(float dt, MovementState& to) override;

private:
    /// Makes the wall current if it is a truss that the character faces.
    bool Grab(const Contact& wall);
    bool IsAtTop() const;

    Ref<Truss> currentTruss;
    Vec3 verticalVelocity{0};
    LadderState m_ladderState = LadderState::CLIMBING;
    Vec3 m_norm{0};     ///< of the face being climbed
    float m_prevY = 0;  ///< the height at the last step on the truss
    float m_push = 0;   ///< 1 towards the truss, -1 away from it
};

}  // namespace kv
