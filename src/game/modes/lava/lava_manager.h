#pragma once

#include "game/courses/checkpoint.h"
#include "game/courses/mode_bases.h"

namespace kv {

class G4_UIManager;
class GloveShelf;
class MapIntro;
class MeshView;
struct IndvidualMapData;

/// A map's lava: a deadly box, one metre high at scale 1, that grows upwards from its object.
class LavaScript : public Component {
public:
    float m_upOffset = 10;   ///< it rises to three quarters of this many metres
    float m_scaleTime = 30;  ///< seconds, for a rise that names none
    Ref<MeshView> m_meshR;

    /// A negative time means `m_scaleTime`.
    void StartLavaScale(float seconds);
    void StopLavaScale();
    void ResetLavaScale();

private:
    void OnCreate() override { ResetLavaScale(); }
};

/// Warns, then raises the lava. Whoever is still above it when the time is up has won.
class G4_AIManager : public Component, public SceneGameId {
public:
    static inline Ref<G4_AIManager> m_instance;

    std::vector<Ref<AIRespawn>> m_aiList;
    Ref<PlayerRespawn> m_player;
    std::vector<Ref<GloveShelf>> m_shelves;  ///< each bot wears the glove of one
    Ref<G4_UIManager> uiManager;
    Ref<MapIntro> m_intro;

    /// Builds the map and sends the bots to its start.
    void GetMapData(const IndvidualMapData& map);
    /// Hands the bots their gloves and starts the intro.
    void Prepare();
    void SetGameEndState(GameRunState state);
    /// For a rewarded ad, drains the lava and lets it rise again.
    void Revive();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAIKilled(AIRespawn& bot) { bot.Self().SetActive(false); }
    void StartGame();
    void GrantRevive();
    Routine Warn();
    Routine Rise(float extraSeconds);

    Ref<LavaScript> m_lava;
    int m_prepareDuration = 0;
    float m_lavaDuration = 0;
};

/// The player does not die in the lava, but loses.
class LavaDeathEvent : public Component, public IDeathAction {
    void DeathAction() override { G4_AIManager::m_instance->SetGameEndState(GameRunState::LOSE); }
};

class G4_GameManager : public BaseGameManager {};

}  // namespace kv
