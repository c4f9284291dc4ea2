#pragma once

#include "game/bots/parkour_ai_base.h"
#include "game/characters/respawn.h"

namespace kv {

class SlapAction;

/// Hunts the nearest character over the navigation mesh, slaps it, and uses the glove's power now and then.
/// A bot that also walks waypoints goes back to them after one attempt, or when nobody is near.
class AISlapBehaviour : public ParkourAIBase {
public:
    Ref<SlapAction> m_slapAction;
    float m_interval = 2;     ///< seconds on the ground between paths
    float m_scanRadius = 10;  ///< metres

    /// The nearest living participant in range, the earliest of equals; or null.
    BaseRespawn* SelectEnemy() const;
    void RemoveTarget() { m_currentEnemy = nullptr; }

    void EnterBehaviour(float dt) override;
    void UpdateBehaviour(float dt) override;

private:
    Routine Search();
    Routine UseAbilities();
    void Engage();
    void ReturnToWaypoints();
    void CalculatePath(Vec3 des);
    void SetNextCorner();

    Ref<BaseRespawn> m_currentEnemy;
    std::vector<Vec3> m_corners;
    size_t m_currentCorner = 0;
    Vec3 m_nextPoint{0};
    float m_currentTime = 0;
    Task m_engagement;
};

/// Walks to its destination, which in the arena is the teleporter.
class AISlapWanderBehaviour : public ParkourAIBase {};

/// The respawn of an arena bot.
class SlapAIRespawn : public BaseAIRespawn {
public:
    using DeathDelegate = Callback<SlapAIRespawn&>;
    DeathDelegate m_deathEvent;

    void KillCharacter() override {
        BaseAIRespawn::KillCharacter();
        m_deathEvent(*this);
    }
};

}  // namespace kv
