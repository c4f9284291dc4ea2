/*
 * Steers a colour bot to its block each frame, unless it is waiting or in the middle of a dodge.
 * Reaction delays, waits on a wrong block and dodges are all routines of the bot, so
 * `StopRoutines` cancels whichever of them is pending.
 */
#include "game/modes/colour_block/colour_bot.h"

#include "engine/core/random.h"
#include "game/bots/waypoint.h"

namespace kv {

void AIColorBlockBehaviour::SetDestination(Vec3 point, ColorEnum target, ColorEnum current) {
    m_currentDes = point;
    m_isWaiting = false;
    // Compared only here, so a new target colour needs a new call.
    m_headsForTarget = target == current;
}

void AIColorBlockBehaviour::SetReactionDelay() {
    StandStill();
    StopRoutines();
    Start(React());
}

Routine AIColorBlockBehaviour::React() {
    co_await Seconds(Random().Float(0, 0.6f));
    m_isWaiting = false;
}

void AIColorBlockBehaviour::UpdateBehaviour(float) {
    if (m_isWaiting) return;
    // A dodge comes before the arrival check, so a bot cannot arrive until the dodge is over.
    if (m_avoidCoroutine.IsRunning()) {
        SetMovementAction(m_avoidDir);
    } else if (WaypointUtils::XZDistance(Actor().Position(), m_currentDes) <= m_diffTolerance) {
        return OnDestinationReached();
    } else {
        SetMovementAction(m_currentDes - Actor().Position());
    }
    SetJump();
}

void AIColorBlockBehaviour::OnDestinationReached() {
    StandStill();
    if (m_headsForTarget) return;
    StopRoutines();
    Start(TryAnotherBlock());
}

Routine AIColorBlockBehaviour::TryAnotherBlock() {
    co_await Seconds(Random().Float(m_minWaitDur, m_maxWaitDur));
    m_pickNewBlockEvent(*this);
    m_isWaiting = false;
}

void AIColorBlockBehaviour::AvoidanceAction(CharacterActor& other) {
    if (!m_canAvoid || m_avoidCoroutine.IsRunning()) return;
    const float angle = Random().Float(60, 100);
    // Turns 60 to 100 degrees to either side of the direction to the other character: 90 is
    // straight sideways, 100 slightly away.
    m_avoidDir = Yaw(Random().Chance(0.5f) ? angle : -angle) * Normalized(Flat(other.Position() - Actor().Position()));
    m_avoidCoroutine = Start(Dodge());
}

// Only a timer: the dodge lasts as long as this routine is running.
Routine AIColorBlockBehaviour::Dodge() { co_await Seconds(m_avoidanceCooldown); }

void AIColorBlockBehaviour::SetAvoidanceState(bool on) {
    m_canAvoid = on;
    // With the reaction or retry routine gone, a bot whose `m_isWaiting` is set keeps it until the
    // next `SetDestination`.
    StopRoutines();
}

}  // namespace kv
