/*
 * Copies the body's state into named animator parameters, and does nothing for a character without
 * an animator. `Jetpack` and `NormalMovement` send the stance before the simulation and the speeds
 * after it, so the speeds shown are those the step left.
 */
#include "game/characters/movement_animation.h"

#include "engine/animation/animator.h"

namespace kv::movement_animation {

void ShowStance(const CharacterActor& actor, Vec2 stick) {
    Animator* animator = actor.m_animator.Get();
    if (!animator) return;
    animator->SetBool("Grounded", actor.IsGrounded());
    animator->SetBool("Stable", actor.IsStable());
    animator->SetFloat("HorizontalAxis", stick.x);
    animator->SetFloat("VerticalAxis", stick.y);
    animator->SetFloat("Height", actor.Height());
}

void ShowSpeeds(const CharacterActor& actor) {
    Animator* animator = actor.m_animator.Get();
    if (!animator) return;
    animator->SetFloat("VerticalSpeed", actor.VerticalSpeed());
    animator->SetFloat("PlanarSpeed", Length(actor.PlanarVelocity()));
}

}  // namespace kv::movement_animation
