/*
 * Turns goals into movement that the puppet holds until another node replaces or resets it. The
 * two followers steer for the next corner of a path and head straight for the target when there is
 * none. Waits and walks count time from the tick, and the last two services deal with a rival that
 * is blocked or shut in.
 */
#include "game/modes/base/rivals/movement_nodes.h"

#include "engine/core/random.h"
#include "engine/navigation/navigation.h"
#include "game/modes/base/base_manager.h"
#include "game/modes/base/character_status.h"
#include "game/modes/base/rivals/ai_puppet_behavior.h"

namespace kv {

using bt::Status;

namespace {

/// Heads for the next corner of the way to the mesh within `snap` of the goal. False, standing still, without a way.
bool SteerAlongPath(AIPuppetBehavior& puppet, Vec3 from, Vec3 goal, float snap) {
    puppet.ResetMovement();
    // A goal with no mesh nearby is used as it is. The first corner is the start, so a way needs
    // at least two.
    const std::vector<Vec3> corners = nav::FindPath(from, nav::NearestPoint(goal, snap).value_or(goal));
    if (corners.size() < 2) return false;
    puppet.MoveInDirection(corners[1] - corners[0]);
    return true;
}

float Deviation(float range) { return range > 0 ? Random().Float(-range, range) : 0; }

}  // namespace

Status CCPMoveTowards::Execute(const bt::Tick& tick) {
    if (!m_target.Value()) return Status::Failure;
    const Vec3 goal = m_target.Value()->Position();
    if (Distance(goal, m_puppet->Actor().Position()) < m_minDistance.Value()) {
        if (m_stopOnReached) m_puppet->ResetMovement();
        return Status::Success;
    }
    // The time carries over between runs, as there is no Enter. With 0.25-second ticks it reads 0,
    // 0.25, 0.5, so every third update plans.
    if (m_sincePlan >= refreshTime) {
        m_sincePlan = 0;
        m_direct = !SteerAlongPath(*m_puppet, tick.self.Position(), goal, 3);
    } else {
        m_sincePlan += tick.delta;
    }
    if (m_direct) m_puppet->MoveTowards(goal);
    return Status::Running;
}

void MoveTowardsService::Run(const bt::Tick& tick) {
    if (!m_target.Value()) return;
    const Vec3 goal = m_target.Value()->Position();
    const bool direct = !SteerAlongPath(*m_puppet, tick.self.Position(), goal, 1);
    // Comes after the steering, whose heading it has to cancel. Height is ignored, unlike in
    // CCPMoveTowards.
    if (m_stopOnReached && Length(Flat(goal - m_puppet->Position())) < m_minDistance) m_puppet->ResetMovement();
    if (direct) m_puppet->MoveTowards(goal);
}

void CCPMoveInDirection::Enter(const bt::Tick&) {
    if (m_isRandom) m_angleOffset = Random().Float(0, 360);
    m_left = m_interval + Deviation(m_randomOffset);
    m_puppet->MoveInDirection(Yaw(m_angleOffset) * m_puppet->Self().Forward());
}

Status CCPMoveInDirection::Execute(const bt::Tick& tick) {
    m_left -= tick.delta;
    return m_left <= 0 ? Status::Success : Status::Running;
}

Status CCPStopMove::Execute(const bt::Tick&) {
    m_puppet->ResetMovement();
    return Status::Success;
}

void CCPJumpService::Run(const bt::Tick&) { m_puppet->Jump(); }

void DynamicWait::Enter(const bt::Tick&) {
    // The deviation shifts the start: for 2 seconds give or take 0.5, the timer begins between
    // -0.5 and 0.5 and still runs to 2.
    if (!continueOnRestart) m_timer = Deviation(randomDeviation);
}

Status DynamicWait::Execute(const bt::Tick& tick) {
    if (m_timer < time.Value()) {
        m_timer += tick.delta;
        return Status::Running;
    }
    // Enter leaves the timer alone in this mode, so without this the next wait would end at once.
    if (continueOnRestart) m_timer = Deviation(randomDeviation);
    return Status::Success;
}

void CCPValidDistanceService::Enter(const bt::Tick& tick) {
    m_lastPosition = tick.self.Position();
    m_tries = 0;
}

void CCPValidDistanceService::Run(const bt::Tick& tick) {
    constexpr float kHeadway = 3;
    if (!m_slapHittable->CanBeHit() || !m_targetTransform.Value()) return;
    const Vec3 position = tick.self.Position();
    const bool blocked = m_characterActor->HasWallContact() && Distance(position, m_lastPosition) <= kHeadway &&
                         Distance(position, m_targetTransform.Value()->Position()) > m_minDistance;
    m_lastPosition = position;
    // One free check starts the count again; with 3 tries, the third blocked check in a row sets
    // the flag.
    m_tries = blocked ? m_tries + 1 : 0;
    if (blocked && m_tries >= m_maxTries) {
        m_tries = 0;
        m_isStuck.Set(true);
    }
}

void TeleportToBaseService::Run(const bt::Tick&) {
    CharacterStatus& self = *m_self.Value();
    if (self.ForeignBase() && self.ForeignBase()->RemainingTimer() > 10) self.TeleportToBase();
}

}  // namespace kv
