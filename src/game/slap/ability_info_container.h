#pragma once

#include "engine/core/component.h"

namespace kv {

class Animator;
class CharacterActor;
class MeshView;
class NormalMovement;
class Outline;
class SlapAction;
class SlapReactor;

/// The parts of a character that glove abilities and status effects act on.
class AbilityInfoContainer : public Component {
public:
    Ref<CharacterActor> m_actor;
    Ref<NormalMovement> m_movement;
    Ref<Animator> m_animator;

    // The rest is absent in a mode without slaps.
    Ref<SlapReactor> m_reactor;
    Ref<SlapAction> m_slapAction;
    Ref<Object> m_leftHandGlove;  ///< hidden unless the glove comes as a pair
    Ref<Object> m_rightHandGlove;
    Ref<MeshView> m_gloveRenderer;
    Ref<MeshView> m_gloveWPRenderer;  ///< a glove that is a held weapon
    Ref<Object> particleParentRight;
    Ref<Object> particleParentLeft;
    std::vector<Ref<Outline>> outlinables;
};

}  // namespace kv
