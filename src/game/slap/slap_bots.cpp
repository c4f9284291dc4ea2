/*
 * Two routines and the frame update share the hunt. `Search` picks an enemy every two seconds,
 * `UseAbilities` tries the glove's power at random intervals, and the update renews the path,
 * walks its corners and starts a slap within reach. A slap attempt, a try at the power or an empty
 * search each hand the brain back to the waypoint behaviour, if the bot has one.
 */
#include "game/slap/slap_bots.h"

#include "engine/core/random.h"
#include "engine/navigation/navigation.h"
#include "game/slap/slap_action.h"
#include "game/slap/slap_roster.h"

namespace kv {
namespace {

constexpr float kReach = 2;  ///< metres, along the ground

}  // namespace

void AISlapBehaviour::EnterBehaviour(float) {
    m_currentEnemy = nullptr;
    m_corners.clear();
    characterActions.Reset();
    // Already past the interval, so the first update on the ground plans a path: with an interval
    // of 2, 2.1 is over the limit, and about 0.1 is carried into the next round.
    m_currentTime = m_interval + 0.1f;
    StopRoutines();
    Start(UseAbilities());
    Start(Search());  // last, since it may leave this behaviour at once
}

Routine AISlapBehaviour::Search() {
    for (;;) {
        m_currentEnemy = SelectEnemy();
        m_currentEnemy ? CalculatePath(m_currentEnemy->Position()) : ReturnToWaypoints();
        co_await Seconds(2);
    }
}

Routine AISlapBehaviour::UseAbilities() {
    for (;;) {
        co_await Seconds(Random().Float(4, 15));
        if (m_slapAction->CanAbility()) m_slapAction->StartAbility();
        ReturnToWaypoints();
    }
}

BaseRespawn* AISlapBehaviour::SelectEnemy() const {
    BaseRespawn* nearest = nullptr;
    float best = 0;
    for (const Ref<Object>& other : SlapRoster::Participants()) {
        auto* respawn = other->Find<BaseRespawn>();
        if (other == &Actor().Self() || !other->IsActive() || !respawn || respawn->isDead) continue;
        const float distance = Distance(other->Position(), Actor().Position());
        if (distance > m_scanRadius || (nearest && distance >= best)) continue;
        nearest = respawn;
        best = distance;
    }
    return nearest;
}

void AISlapBehaviour::CalculatePath(Vec3 des) {
    constexpr float kSnap = 2;
    constexpr size_t kMostCorners = 30;
    const Vec3 here = Actor().Position();
    const Vec3 start = nav::NearestPoint(here, kSnap).value_or(here);
    // A destination with no mesh point near it is replaced by the start, so the bot is not sent
    // off the mesh.
    std::vector<Vec3> corners = nav::FindPath(start, nav::NearestPoint(des, kSnap).value_or(start));
    // With no path found, the bot keeps the corners that it has.
    if (corners.empty()) return;
    corners.resize(std::min(corners.size(), kMostCorners));
    m_corners = std::move(corners);
    m_currentCorner = 0;
    // Passes over corners that are already within reach, but keeps the last. With corners 0, 1.5
    // and 6 metres away, it stops at index 2 and walks to the third.
    while (m_currentCorner + 1 < m_corners.size() &&
           WaypointUtils::XZDistance(here, m_corners[m_currentCorner]) < kReach) {
        ++m_currentCorner;
    }
    SetNextCorner();
}

void AISlapBehaviour::SetNextCorner() {
    if (m_currentCorner >= m_corners.size()) return;
    m_nextPoint = m_corners[m_currentCorner++];
    SetMovementAction(m_nextPoint - Actor().Position());
}

void AISlapBehaviour::UpdateBehaviour(float dt) {
    const Vec3 here = Actor().Position();
    if (Actor().IsGrounded() && (m_currentTime += dt) > m_interval) {
        m_currentTime -= m_interval;
        if (m_currentEnemy) CalculatePath(m_currentEnemy->Position());
    }
    // Without the check on `m_engagement`, every frame within reach would set off another slap.
    if (m_currentEnemy && !m_engagement.IsRunning() &&
        WaypointUtils::XZDistance(here, m_currentEnemy->Position()) <= kReach) {
        m_engagement = After(Random().Float(0.3f, 1), [this] { Engage(); });
    }
    if (WaypointUtils::XZDistance(here, m_nextPoint) <= 0.5f) {
        characterActions.Reset();
        SetNextCorner();
    }
    SetJump();
}

void AISlapBehaviour::Engage() {
    if (m_slapAction->CanHit()) m_slapAction->StartHit();
    ReturnToWaypoints();
}

void AISlapBehaviour::ReturnToWaypoints() {
    auto* waypoints = Find<AIFollowWaypointBehaviour>();
    auto& brain = Actor().Get<CharacterBrain>();
    // A routine or timer may get here when another behaviour is in charge, and must not take the
    // brain from it.
    if (waypoints && brain.CurrentBehaviour() == this) brain.SetAIBehaviour(waypoints);
}

}  // namespace kv
