#pragma once

#include "engine/character/character_detector.h"
#include "game/bots/path_follower.h"

namespace kv {

class BaseRespawn;
class OverheadBlow;

/// Roams its patch of the navigation mesh, and goes after a runner who comes near.
class G1_BotBehaviour : public PathFollower {
public:
    Ref<OverheadBlow> m_blow;
    float m_minDistance = 10;  ///< metres within which it notices a runner; it gives up at twice that
    float m_randomAround = 3;  ///< metres that it roams at a time

    void Attack();
    /// Null drops the target.
    void SetPlayerTarget(BaseRespawn* target);
    void RefreshPath() override;

    void OnEnabled() override;

private:
    Routine EnemySearch();
    void PickTarget();
    void OnTargetKilled() { SetPlayerTarget(nullptr); }
    Vec3 StraightGoal(Vec3 wanted) override;

    Ref<BaseRespawn> m_currentTarget;
};

/// A brawler's reach: whoever comes into it is struck at.
class AttackTrigger : public CharacterDetector {
public:
    Ref<G1_BotBehaviour> m_bot;

private:
    void ProcessEnterAction(CharacterActor& other) override {
        if (&other != &m_bot->Actor()) m_bot->Attack();
    }
};

}  // namespace kv
