#pragma once

#include "game/courses/countdown_screen.h"
#include "game/courses/map_choice.h"

namespace kv {

/// The lava game's warning, its clock and its revive button.
class G4_UIManager : public CountdownUIManager {
public:
    static inline Ref<G4_UIManager> m_instance;

    Ref<ButtonEffectLogic> m_reviveButton;

    void SetWaitText(int seconds);

    void OnCreate() override {
        if (ClaimInstance(m_instance)) CountdownUIManager::OnCreate();
    }
    void OnStart() override;
};

/// The list of lava maps.
class G4_UIHome : public MapChoiceScreen {
public:
    G4_UIHome();

private:
    void StartMap(int index, const IndvidualMapData& map) override;
};

/// Its button forgets the current map, so that the next start shows the list.
class NextGameMenu : public Component {
public:
    Ref<ButtonEffectLogic> m_nextButton;

private:
    void OnCreate() override;
};

}  // namespace kv
