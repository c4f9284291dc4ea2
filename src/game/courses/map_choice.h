#pragma once

#include "engine/ui/graphics.h"
#include "game/foundation/stored_key.h"

namespace kv {

/// One map of the lava game or the race. Its position in its list is its number.
struct IndvidualMapData {
    Prefab m_map;
    std::string m_mapName;
    Sprite m_mapIcon = {};
    int m_prepareTime = 0;  ///< seconds of warning before the lava
    int m_gameTime = 0;     ///< seconds that it rises
};

struct SO_LavaMapData {
    std::vector<IndvidualMapData> m_mapData;
};
using SO_RaceMap_Data = SO_LavaMapData;

/// A map's card in the list, on an object that is a button.
class MapSelectButton : public Component {
public:
    Ref<ui::Label> m_disployText;
    Ref<ui::Picture> icon;
    Event<int> m_clickEvent;  ///< with the map's number

    void Init(int index, const IndvidualMapData& map);

private:
    void OnCreate() override;

    int m_index = -1;
};

/// The screen on which a map is picked. A map that is still stored as the current one starts at once.
class MapChoiceScreen : public Component {
public:
    SO_LavaMapData m_mapDataSO;
    Ref<Object> m_game;  ///< inactive until a map is chosen
    Prefab m_mapSelectButton;
    Ref<Object> m_mapSelectParent;

    void OnMapSelect(int index);

protected:
    explicit MapChoiceScreen(const IntKey& currentMap) : m_currentMap(currentMap) {}

    void OnStart() override;
    virtual void StartMap(int index, const IndvidualMapData& map) = 0;

private:
    const IntKey& m_currentMap;
};

/// Marks the map as won in `progress`, and the first time counts it towards the game's progress on the home list.
void CountMapWon(const IntKey& progress, int mapIndex, int gameId);

}  // namespace kv
