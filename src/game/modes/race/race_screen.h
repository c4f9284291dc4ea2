#pragma once

#include "game/courses/countdown_screen.h"
#include "game/courses/map_choice.h"

namespace kv {

/// A bar along which each racer's face moves from the start to the finish.
class RaceProgressBar : public Component {
public:
    Prefab m_marker;  ///< at the bar's left end, with a picture in it

    void CreateProgressImages(int amount);
    void SetImageData(int index, int skinId);
    /// From 0 to 1.
    void SetProgress(int index, float progress);

private:
    std::vector<Ref<Object>> m_transforms;
    float m_width = 0;
};

class G10_UIManager : public CountdownUIManager {
public:
    static inline Ref<G10_UIManager> m_instance;

    Ref<RaceProgressBar> m_raceProgressBar;

    /// The bots come first, then the player.
    void SetProgress(int index, float progress) { m_raceProgressBar->SetProgress(index, Clamp01(progress)); }
    void GenerateImages(int amount) { m_raceProgressBar->CreateProgressImages(amount); }
    /// Seconds left; 0 is the start.
    void SetWaitText(int time) { PopWaitText(time > 0 ? std::to_string(time) : "GO!"); }
    /// After a win the next start shows the list of maps.
    void SetGameEndState(GameRunState state, int level, int cp) override;

    void OnCreate() override {
        if (ClaimInstance(m_instance)) CountdownUIManager::OnCreate();
    }
};

class G10_AIManager;

/// The list of race maps. It also dresses the racers.
class G10_UIHome : public MapChoiceScreen {
public:
    G10_UIHome();

    Ref<G10_AIManager> m_race;
    Ref<G10_UIManager> m_screen;

private:
    void OnStart() override;
    void StartMap(int index, const IndvidualMapData& map) override;
};

}  // namespace kv
