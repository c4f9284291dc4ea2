#pragma once

#include "engine/character/character_detector.h"
#include "engine/ui/graphics.h"

namespace kv {

class BaseRespawn;
class GunWeapon;
class TriggerBox;

/// Counts the player's hits, and takes the boss away at the last.
class BossHealth : public Component {
public:
    int m_maxHealth = 160;
    int m_healthLossPerHit = 2;
    int m_currentHealth = 0;
    Ref<TriggerBox> hitBoxTrigger;

    Event<int, int> m_healthChangedEvent;  ///< the health left, and the full health
    Event<> m_bossDeathEvent;

    void Hit();

private:
    void OnCreate() override;
};

/// The health bar on its object, which shows only while it has a boss.
class BossHealthGraphic : public Component {
public:
    Ref<ui::Fillable> m_fillImage;

    /// Null hides the bar.
    void AssignBossHealth(BossHealth* boss);

private:
    void OnHealthChanged(int current, int maximum);
    void OnDeath() { AssignBossHealth(nullptr); }

    Ref<BossHealth> m_bossHealth;
};

/// Wakes the boss when the player walks in, unless it has been beaten.
class BossTrigger : public CharacterDetector {
public:
    Ref<Object> m_boss;

private:
    void ProcessEnterAction(CharacterActor& actor) override;

    bool m_hasWoken = false;
};

/// Fires a burst at the player every few seconds, while the player is alive and in range.
class FinalBossShooting : public Component {
public:
    Ref<GunWeapon> m_gun;
    Ref<BaseRespawn> m_player;
    Ref<Object> m_target;       ///< the spot on the player that it aims at
    float m_shootInterval = 3;  ///< seconds

private:
    void OnStart() override { Start(Fire()); }
    Routine Fire();
};

}  // namespace kv
