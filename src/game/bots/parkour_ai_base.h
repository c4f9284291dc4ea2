#pragma once

#include "engine/character/character_brain.h"
#include "engine/character/character_detector.h"

namespace kv {

class NormalMovement;

/// What makes one course bot quicker or surer than another.
struct G3_AIData {
    float m_minWaitTimeOverride = 0.05f;  ///< seconds of pause at a waypoint
    float m_maxWaitTimeOverride = 0.5f;
    Vec3 m_jumpDetectorPlus{0};        ///< growth of the jump detector: a bigger one jumps earlier
    float m_randomOffsetOverride = 0;  ///< metres around a waypoint that it aims at; 0 leaves it to the waypoint
    float m_toleranceOverride = 0.5f;  ///< metres within which it has arrived
    float m_yTolerance = 2.5f;         ///< and metres of height
};

/// Runs to a destination and jumps at walls, brinks and obstacles on the way.
class ParkourAIBase : public AIBehaviour {
public:
    G3_AIData m_aiData;
    Ref<NormalMovement> m_normalMovement;
    bool m_obstacleJump = false;  ///< the jump detector has seen something

    bool IsWaiting() const { return m_isWaiting; }
    Vec3 CurrentDes() const { return m_currentDes; }
    virtual void SetCurrentDes(Vec3 position) { m_currentDes = position; }
    /// Holds the bot where it is, or lets it go on.
    void ForceStopAndMovement(bool stop);
    /// Starts over, as after a respawn.
    virtual void ResetCharacter();
    virtual void ResetAction() {}
    /// Another character is in the way.
    virtual void AvoidanceAction(CharacterActor& /*other*/) {}

    void EnterBehaviour(float dt) override;
    void UpdateBehaviour(float dt) override;
    void ExitBehaviour(float dt) override;

protected:
    virtual void OnDestinationReached() {}
    virtual void SetJump();
    /// Waits with no button held.
    void StandStill();

    Vec3 m_currentDes{0};
    float m_currentMargins = 0;
    bool m_isWaiting = false;

private:
    bool HasArrived() const;
    bool FacesWall() const;
};

/// A trigger ahead of a bot that makes it jump over kill blocks and hurdles.
class JumpTrigger : public Component {
public:
    Ref<ParkourAIBase> m_parkourAI;

private:
    void OnCreate() override;
    void OnZoneEnter(Collider& other) override;
};

/// Tells a bot that stands on the ground of every other character that comes near.
class PlayerDetector : public CharacterDetector {
public:
    Ref<ParkourAIBase> m_ai;

private:
    void ProcessEnterAction(CharacterActor& other) override {
        if (&other != &m_ai->Actor() && m_ai->Actor().IsGrounded()) m_ai->AvoidanceAction(other);
    }
};

enum class WanderType { AROUND, IN_BOUNDS };

/// Runs about near the spot where it first stands, or inside a box.
class AIWandering : public ParkourAIBase {
public:
    float m_wanderTime = 2;  ///< seconds between destinations inside a box

    void SetWanderType(WanderType type) { m_wanderType = type; }
    void StartWanderBoudns(const Bounds& bounds) { Start(WanderIn(bounds)); }

    void EnterBehaviour(float dt) override;
    void UpdateBehaviour(float dt) override;

private:
    void OnDestinationReached() override;
    Routine WanderIn(Bounds bounds);

    WanderType m_wanderType = WanderType::AROUND;
    Vec3 m_center{0};
    bool m_wanderSet = false;
};

}  // namespace kv
