#include "game/modes/slap_course/slap_course_manager.h"

#include "game/slap/glove_shelf.h"
#include "game/slap/slap_action.h"
#include "game/slap/slap_roster.h"

namespace kv {

// The gloves' powers find their targets among everyone on the course.
void EasyParkourSlap_AIManager::OnCreate() {
    if (!ClaimInstance(m_instance)) return;
    PlainCourse_AIManager::OnCreate();
    SlapRoster::Enrol(*this, m_aiList, m_player);
}

void EasyParkourSlap_AIManager::OnStart() {
    PlainCourse_AIManager::OnStart();
    for (const Ref<AIRespawn>& bot : m_aiList) {
        GiveRandomGlove(bot->Get<SlapAction>(), m_shelves);
        if (auto* fall = bot->Find<FallDeath_RespawnAddon>()) fall->SetEnabled(true);
    }
}

}  // namespace kv
