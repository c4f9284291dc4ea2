#pragma once

#include "engine/core/component.h"
#include "game/foundation/enums.h"
#include "game/startup/game_manager.h"

namespace kv {

class BaseManager;
class ButtonEffectLogic;

enum class GameRunState { LOSE, WIN, RUNNING };

/// A mode's scene takes its game id as it is made, and reports and stores under that id alone. The running game's id
/// (`GameManager::MiniGameIndex()`) turns -1 as the player heads home, while the scene plays on for the second that
/// the home screen takes to load: a race lost or a map won in that second is still this game's.
class SceneGameId {
public:
    int GameId() const { return m_gameId; }

private:
    int m_gameId = GameManager::MiniGameIndex();
};

/// The base of every mode's manager.
class BaseGameManager : public Component, public SceneGameId {
public:
    static inline Ref<BaseGameManager> Instance;

    void OnCreate() override { Instance = this; }
    void OnStart() override;
};

/// The base of every mode's screen: its panels, and the pause button that opens the settings.
class BaseUIManager : public Component, public SceneGameId {
public:
    static inline Ref<BaseUIManager> Instance;

    Ref<ButtonEffectLogic> buttonPause;
    Ref<Object> uiHome;      ///< before the start, in modes that have such a panel
    Ref<Object> uiGamePlay;  ///< the HUD
    Ref<Object> uiDeep;      ///< the touch controls
    Ref<Object> uiEnd;

    void OnCreate() override;
};

/// The screen of a mode that ends in the shared win and lose menus.
class GenericUIManager : public BaseUIManager {
public:
    Ref<Object> m_loseMenu;
    Ref<Object> m_winMenu;

    /// The one place where a mode is won, lost or running again. It is won or lost only while running.
    /// A negative `level` means that the mode has none; `cp` is the checkpoint reported with a loss.
    virtual void SetGameEndState(GameRunState state, int level, int cp);
    GameRunState State() const { return m_gameState; }

protected:
    /// `SetGameEndState` without its report, for a loss that has been reported already. False when the state is
    /// refused, or running.
    bool ShowEndState(GameRunState state);

private:
    GameRunState m_gameState = GameRunState::RUNNING;
};

/// Something that the base mode's characters can use.
class BaseInteract : public Component {
public:
    InteractType _interactType = InteractType::Touch;

    /// On behalf of a base; `isAds` when a rewarded ad has paid for it.
    virtual InteractResult Interact(BaseManager& /*baseManager*/, bool /*isAds*/) { return InteractResult::None; }
    virtual void Interact() {}
    void ChangeInteractType(InteractType type) { _interactType = type; }
};

}  // namespace kv
