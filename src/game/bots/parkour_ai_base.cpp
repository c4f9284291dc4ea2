/*
 * Steers a bot straight at m_currentDes and decides after each move whether to press jump. On
 * arrival the update calls OnDestinationReached instead of moving, and a subclass can set the next
 * goal there. While m_isWaiting is set, the base update does nothing. The wandering bot reuses
 * this loop and mainly supplies destinations.
 */
#include "game/bots/parkour_ai_base.h"

#include "engine/core/random.h"
#include "game/bots/waypoint.h"
#include "game/characters/normal_movement.h"
#include "game/foundation/tags.h"

namespace kv {

void ParkourAIBase::EnterBehaviour(float) { m_currentMargins = m_aiData.m_toleranceOverride; }

void ParkourAIBase::ExitBehaviour(float) { StopRoutines(); }

void ParkourAIBase::ResetCharacter() {
    // Routines end first, so a leftover pause cannot resume after the reset. EnterBehaviour is
    // virtual, so a subclass sets itself up again too.
    StopRoutines();
    m_isWaiting = false;
    characterActions.Reset();
    EnterBehaviour(0);
}

void ParkourAIBase::ForceStopAndMovement(bool stop) {
    m_isWaiting = stop;
    if (stop) SetMovementAction({});
}

void ParkourAIBase::StandStill() {
    m_isWaiting = true;
    characterActions.Reset();
}

void ParkourAIBase::UpdateBehaviour(float) {
    if (m_isWaiting) return;
    if (HasArrived()) {
        OnDestinationReached();
    } else {
        SetMovementAction(m_currentDes - Actor().Position());
    }
    SetJump();
}

// Measured against the bot's own up, which on a wall is not the world's.
bool ParkourAIBase::HasArrived() const {
    const CharacterActor& actor = Actor();
    const Vec3 way = m_currentDes - actor.Position();
    // Splits the way into height along the bot's up and distance across it. With margins of 0.5
    // and a height tolerance of 2.5, a goal 0.3 across and 2 up is reached; 4 up is not, but 4
    // down is if the bot is grounded.
    const float rise = Dot(way, actor.ConstrainedUp());
    if (Length(way - actor.ConstrainedUp() * rise) > m_currentMargins) return false;
    return std::abs(rise) <= m_aiData.m_yTolerance || (actor.IsGrounded() && rise < 0);
}

bool ParkourAIBase::FacesWall() const {
    const CharacterActor& actor = Actor();
    return actor.HasWallContact() && Angle(Flat(actor.Forward()), Flat(-actor.WallContact().normal)) <= 40;
}

void ParkourAIBase::SetJump() {
    const CharacterActor& actor = Actor();
    bool wanted = actor.AirTime() >= 0.5f && m_normalMovement->notGroundedJumpsLeft > 0;
    if (actor.IsGrounded()) {
        // The obstacle flag is read last, so it is used up only when nothing else has asked for
        // the jump.
        wanted = FacesWall() || actor.IsOnEdge() || actor.IsOnUnstableGround() || std::exchange(m_obstacleJump, false);
    }
    // Only a fresh press jumps, so a button that is still down comes up for a step first.
    characterActions.jump.value = wanted && !characterActions.jump.value;
}

void JumpTrigger::OnCreate() {
    auto& box = Get<BoxCollider>();
    const Vec3 growth = m_parkourAI->m_aiData.m_jumpDetectorPlus;
    box.SetSize(box.Size() + growth);
    box.SetCenter(box.Center() + growth);
}

void JumpTrigger::OnZoneEnter(Collider& other) {
    if (other.HasTag(tags::kKillBlock) || other.HasTag(tags::kJumpBlock)) m_parkourAI->m_obstacleJump = true;
}

// A bot that reaches the end a second time wanders there, not back at the first spot.
void AIWandering::EnterBehaviour(float dt) {
    ParkourAIBase::EnterBehaviour(dt);
    m_wanderSet = false;
    m_currentDes = m_center = Actor().Position();
}

void AIWandering::UpdateBehaviour(float dt) {
    if (!m_wanderSet && Actor().IsGrounded()) {
        m_wanderSet = true;
        m_center = Actor().Position();
        OnDestinationReached();
    }
    ParkourAIBase::UpdateBehaviour(dt);
}

void AIWandering::OnDestinationReached() {
    if (m_wanderType == WanderType::AROUND) m_currentDes = m_center + WaypointUtils::CenterToTargetDir() * 2.0f;
}

// Loops until the routines are stopped, as on exit or reset. The first destination comes after one
// full m_wanderTime, and taking the bounds by value keeps them alive across the waits.
Routine AIWandering::WanderIn(Bounds bounds) {
    for (;;) {
        co_await Seconds(m_wanderTime);
        m_currentDes = {Random().Float(bounds.min.x, bounds.max.x), Actor().Position().y,
                        Random().Float(bounds.min.z, bounds.max.z)};
    }
}

}  // namespace kv
