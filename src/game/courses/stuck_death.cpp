/*
 * Kills a bot that has moved less than m_minDis between two checks, so that it does not stay
 * stuck.
 */
#include "game/courses/stuck_death.h"

#include "game/bots/follow_waypoints.h"
#include "game/courses/checkpoint.h"

namespace kv {

void StuckDeath_Addon::OnStart() { Start(Watch(Get<AIRespawn>())); }

Routine StuckDeath_Addon::Watch(Ref<AIRespawn> bot) {
    int spared = 0;
    for (Vec3 lastSeen{0};; lastSeen = Position()) {
        co_await Seconds(m_checkInterval);
        if (bot->isDead || Distance(Position(), lastSeen) >= m_minDis) continue;
        // Waiting excuses a bot for m_waitIteration checks in total; moving does not reset the
        // count, only a kill does.
        if (bot->m_followAI->IsWaiting() && spared < m_waitIteration) {
            ++spared;
            continue;
        }
        spared = 0;
        bot->ManualDisableCharacter();
        bot->KillCharacter();
    }
}

}  // namespace kv
