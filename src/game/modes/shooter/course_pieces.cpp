/*
 * Moves things when characters enter: a fan pushes them, a trigger plays an animation once, and a
 * zone releases a ball. The ball's active state doubles as the mark that a run is under way.
 */
#include "game/modes/shooter/course_pieces.h"

#include "engine/tween/tween_animation.h"
#include "game/foundation/tags.h"

namespace kv {

void FanTrigger::ProcessStayAction(CharacterActor& actor) {
    if (!actor.IsEnabled()) return;
    // Only the direction of `m_direction` counts, not its length: (0, 2, 0) blows as hard as (0,
    // 1, 0).
    actor.Body().AddForce(Normalized(m_direction) * m_blowForce * (actor.IsGrounded() ? 1 : m_notGroundedForceScale));
}

void Interactable_Tween::OnCreate() {
    if (!m_anim) m_anim = Self().FindInParents<TweenAnimation>();
}

void Interactable_Tween::ProcessEnterAction(CharacterActor& actor) {
    if (!actor.HasTag(tags::kPlayer)) return;
    m_anim->Play();
    Self().SetActive(false);
}

void BallZone::OnCreate() {
    Object& ball = _tweenPath->Self();
    _localPos = ball.LocalPosition();
    ball.SetActive(false);
    // Hiding the ball at the end of its path is also what lets OnZoneEnter send it again.
    _tweenPath->completed.Listen(ball, [&ball] { ball.SetActive(false); });
}

void BallZone::OnZoneEnter(Collider& other) {
    Object& ball = _tweenPath->Self();
    if (!other.HasTag(tags::kPlayer) || ball.IsActive()) return;
    ball.SetLocalPosition(_localPos);
    ball.SetActive(true);
    _tweenPath->Restart();
}

}  // namespace kv
