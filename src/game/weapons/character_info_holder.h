#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace kv {

class Animator;
class CharacterActor;
class MeshView;
class NormalMovement;
class StateController;

/// The one door through which weapons and stealing change the character on its object.
class CharacterInfoHolder : public Component {
public:
    Ref<Animator> m_animator;
    Ref<NormalMovement> m_movement;
    Ref<CharacterActor> m_characterActor;
    Ref<StateController> m_stateController;
    Ref<MeshView> m_graphicObject;
    std::vector<Ref<Component>> m_trimmings;  ///< seen only together with the body: wings, shadow
    Ref<Object> m_weaponPos;                  ///< the hand
    Ref<Object> m_skin;
    Ref<Object> m_stoneSkin;
    bool m_isPlayer = false;

    bool IsPlayer() const { return m_isPlayer; }

    /// Whether its jumps make the gravity coil's sound.
    void AddJumpSound(bool adding);
    void SetInvert(bool invert);
    // These add to the movement's multipliers; whoever calls them takes the same amount off again.
    void AddMovementSpeed(float delta);
    void AddAcceleration(float delta);
    void SetGravity(float delta);

    void PlayAnim(std::string_view name);
    void SetGraphicState(bool shown);
    void SetEquipAnim(bool holding);
    void SetStealAnim(bool carrying);
    /// A statue neither moves nor can be touched.
    void SetMedusaState(bool stone);

private:
    void PlayJumpSound();
};

}  // namespace kv
