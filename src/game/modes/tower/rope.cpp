/*
 * Two rope hazards: one flicks a character that enters its zone, the other shoves it sideways
 * through the slap system.
 */
#include "game/modes/tower/rope.h"

#include "game/characters/shield_component.h"
#include "game/foundation/tags.h"

namespace kv {

void Rope::OnZoneEnter(Collider& other) {
    constexpr float kFlick = 6;  // metres a second
    CharacterActor* actor = other.Character();
    if (!actor || (other.HasTag(tags::kPlayer) && ShieldComponent::IsOn())) return;
    actor->ForceNotGrounded();
    // Adds to the velocity the character already has. One standing level with the rope gains 6 m/s
    // towards it and 6 up, about 8.5 in all.
    actor->SetVelocity(actor->Velocity() + (Normalized(Position() - actor->Position()) + kUp) * kFlick);
}

void SlapHitBoxRope::ProcessEnterAction(CharacterActor& actor) {
    if (SlapReactor* target = TargetOf(actor.Self()))
        Shove(*target, leftForce ? -Self().Right() : Self().Right(), true);
}

}  // namespace kv
