/*
 * Walks a bot along linked waypoints: reaching one starts a wait, the wait ends by drawing a
 * random successor, and that becomes the new destination. A waypoint without successors ends the
 * route and hands the bot to wandering, from which a reset brings it back to the spawn waypoint.
 * The pauses also roll whether the bot's slap trigger is armed. The two zone components at the end
 * reset the bot on death zones and fire its slap at characters nearby.
 */
#include "game/bots/follow_waypoints.h"

#include "engine/character/character_actor.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/foundation/tags.h"

namespace kv {
namespace {

/// Metres. A bot that is sent somewhere need not get there exactly.
constexpr float kForcedMargin = 2;

}  // namespace

// A null waypoint leaves the current target as it is. The margin is at least 2: an override of -1
// gives 2, and one of 5 stays 5.
void AIFollowWaypointBehaviour::ForceSetDes(WaypointScript* waypoint) {
    if (!waypoint) return;
    m_currentWaypoint = waypoint;
    m_currentDes = waypoint->Position();
    m_currentMargins = std::max(waypoint->m_overrideMargins, kForcedMargin);
}

void AIFollowWaypointBehaviour::ResetCharacter() {
    ForceSetDes(m_spawnWaypoint.Get());
    m_obstacleJump = false;
    ParkourAIBase::ResetCharacter();
    CharacterBrain& brain = Actor().Get<CharacterBrain>();
    // A bot that finished its route is left wandering, so this behaviour has to be made current
    // again.
    if (dynamic_cast<AIWandering*>(brain.CurrentBehaviour())) brain.SetAIBehaviour(*this);
}

void AIFollowWaypointBehaviour::EnterBehaviour(float dt) {
    ParkourAIBase::EnterBehaviour(dt);
    if (!m_spawnWaypoint) return;
    ForceSetDes(m_spawnWaypoint.Get());
    // Must follow `ForceSetDes`, since the radius and direction are taken from the current
    // waypoint.
    DrawOffset(OffsetRadius());
}

void AIFollowWaypointBehaviour::UpdateBehaviour(float dt) {
    if (!m_currentWaypoint) return;
    // Recomputed on each update so that the target follows a waypoint that moves.
    m_currentDes = m_currentWaypoint->Position() + m_currentOffset;
    ParkourAIBase::UpdateBehaviour(dt);
}

void AIFollowWaypointBehaviour::OnDestinationReached() {
    // Ends any earlier wait, so that two waits cannot both pick a successor.
    StopRoutines();
    SetMovementAction({});
    if (!m_currentWaypoint->m_nextWaypoints.empty()) {
        Start(PerformWait());
        return;
    }
    m_onGoalReachedEvent(*this);
    m_isWaiting = true;
    if (auto* wandering = Find<AIWandering>()) {
        wandering->SetWanderType(WanderType::AROUND);
        Actor().Get<CharacterBrain>().SetAIBehaviour(*wandering);
    }
}

Routine AIFollowWaypointBehaviour::PerformWait() {
    m_isWaiting = true;
    // A value of zero or more replaces the gate: 2 waits two seconds and 0.05 counts as zero. A
    // negative value leaves the choice to the waypoint's type. The random pause is added in each
    // case.
    if (const float extra = m_currentWaypoint->m_overrideWait; extra >= 0) {
        co_await Seconds(extra < 0.1f ? 0 : extra);
    } else if (m_currentWaypoint->m_waypointType == WaypointType::SELF_WAIT) {
        co_await WaitForGate();
    }
    RollSlap();
    co_await RandomPause();
    m_isWaiting = false;
    GetNextWaypoint();
}

Routine AIFollowWaypointBehaviour::WaitForGate() {
    co_await Until([this] { return m_currentWaypoint->CanMove(); });
}

Wait AIFollowWaypointBehaviour::RandomPause() const {
    return Seconds(Random().Float(m_aiData.m_minWaitTimeOverride, m_aiData.m_maxWaitTimeOverride));
}

void AIFollowWaypointBehaviour::GetNextWaypoint() {
    if (!m_currentWaypoint) {
        m_isWaiting = true;
        return;
    }
    if (m_currentWaypoint->m_nextWaypoints.empty()) return;
    const Ref<WaypointScript> next = Random().Pick(m_currentWaypoint->m_nextWaypoints);
    if (!next) return Log::Error("Next waypoint is null");

    m_currentWaypoint = next;
    // A negative override falls back to the bot's own tolerance, while 0 is kept as a real margin.
    m_currentMargins = next->m_overrideMargins >= 0 ? next->m_overrideMargins : m_aiData.m_toleranceOverride;
    // The bot holds its place until this next waypoint's gate opens, and only then gets its
    // destination.
    if (next->m_waypointType == WaypointType::WAIT) {
        StopRoutines();
        Start(WaitForPlatform());
        return;
    }
    DrawOffset(OffsetRadius());
    SetCurrentDes(next->Position() + m_currentOffset);
}

Routine AIFollowWaypointBehaviour::WaitForPlatform() {
    StandStill();
    co_await WaitForGate();
    m_isWaiting = false;
    // Uses the waypoint's radius even when the bot has an offset of its own.
    DrawOffset(m_currentWaypoint->GetRandomRadius());
    SetCurrentDes(m_currentWaypoint->Position() + m_currentOffset);
}

float AIFollowWaypointBehaviour::OffsetRadius() const {
    const float own = m_aiData.m_randomOffsetOverride;
    return own > 0 ? own : m_currentWaypoint->GetRandomRadius();
}

void AIFollowWaypointBehaviour::DrawOffset(float radius) {
    const Vec3 direction = m_currentWaypoint->Self().Rotation() * WaypointUtils::CenterToTargetDir();
    m_currentOffset = direction * Random().Float(0, radius);
}

// The middle band keeps the previous state. With `slapRate` 0.4 and `ratePlus` 0.1 the chance is
// 0.3: a roll up to 0.3 arms the trigger, one from 0.6 disarms it, and 0.45 changes nothing.
void AIFollowWaypointBehaviour::RollSlap() {
    constexpr float kKeepsItsMind = 0.3f;
    if (!slapTrigger) return;
    const float roll = Random().Float();
    const float chance = slapRate * 0.5f + ratePlus;
    if (roll <= chance) {
        slapTrigger->SetEnabled(true);
    } else if (roll >= chance + kKeepsItsMind) {
        slapTrigger->SetEnabled(false);
    }
}

void AIFollowWaypointBehaviour::ResetSlapTrigger() {
    if (slapTrigger) slapTrigger->SetEnabled(false);
}

void AIFollowWaypointBehaviour::SlapRandom() {
    if (m_slapAction->CanHit()) m_slapAction->StartHit();
    if (m_slapAction->CanAbility()) m_slapAction->StartAbility();
}

void CharacterReset::OnZoneEnter(Collider& other) {
    if (other.HasTag(tags::kDeath)) m_behaviour->ResetCharacter();
}

void SlapTrigger::OnZoneEnter(Collider& other) {
    // Colliders inside the bot's own hierarchy are skipped, so that it does not react to itself.
    if (other.Self().IsInside(*parrentTranform) || !(other.HasTag(tags::kPlayer) || other.HasTag(tags::kBot))) return;
    m_aiFollow->SlapRandom();
    // One entry uses up the trigger, which stays off until a later `RollSlap` arms it.
    m_aiFollow->ResetSlapTrigger();
}

}  // namespace kv
