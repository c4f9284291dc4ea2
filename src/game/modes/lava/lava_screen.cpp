/*
 * Connects the lava round to its screens: the clock and warning texts, the revive button, and the
 * choice of map. Picking a map leads to StartMap, which has the manager build it before the round
 * is prepared. The manager's instance must be claimed before either OnStart or StartMap runs,
 * since both use it unchecked.
 */
#include "game/modes/lava/lava_screen.h"

#include "engine/core/format.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/button_effect_logic.h"
#include "game/foundation/pref_data.h"
#include "game/foundation/timer.h"
#include "game/modes/lava/lava_manager.h"
#include "game/startup/tracking_event.h"

namespace kv {

void G4_UIManager::OnStart() {
    Timer::m_instance->SetWrap("The floor is lava for ", " more seconds");
    m_reviveButton->onClick.Listen(*G4_AIManager::m_instance, &G4_AIManager::Revive);
}

void G4_UIManager::SetWaitText(int seconds) {
    PopWaitText(Format("The floor will become lava in {0} seconds", seconds));
}

G4_UIHome::G4_UIHome() : MapChoiceScreen(PrefData::LavaCurrentMap) {}

void G4_UIHome::StartMap(int index, const IndvidualMapData& map) {
    // Prepare starts the intro, whose camera GetMapData has aimed at the new map's arrow, so the
    // map comes first.
    G4_AIManager::m_instance->GetMapData(map);
    m_game->SetActive(true);
    G4_AIManager::m_instance->Prepare();
    TrackingEvent::LogStartMiniGame(G4_AIManager::m_instance->GameId(), false, index);
    AudioManager::Instance->ChangeBackgroundMusic(MusicType::Survival);
}

void NextGameMenu::OnCreate() {
    m_nextButton->onClick.Listen(*this, [] { PrefData::LavaCurrentMap.Set(-1); });
}

}  // namespace kv
