#pragma once

#include "engine/character/character_actor.h"

namespace kv {

/// Plays the walking sound while the player moves along the ground.
class MovingSounds : public Component {
public:
    Ref<CharacterActor> m_actor;

private:
    void OnPhysicsStep() override;
    void OnDeactivated() override { SetWalking(false); }
    void SetWalking(bool walking);

    bool m_walking = false;
};

}  // namespace kv
