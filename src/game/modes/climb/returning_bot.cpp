/*
 * Adds a periodic check to waypoint following that sends a bot which has dropped too low back to a
 * waypoint it has already reached. Arrivals build the history, and each return cuts it back to the
 * part before the waypoint chosen.
 */
#include "game/modes/climb/returning_bot.h"

#include "engine/character/character_actor.h"

namespace kv {

void AIReturnAutoFindWaypointBehaviour::OnDestinationReached() {
    // Recorded before the base class handles the arrival, while `m_currentWaypoint` is still the
    // one reached.
    if (std::ranges::count(m_prevWaypoints, m_currentWaypoint) == 0) m_prevWaypoints.push_back(m_currentWaypoint);
    AIFollowWaypointBehaviour::OnDestinationReached();
}

void AIReturnAutoFindWaypointBehaviour::UpdateBehaviour(float dt) {
    if ((m_currentTime += dt) >= m_interval) {
        // Keeps the remainder: a check at 5.02 seconds leaves 0.02 towards the next.
        m_currentTime -= m_interval;
        GoBackIfLost();
    }
    AIFollowWaypointBehaviour::UpdateBehaviour(dt);
}

void AIReturnAutoFindWaypointBehaviour::GoBackIfLost() {
    const Vec3 feet = Actor().Position();
    // With the waypoint at height 10, feet at 6 are lost and feet at 8 are not.
    if (m_prevWaypoints.empty() || m_currentWaypoint->Position().y - feet.y <= m_disconnectDistanceY) return;

    const float lostBy = Distance(feet, m_currentWaypoint->Position());
    // The newest waypoint is the fallback when none is within jumping height.
    size_t best = m_prevWaypoints.size() - 1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = m_prevWaypoints.size(); i-- > 0;) {
        const Vec3 earlier = m_prevWaypoints[i]->Position();
        // Ends the search, not just this step: everything older than the first waypoint farther
        // away than the current one is ignored.
        if (Distance(feet, earlier) > lostBy) break;
        const float distance = WaypointUtils::XZDistance(feet, earlier);
        if (std::abs(earlier.y - feet.y) <= m_jumpableY && distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    m_currentWaypoint = m_prevWaypoints[best];
    // Drops the chosen waypoint as well, since reaching it records it again. With A, B, C and D
    // recorded and B chosen, only A stays.
    m_prevWaypoints.resize(best);
}

}  // namespace kv
