/*
 * Walks a bot over the waypoint graph on mesh paths that are planned afresh at intervals. Each
 * update may queue a plan, call a stop after enough distance, then steer for the next corner.
 * Plans are made and corners advanced only on the ground. At the waypoint itself NextStep starts
 * PauseAtWaypoint, which picks the successor and queues a new plan. Both kinds of pause share
 * m_isWaiting, which suspends steering until their routine clears it.
 */
#include "game/bots/navmesh_waypoints.h"

#include "engine/character/character_actor.h"
#include "engine/core/random.h"
#include "engine/navigation/navigation.h"

namespace kv {
namespace {

Vec3 Snapped(Vec3 point, float within) { return nav::NearestPoint(point, within).value_or(point); }

}  // namespace

void AINavmeshWaypointBehaviour::EnterBehaviour(float) {
    if (!m_currentWaypoint) m_currentWaypoint = m_spawnWaypoint;
    if (m_currentWaypoint) m_currentDes = m_currentWaypoint->Position();
    navMeshPath.clear();
    m_currentPos = Actor().Position();
    // Leaving the behaviour ended whatever pause it was in.
    m_isWaiting = false;
}

void AINavmeshWaypointBehaviour::ResetAction() {
    m_currentCorner = 1;
    m_queued = true;
}

void AINavmeshWaypointBehaviour::UpdateBehaviour(float dt) {
    if (!m_currentWaypoint) return;
    const CharacterActor& actor = Actor();
    if ((m_currentTime += dt) >= m_interval) {
        m_queued = true;
        // Carries the remainder over: at an interval of 0.2, a total of 0.21 leaves 0.01 for the
        // next one.
        m_currentTime -= m_interval;
    }
    if (actor.IsGrounded() && Distance(actor.Position(), m_currentPos) > m_stopDis) {
        m_currentPos = actor.Position();
        OnDestinationReached();
    }
    if (m_isWaiting) return SetMovementAction({});

    if (actor.IsGrounded()) {
        if (std::exchange(m_queued, false)) CalculatePath();
        const float left = WaypointUtils::XZDistance(actor.Position(), m_nextPoint);
        if (left <= m_aiData.m_toleranceOverride) NextStep();
    }
    // NextStep may have begun a pause, which new movement would override.
    if (m_isWaiting) return;
    Steer(dt);
    SetJump();
}

void AINavmeshWaypointBehaviour::Steer(float dt) {
    constexpr float kStraightOnInterval = 0.1f;
    if (!m_selfWaitQueued) return SetMovementAction(m_nextPoint - Actor().Position());
    if ((moveUpdateTimer += dt) < kStraightOnInterval) return;
    moveUpdateTimer = 0;
    SetMovementAction(m_currentWaypoint->Position() - Actor().Position());
}

void AINavmeshWaypointBehaviour::CalculatePath() {
    const Vec3 position = Actor().Position();
    if (m_prevWp && m_prevWp->m_waypointType == WaypointType::SELF_WAIT &&
        Distance(position, m_prevWp->Position()) > 3) {
        // More than 3 metres from the gate, ordinary path following takes over again.
        m_selfWaitQueued = false;
    }
    m_currentCorner = 1;
    navMeshPath = nav::FindPath(Snapped(position, 2), Snapped(m_currentDes, 2));
    // Where the mesh gives out short of the waypoint, at a gap or a ladder, it runs and jumps on from there.
    if (navMeshPath.size() < 2 || Distance(navMeshPath.back(), m_currentDes) > 1) {
        // A path of one or two points gives way to a straight line: {start, A} becomes {position,
        // waypoint}. A longer one keeps its corners and gains the waypoint as its last, so index 1
        // exists in either case.
        if (navMeshPath.size() <= 2) navMeshPath = {position};
        navMeshPath.push_back(m_currentDes);
    }
    m_nextPoint = navMeshPath[1];
}

void AINavmeshWaypointBehaviour::NextStep() {
    if (Distance(Actor().Position(), m_currentDes) <= m_aiData.m_toleranceOverride) {
        m_selfWaitQueued = false;
        Start(PauseAtWaypoint());
        return;
    }
    if (m_currentCorner < navMeshPath.size()) {
        const Vec3 corner = navMeshPath[m_currentCorner++];
        const Vec3 aside = WaypointUtils::CenterToTargetDir();
        // The shifted point may lie off the mesh; with no mesh within 0.5 metres of it, the exact
        // corner is used.
        m_nextPoint = nav::NearestPoint(corner + aside * Random().Float(0.2f, 0.8f), 0.5f).value_or(corner);
    }
    if (m_currentCorner >= navMeshPath.size()) {
        // Restarting the timer keeps the interval from asking for a second plan right after this
        // one.
        m_currentTime = 0;
        m_queued = true;
    }
}

Routine AINavmeshWaypointBehaviour::PauseAtWaypoint() {
    StandStill();
    if (m_currentWaypoint->m_waypointType == WaypointType::SELF_WAIT) {
        m_selfWaitQueued = true;
        co_await WaitForGate();
    }
    m_isWaiting = false;
    m_queued = true;
    GetNextWaypoint();
}

void AINavmeshWaypointBehaviour::GetNextWaypoint() {
    m_prevWp = m_currentWaypoint;
    AIFollowWaypointBehaviour::GetNextWaypoint();
}

void AINavmeshWaypointBehaviour::OnDestinationReached() {
    // Ends an earlier rest, so that it cannot clear m_isWaiting during a new one.
    m_w.Stop();
    if (m_slapBehaviour && Random().Float() <= slapRate) {
        Actor().Get<CharacterBrain>().SetAIBehaviour(*m_slapBehaviour);
    } else {
        m_w = Start(Rest());
    }
}

Routine AINavmeshWaypointBehaviour::Rest() {
    StandStill();
    if (m_currentWaypoint->m_waypointType == WaypointType::SELF_WAIT) {
        co_await WaitForGate();
    } else {
        co_await RandomPause();
    }
    m_isWaiting = false;
}

void SimpleAgent::OnFrame() {
    // With no mesh within 100 metres of the target, the agent is sent to where it already is.
    m_agent->SetDestination(nav::NearestPoint(m_target->Position(), 100).value_or(m_agent->Position()));
}

}  // namespace kv
