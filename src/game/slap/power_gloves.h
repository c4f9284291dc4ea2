#pragma once

#include "engine/physics/layers.h"
#include "game/characters/status_effect_manager.h"
#include "game/slap/glove_ability.h"

namespace kv {

class FlashSlapHitbox;
class Particles;

/// Drops an anchor that throws everyone near it. While it lies there, slaps send their victims towards it.
class Anchor_GA : public GloveAbility {
public:
    Ref<Object> m_anchor;
    float m_ySize = 1;  ///< metres from the anchor's middle to its foot
    LayerSet m_terrainLayer = PhysicsLayer::World;

private:
    void OnAbilityTaken() override;
    void OnAbilityActivation() override;
    void OnAbilityExit() override;
    void OnRemoved() override;
    void Slam();
    void Redirect(SlapReactor& slapped);
};

/// Makes something at the wearer's left hand.
class Create_GA : public GloveAbility {
public:
    Prefab m_prefab;
    Vec3 m_offset{0};

protected:
    void OnAbilityActivation() override;
};

/// Winds up, and then makes it.
class Slicer_GA : public Create_GA {
public:
    Ref<Particles> m_chargeParticle;

private:
    void OnAbilityActivation() override;
    void OnAbilityExit() override;
    Routine Slice();
    void SetHoldingLayer(float weight);
};

/// Shuts the wearer in a diamond, which can neither move nor be slapped, and lets it out again.
class Diamond_GA : public GloveAbility {
public:
    Prefab m_diamondPrefab;

private:
    void OnAbilityTaken() override;
    void OnAbilityActivation() override;
    void OnAbilityExit() override;
    void Encase();
    void Release();

    Ref<Object> m_diamond;
    StatusEffectManager::EffectPtr m_stoppingEffect, m_lookEffect;
};

/// A burst of speed that bowls over whoever is in the way.
class Flash_GA : public GloveAbility {
public:
    Ref<FlashSlapHitbox> m_flashCollider;  ///< inactive at first
    float m_flashDuration = 5;             ///< seconds
    float m_flashMul = 2;

private:
    void OnAbilityTaken() override;
    void OnAbilityActivation() override;
    void OnAbilityExit() override;
    Routine Charge();
};

/// Five seconds without weight.
class Gravity_GA : public GloveAbility {
    void OnAbilityActivation() override;
};

/// Draws the wearer to the nearest bot.
class Magnet_GA : public GloveAbility {
public:
    float m_range = 20;       ///< metres
    float m_forceScale = 25;  ///< the speed that it works up to, metres a second
    float m_speedScale = 10;  ///< how sharply, per second

private:
    void OnAbilityActivation() override;
    Routine Pull(Ref<Object> target);
};

/// For half of its cooldown, jumps are higher and every landing is a slam.
class SuperJump_GA : public GloveAbility {
public:
    float m_jumpHeight = 2;  ///< a factor on the jump speed
    float m_slamRange = 5;   ///< metres
    float m_slamForce = 2;

private:
    void OnAbilityActivation() override;
};

/// Changes places with the nearest bot. It works on the ground only.
class Swapper_GA : public GloveAbility {
public:
    float m_radius = 15;  ///< metres

    bool CanActivate() const override;

private:
    void OnAbilityActivation() override;
};

}  // namespace kv
