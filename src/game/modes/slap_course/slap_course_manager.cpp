/*
 * Starts the plain course, then gives each bot a random glove from the shelves and switches on its
 * fall-death addon where it has one.
 */
#include "game/modes/slap_course/slap_course_manager.h"

#include "game/slap/glove_shelf.h"
#include "game/slap/slap_action.h"

namespace kv {

void EasyParkourSlap_AIManager::OnStart() {
    PlainCourse_AIManager::OnStart();
    for (const Ref<AIRespawn>& bot : m_aiList) {
        GiveRandomGlove(bot->Get<SlapAction>(), m_shelves);
        if (auto* fall = bot->Find<FallDeath_RespawnAddon>()) fall->SetEnabled(true);
    }
}

}  // namespace kv
