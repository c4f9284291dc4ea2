/*
 * Turns deaths in the colour game into its results. A bot's death takes it off the manager's list,
 * which the rounds count, while the player's death ends the game as lost.
 */
#include "game/modes/colour_block/colour_deaths.h"

#include "engine/core/log.h"
#include "game/modes/colour_block/colour_manager.h"

namespace kv {

void AIColorDeathEvent::DeathAction() {
    // Off the list first, so that later rounds neither count this bot nor give it a block.
    G6_AIManager::m_instance->RemoveAI(*m_aiColor);
    Self().SetActive(false);
}

void ColorDeathAddon::OnCreate() {
    // Needs a `BaseRespawn` on the same object.
    Get<BaseRespawn>().m_characterDeathEvent.Listen(*this, [] { G6_AIManager::m_instance->End(GameRunState::LOSE); });
}

void ParkourDeathEvent::DeathAction() {
    // Dead, and switched off as a death does, so that a revive's respawn brings the player back.
    auto& respawn = Get<BaseRespawn>();
    respawn.isDead = true;
    respawn.ManualDisableCharacter();
    Self().SetActive(false);
    G6_AIManager::m_instance->End(GameRunState::LOSE);
}

Routine ParkourDeathEvent::PlayerDead() {
    Log::Info("Player death");
    Get<CharacterActor>().SetEnabled(false);
    co_await Seconds(m_respawnDuration);
    // Reached only if the routine is left to run through the wait.
    Get<CharacterActor>().SetEnabled(true);
}

// Places the body two metres above the point, so it drops onto it.
void ParkourDeathEvent::SetPlayerPosition(Vec3 position) { Get<CharacterActor>().Teleport(position + kUp * 2.0f); }

}  // namespace kv
