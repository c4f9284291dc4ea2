#pragma once

#include "game/characters/status_effect_manager.h"

namespace kv {

/// Multiplies the running speed, down or up.
class Slow_SE : public StatusEffect {
public:
    Slow_SE(float duration, float slowAmount, bool useDuration, bool canOverride)
        : StatusEffect(StatusEffectType::SpeedChange, duration, useDuration, canOverride, slowAmount) {}

    void OnApply(AbilityInfoContainer& target) override;
    void OnRemove(AbilityInfoContainer& target) override;
};

/// Sets how fast the character turns, and stops it jumping.
class LookingChange_SE : public StatusEffect {
public:
    LookingChange_SE(float duration, float speed, bool useDuration)
        : StatusEffect(StatusEffectType::Poison, duration, useDuration, true, speed) {}

    void OnApply(AbilityInfoContainer& target) override;
    void OnRemove(AbilityInfoContainer& target) override;
};

/// Multiplies the acceleration and the pace of the animation.
class AccelChange_SE : public StatusEffect {
public:
    AccelChange_SE(float duration, float accelVal, bool useDuration)
        : StatusEffect(StatusEffectType::AccelChange, duration, useDuration, true, accelVal) {}

    void OnApply(AbilityInfoContainer& target) override;
    void OnRemove(AbilityInfoContainer& target) override;
};

/// Pulls the character one way with a steady force.
class Pullback_SE : public StatusEffect {
public:
    Pullback_SE(float duration, float strength, bool useDuration, Vec3 pullDir)
        : StatusEffect(StatusEffectType::PullBack, duration, useDuration, true, strength), m_pullDir(pullDir) {}

    void OnApply(AbilityInfoContainer&) override {}
    void OnRemove(AbilityInfoContainer&) override {}
    void OnUpdate(AbilityInfoContainer& target, float deltaTime) override;

private:
    Vec3 m_pullDir;
};

/// Multiplies gravity by `desc`, and on the way up by `grav` as well.
class Gravity_SE : public StatusEffect {
public:
    Gravity_SE(float duration, float grav, bool useDuration, float desc)
        : StatusEffect(StatusEffectType::Grav, duration, useDuration, true, grav), m_gravityDescending(desc) {}

    void OnApply(AbilityInfoContainer& target) override;
    void OnRemove(AbilityInfoContainer& target) override;

private:
    float m_gravityDescending;
};

/// Multiplies the jump speed, and makes every landing a slam that throws the mode's other participants.
class Jump_SE : public StatusEffect {
public:
    Jump_SE(float duration, float height, bool useDuration, float slamRange, float slamForce)
        : StatusEffect(StatusEffectType::SuperJump, duration, useDuration, true, height),
          m_slamRange(slamRange),
          m_slamForce(slamForce) {}

    void OnApply(AbilityInfoContainer& target) override;
    void OnRemove(AbilityInfoContainer& target) override;

private:
    void Slam();
    void PlayJumpSound();

    float m_slamRange;  ///< metres
    float m_slamForce;
    Ref<Object> m_jumper;
};

/// Makes whatever the character stands on its floor: it turns onto a wall that it walks at, and round any brink.
class WallWalk_SE : public StatusEffect {
public:
    WallWalk_SE(float duration, bool useDuration)
        : StatusEffect(StatusEffectType::Shield, duration, useDuration, true) {}

    void OnApply(AbilityInfoContainer& target) override;
    void OnRemove(AbilityInfoContainer& target) override;
    void OnPhysicsTick(AbilityInfoContainer& target, float deltaTime) override;
};

}  // namespace kv
