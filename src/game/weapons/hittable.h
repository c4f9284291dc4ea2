#pragma once

#include <vector>

#include "engine/character/character_detector.h"

namespace kv {

class Particles;

/// One blow of a weapon.
struct PlayerHitInfo {
    Ref<CharacterActor> m_owningActor;  ///< who deals it; may be absent
    Vec3 m_hitDir{0};
    float m_hitForce = 0;  ///< metres a second
    float m_stunTime = 0;  ///< seconds
};

/// What a weapon, a trap or a teleport hits.
class IHittable {
public:
    virtual ~IHittable() = default;

    virtual bool CanBeHit() const = 0;
    virtual void OnHit(PlayerHitInfo hit) = 0;
};

/// Is told of the hits that its character takes, once added to the `SlapHittable`.
class ChildHittable : public Component {
public:
    bool m_canUpdate = true;  ///< false: it is dropped after the next hit

    bool CanUpdate() const { return m_canUpdate; }
    virtual void OnHit(PlayerHitInfo hit) = 0;
};

/// Knocks the character on its object off its feet, and keeps it from further hits until it is up again.
class SlapHittable : public Component, public IHittable {
public:
    Ref<Particles> shieldParticle;

    bool CanBeHit() const override { return m_canBeHit; }
    void OnHit(PlayerHitInfo hit) override;
    /// Adding one twice changes nothing.
    void AddChildHittable(ChildHittable& child);

    /// No hits for three seconds from now.
    void ToggleShield();
    void LoseShield() { m_canBeHit = true; }

private:
    void OnCreate() override;
    void OnRagdollExit();

    std::vector<Ref<ChildHittable>> m_childHittables;
    Task m_shield;
    bool m_canBeHit = true;
};

/// A trigger volume that hits whoever enters it, except its owner.
class HitboxScript : public CharacterDetector {
public:
    PlayerHitInfo m_hitboxStats;
    bool m_orientedHit = true;  ///< throws along the hitbox's heading, plus the direction in `m_hitboxStats`

    void SetOwningActor(CharacterActor& actor) { m_hitboxStats.m_owningActor = actor; }

    void OnCreate() override { m_ogDir = m_hitboxStats.m_hitDir; }

protected:
    void ProcessEnterAction(CharacterActor& actor) override;

private:
    Vec3 m_ogDir{0};
};

}  // namespace kv
