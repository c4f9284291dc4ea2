/*
 * Resumes the stored map if its number is still valid, or else builds one card per map and waits
 * for a tap. Both ways end in OnMapSelect, which stores the choice, starts the map and hides the
 * screen.
 */
#include "game/courses/map_choice.h"

#include "game/foundation/button_effect_logic.h"
#include "game/foundation/pref_data.h"

namespace kv {

void MapSelectButton::OnCreate() {
    Get<ButtonEffectLogic>().onClick.Listen(*this, [this] {
        // Stays silent until Init has given the card its number.
        if (m_index >= 0) m_clickEvent(m_index);
    });
}

void MapSelectButton::Init(int index, const IndvidualMapData& map) {
    m_index = index;
    m_disployText->SetText(map.m_mapName);
    icon->m_sprite = map.m_mapIcon;
}

void MapChoiceScreen::OnStart() {
    const int count = int(m_mapDataSO.m_mapData.size());
    if (const int stored = m_currentMap.Get(); stored >= 0 && stored < count) return OnMapSelect(stored);
    for (int index = 0; index < count; ++index) {
        auto& button = m_mapSelectParent->Spawn(m_mapSelectButton).Get<MapSelectButton>();
        button.Init(index, m_mapDataSO.m_mapData[index]);
        button.m_clickEvent.Listen(*this, &MapChoiceScreen::OnMapSelect);
    }
}

void MapChoiceScreen::OnMapSelect(int index) {
    // Two fingers may lift from two cards in one frame.
    if (!Self().IsActive()) return;
    m_currentMap.Set(index);
    StartMap(index, m_mapDataSO.m_mapData[index]);
    Self().SetActive(false);
}

void CountMapWon(const IntKey& progress, int mapIndex, int gameId) {
    // Map 3 uses the bit 8. Numbers wrap at 32, so map 33 shares a bit with map 1.
    const int bit = 1 << mapIndex % 32;
    if (progress.Get() & bit) return;
    progress.Set(progress.Get() | bit);
    // The result stays within 1 to 32, whatever was stored.
    PrefData::UserSetCheckPoint(gameId, std::clamp(PrefData::UserGetCheckPoint(gameId), 0, 31) + 1);
}

}  // namespace kv
