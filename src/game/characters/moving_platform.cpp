/*
 * Moves an object to and fro with one tween for each leg, and judges every frame by its distance
 * from the start whether it is at an end.
 */
#include "game/characters/moving_platform.h"

namespace kv {

void CustomDoMove::OnStart() {
    if (m_useSelfAsStart) m_startPos = Position();
    m_endPos = m_useOffset ? m_startPos + m_offset : m_end->Position();
    m_dis = Distance(m_startPos, m_endPos);
    Self().SetInterpolated(true);
    Start(Shuttle());
}

Routine CustomDoMove::Shuttle() {
    co_await Seconds(m_startDelay);
    while (true) {
        co_await MoveAndPause(m_startPos);
        co_await MoveAndPause(m_endPos);
    }
}

Routine CustomDoMove::MoveAndPause(Vec3 to) {
    m_moveTween = tween::Move(Self(), to, m_moveSpeed).BySpeed().SetEase(Ease::Linear).InPhysicsStep();
    co_await Until([this] { return !m_moveTween.IsActive(); });
    co_await Seconds(m_waitTime);
}

void CustomDoMove::OnFrame() {
    // On a way of 20 metres the default bounds give the start up to 1 metre and the end from 19. A
    // way of no length stays at the start.
    const float percent = m_dis > 0 ? Distance(Position(), m_startPos) / m_dis * 100 : 0;
    m_moveProgress = percent <= m_percentStart ? MoveProgress::AT_START
                     : percent >= m_percentEnd ? MoveProgress::AT_END
                                               : MoveProgress::MOVING;
}

}  // namespace kv
