#pragma once

#include "engine/core/component.h"

namespace kv {

class Animator;
class CharacterActor;
class NormalMovement;
class SlapReactor;

/// The parts of a character that glove abilities and status effects act on.
class AbilityInfoContainer : public Component {
public:
    Ref<CharacterActor> m_actor;
    Ref<NormalMovement> m_movement;
    Ref<Animator> m_animator;
    Ref<SlapReactor> m_reactor;  ///< absent in a mode without slaps
};

}  // namespace kv
