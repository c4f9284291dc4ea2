#pragma once

#include "game/slap/slap_hitbox.h"

namespace kv {

/// Trips whoever touches it: the character is flicked up and towards the rope's own position.
class Rope : public Component {
    void OnZoneEnter(Collider& other) override;
};

/// Throws a character along its object's right, once each time it passes.
class SlapHitBoxRope : public BaseSlapHitbox {
public:
    bool leftForce = false;

    /// A rope's throws are nobody's slaps.
    void OnStart() override {}

protected:
    void ProcessEnterAction(CharacterActor& actor) override;
};

}  // namespace kv
