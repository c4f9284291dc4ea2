/*
 * Flies the character by replacing its whole velocity each update, from the input and, with an
 * external reference, from where that looks. SetFlying switches grounding, rotation and the
 * animation layer together. Once m_isCarpet is cleared, the exit check queues the return to normal
 * movement.
 */
#include "game/characters/carpet_movement.h"

#include "engine/animation/animator.h"
#include "game/characters/normal_movement.h"

namespace kv {

void CarpetMovement::CheckExitTransition() {
    if (!Controller().m_isCarpet) Controller().EnqueueTransition<NormalMovement>();
}

void CarpetMovement::SetFlying(bool flying) {
    constexpr int kCarpetLayer = 3;
    Actor().m_alwaysNotGrounded = flying;
    Actor().m_constrainRotation = !flying;
    if (Actor().m_animator) Actor().m_animator->SetLayerWeight(kCarpetLayer, flying ? 1 : 0);
}

void CarpetMovement::UpdateBehaviour(float) {
    CharacterActor& actor = Actor();
    const StateController& controller = Controller();
    Vec3 velocity = controller.InputMovementReference() * targetPlanarSpeed;

    if (controller.m_movementReference == MovementReference::External && controller.m_externalReference) {
        const Vec3 view = controller.m_externalReference->Forward();
        // At a vertical speed of 10, a view.y of 0.5 adds 5 upwards, but looking up while at rest
        // does not lift.
        if (LengthSquared(actor.PlanarVelocity()) >= 0.02f) velocity += kUp * (targetVerticalSpeed * view.y);
        Self().SetForward(view);
    } else {
        actor.Face(velocity);
    }
    actor.SetVelocity(velocity);
}

}  // namespace kv
