#pragma once

#include "game/courses/mode_bases.h"
#include "game/modes/hide_and_seek/hide_enums.h"

namespace kv {

class HunterSeeker_BaseUIManager;
class HunterSeeker_BotManager;
class HunterSeeker_MapManager;
class HunterSeeker_Player;
class Mesh;

/// Runs game after game of hide-and-seek in one scene: the side roulette, a head start for the seekers, a minute of
/// play with a whistle now and then, and the end. Seekers win when the time is up, hunters when none is left.
class HunterSeeker_BaseGameManager : public BaseGameManager {
public:
    std::vector<Ref<HunterSeeker_MapManager>> maps;  ///< all inactive at first
    Ref<HunterSeeker_BaseUIManager> uiManager;
    Ref<HunterSeeker_Player> m_player;
    Ref<HunterSeeker_BotManager> m_bots;
    int baseSideCount = 20;   ///< steps of the roulette; even, so that one more stops it on the seeker
    int baseSeekerCount = 7;  ///< bots; the player adds to one side
    int baseHunterCount = 2;
    int baseGameTime = 60;   ///< seconds
    int warningTimeCD = 10;  ///< seconds from a whistle to the warning of the next

    static HunterSeeker_BaseGameManager& Current();

    void OnStart() override;
    /// Begins the next game, on another map or the same.
    void InitGame(bool loadingMap);
    void Ads_ChangeSide();
    void Seeker_Caught();
    /// Only the first end of a game counts.
    void EndGame(bool isWin);
    void Win() { EndGame(true); }

    bool CheckGameState(GameState state) const { return gameState == state; }
    HunterSeeker_MapManager& CurrentMap() const { return *curMap; }
    HunterSeeker_CharacterType PlayerSide() const { return curPlayerType; }
    int SeekersLeft() const { return seekerCount; }
    /// How far above a seeker's feet it wears the mesh of that prop.
    virtual float DisguiseHeight(const Object& /*prop*/, const Mesh&) const { return 0; }

private:
    bool PlayerHides() const { return curPlayerType == HunterSeeker_CharacterType::Seeker; }
    void InitSide();
    void RandomMap();
    Routine IERandomSide();
    void Call_CharacterInit();
    void StartMap();
    Routine IEGamePlay();
    Routine IEWarningSound();
    void Seeker_WarningSound();
    void WinUI();

    Ref<HunterSeeker_MapManager> curMap;
    int curMapIndex = -1;
    HunterSeeker_CharacterType curPlayerType = HunterSeeker_CharacterType::Hunter;
    int curRandomIndex = 0;
    int timer = 0;
    int seekerCount = 0;
    int hunterCount = 0;
    GameState gameState = GameState::Waiting;
    Task m_clock;
    Task m_whistles;
};

/// In the hammer game a disguise rests on the ground, wherever its mesh has its origin.
class G2_GameManager : public HunterSeeker_BaseGameManager {
public:
    float DisguiseHeight(const Object& prop, const Mesh& mesh) const override;
};

using G11_GameManager = HunterSeeker_BaseGameManager;

}  // namespace kv
