#pragma once

#include "game/foundation/base_popup.h"

namespace kv {

/// The developer panel: it hides layers of a scene's screen, for clean screenshots. It must be active when it is built.
class CheatPopup : public BasePopup {
public:
    static inline Ref<CheatPopup> m_instance;

    /// Each has two icons as its first children: one for its layer shown, one for hidden.
    Ref<ButtonEffectLogic> btnUITop, btnUIDeep, btnUICheat, btnUIProgress;

    void OnCreate() override;
    void ResetUIState();
};

/// Puts its scene's layers, any of which may be absent, under the developer panel's buttons.
class CheatToggler : public Component {
public:
    Ref<ui::Group> m_topUI, m_deepUI, m_cheatUI, m_progressUI;

private:
    void OnCreate() override;
    void Bind(ButtonEffectLogic& button, Ref<ui::Group> layer);
};

/// Opens and closes the developer panel.
class SecretCheatButton : public Component {
public:
    Ref<ButtonEffectLogic> m_cheatTurner;
    Ref<CheatPopup> m_cheatMenu;

private:
    void OnCreate() override;
};

}  // namespace kv
