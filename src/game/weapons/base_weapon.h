#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace kv {

class CharacterActor;
class CharacterInfoHolder;

/// What a weapon is made from. The prefab puts a `BaseWeapon` of the same name on its root.
struct WeaponTemplate {
    std::string name;
    Prefab prefab;
};

/// A weapon's name, model and cooldown. Its object sits under whoever carries it, and its model in their hand.
class BaseWeapon : public Component {
public:
    std::string m_weaponName;
    Ref<Object> m_weaponModel;
    Vec3 m_posOffset{0};                ///< of the model in the hand
    Vec3 m_localRotation{0};            ///< Euler degrees
    bool m_useGraphicAsParent = false;  ///< worn or stood on, rather than held
    Clip m_weaponAudio;                 ///< may be empty
    float m_cooldown = 0;               ///< seconds; with 0.1 or less it never activates
    bool m_oneTimeUse = false;

    /// Raised by a one-time weapon that is spent.
    Event<> WeaponDropAction;
    Event<BaseWeapon&> OnAbilityActivation;

    bool CanUse() const { return m_canUse; }
    /// The share of the cooldown that is left.
    float GetCurrentCooldown() const { return m_canUse ? 0 : m_currentCooldown / m_cooldown; }
    void ForceCooldown();

    virtual void OnInventorySet(CharacterInfoHolder& holder);
    virtual void OnEquip();
    virtual void OnUnEquip();
    virtual void UpdateCooldown(float dt);
    /// Every frame while it is in the hand.
    virtual void OnUpdate(float /*dt*/) {}
    /// The carrier pressed the button.
    virtual void OnActivated();
    virtual void OnReturnWeapon();

protected:
    virtual bool CanActivate();
    virtual void ActivateWeapon();
    /// What the weapon does; by default only its sound.
    virtual void WeaponAction();

    CharacterActor& Carrier() const;

    Ref<CharacterInfoHolder> m_infoHolder;

private:
    float m_currentCooldown = 0;
    bool m_canUse = true;
};

}  // namespace kv
