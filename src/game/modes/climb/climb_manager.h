#pragma once

#include "game/courses/tower.h"

namespace kv {

/// The plain tower: no gloves and no intro, and bots that turn up anywhere near the player's height.
class G7_AIManager : public Tower_AIManager {
public:
    static inline Ref<G7_AIManager> m_instance;

    std::vector<Ref<WaypointScript>> m_targetWps;  ///< a bot that turns up heads for the lowest one above it

    void OnCreate() override {
        if (ClaimInstance(m_instance)) Tower_AIManager::OnCreate();
    }
    void OnStart() override;

private:
    Routine RandomAISpawn();
    WaypointScript* TargetAbove(float height) const;
    void OnAIKilled(AIRespawn& bot) override;

    bool Counts(const CheckPoint& checkpoint) const override;
    TowerSave Load() const override;
    void Store(const TowerSave& save) override;
};

class G7_UIManager : public Tower_UIManager {
public:
    static inline Ref<G7_UIManager> m_instance;

    void OnCreate() override {
        if (ClaimInstance(m_instance)) Tower_UIManager::OnCreate();
    }
};

class G7_GameManager : public BaseGameManager {};

}  // namespace kv
