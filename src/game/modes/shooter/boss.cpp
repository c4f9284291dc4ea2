/*
 * Drives the boss fight: waking the boss, counting its health, showing the bar and firing at the
 * player. A hit on the trigger box lowers BossHealth, whose events move the bar and finally detach
 * it. FinalBossShooting runs beside this in an endless routine of its own.
 */
#include "game/modes/shooter/boss.h"

#include "game/characters/respawn.h"
#include "game/foundation/trigger_relays.h"
#include "game/modes/shooter/guns.h"

namespace kv {

void BossHealth::OnCreate() {
    m_currentHealth = m_maxHealth;
    hitBoxTrigger->onTriggerEnter.Listen(*this, [this](Collider& other) {
        if (other.HasTag(tags::kAttackCollider)) Hit();
    });
}

void BossHealth::Hit() {
    // Hits after the last one are ignored, so the death event is raised once.
    if (m_currentHealth == 0) return;
    // The defaults take 80 hits, 160 / 2. The floor of 0 matters when the loss doesn't divide the
    // health evenly, as the test above looks for exactly 0.
    m_currentHealth = std::max(m_currentHealth - m_healthLossPerHit, 0);
    m_healthChangedEvent(m_currentHealth, m_maxHealth);
    if (m_currentHealth > 0) return;
    m_bossDeathEvent();
    Self().SetActive(false);
}

void BossHealthGraphic::AssignBossHealth(BossHealth* boss) {
    // Lets go of the former boss first, or its hits would go on moving a bar that now belongs to
    // another.
    if (m_bossHealth) {
        m_bossHealth->m_healthChangedEvent.Remove(*this);
        m_bossHealth->m_bossDeathEvent.Remove(*this);
    }
    m_bossHealth = boss;
    Self().SetActive(boss != nullptr);
    if (!boss) return;
    boss->m_healthChangedEvent.Listen(*this, &BossHealthGraphic::OnHealthChanged);
    boss->m_bossDeathEvent.Listen(*this, &BossHealthGraphic::OnDeath);
    // Fills the bar at once; it would otherwise keep its old level until the next hit.
    OnHealthChanged(boss->m_currentHealth, boss->m_maxHealth);
}

void BossHealthGraphic::OnHealthChanged(int current, int maximum) {
    if (m_fillImage) m_fillImage->SetFill(float(current) / float(maximum));
}

void BossTrigger::ProcessEnterAction(CharacterActor& actor) {
    // The tag is tested first, so a bot that walks in doesn't use up the one waking.
    if (!actor.HasTag(tags::kPlayer) || std::exchange(m_hasWoken, true)) return;
    m_boss->SetActive(true);
    CharacterDetector::ProcessEnterAction(actor);
}

Routine FinalBossShooting::Fire() {
    constexpr float kRange = 50;
    constexpr int kBurst = 3;
    for (;;) {
        co_await Seconds(m_shootInterval);
        // Checked before a burst and not between its shots: a burst once begun fires all three,
        // even if the player dies or leaves the range.
        co_await Until([this] { return !m_player->isDead && Distance(m_player->Position(), Position()) < kRange; });
        for (int shot = 0; shot < kBurst; ++shot) {
            m_gun->Shoot(m_target.Get(), false, true);
            co_await Seconds(0.2f);
        }
    }
}

}  // namespace kv
