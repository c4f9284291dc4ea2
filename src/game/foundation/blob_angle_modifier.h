#pragma once

#include "engine/character/character_actor.h"

namespace kv {

/// Points its object into the ground that a character stands on, so that a flat blob lies on a slope.
class BlobAngleModifier : public Component {
public:
    Ref<CharacterActor> m_actor;

private:
    void OnPhysicsStep() override {
        if (m_actor->IsGrounded()) Self().SetRotation(LookRotation(-m_actor->Ground().normal, m_actor->Forward()));
    }
};

}  // namespace kv
