#pragma once

#include "engine/render/mesh_view.h"
#include "game/slap/ability_info_container.h"
#include "game/slap/slap_reactor.h"

namespace kv {

class SlapHitbox;
class StatusEffectManager;

/// How a glove swings. It sits beside the glove's ability.
class GloveData : public Component {
public:
    Vec3 m_sizeOffset{1};                         ///< the size of the swing's hitbox, metres
    Vec3 m_posOffset{0};                          ///< and its centre
    float m_cooldownOverride = 0.5f;              ///< seconds
    float m_activeHitboxDurationOverride = 0.3f;  ///< seconds
    SlapForceInfo m_statusOverride;
    MeshPtr m_mesh;

    void ApplyData(AbilityInfoContainer& abInfo) const;
};

/// What a glove does for its wearer: something all the time, a power with a cooldown, or, for this plain kind, nothing.
class GloveAbility : public Component {
public:
    Ref<AbilityInfoContainer> m_info;  ///< the wearer's
    std::string m_abilityName;         ///< its identity
    std::string m_abilityDescription;
    Material m_mat;
    float m_cooldown = 0;    ///< seconds between activations; 0 for a glove without a power
    bool m_adUnlock = true;  ///< its shelf sells it for an ad
    float slapRate = 0.5f;   ///< how keen a course bot is to slap with it
    Prefab gloveParticle;    ///< optional
    Vec3 particleOffset{0};
    Color outLineColor = kClear;
    bool isWeaponGA = false;
    float scaleInShelf = 1;  ///< for a weapon

    /// Putting it on twice is the same as once.
    void PutOn();
    /// Also ends whatever its power is doing. A cooldown goes on.
    void TakeOff();

    virtual bool CanActivate() const { return m_canActivate; }
    /// Does nothing during the cooldown.
    void ActivateAbility();

    /// Whether there is one for each hand.
    virtual bool IsPair() const { return false; }
    /// Dresses the wearer's hand.
    void AssignPlayerModel();
    /// Dresses a shelf's model, which has a `MeshView`.
    virtual void AssignDisplayModel(Object& model) const;

    void OnStart() override { m_canActivate = true; }

protected:
    virtual void OnAbilityTaken();
    virtual void OnAbilityActivation() {}
    virtual void OnAbilityExit() {}

    bool IsPlayer() const;
    CharacterActor& Holder() const { return *m_info->m_actor; }
    StatusEffectManager& Effects() const;
    SlapHitbox& FirstHitbox() const;
    /// The nearest active bot within `range` other than the wearer, the earliest of equals; or null.
    Object* NearestBot(float range) const;

private:
    void AbilityCooldown();

    bool m_canActivate = false;
    bool m_worn = false;
};

}  // namespace kv
