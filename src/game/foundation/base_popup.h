#pragma once

#include "game/foundation/button_effect_logic.h"

namespace kv {

/// A popup that fades in and out, and offers its close button only after a moment.
class BasePopup : public Component {
public:
    static constexpr float kFadeSeconds = 0.5f;

    Ref<ui::Group> main;
    Ref<ButtonEffectLogic> btnClose;  ///< optional
    bool isShow = false;              ///< from `Show` until `Hide` is called

    void OnCreate() override;
    /// Also calls off a fade-out that is under way.
    virtual void Show();
    virtual void Hide();
    /// The fade-out has ended.
    virtual void OnHidden() { Self().SetActive(false); }
    void OnDeactivated() override;

protected:
    enum class Clock { Scaled, Unscaled };

    void FadeIn(Clock clock);
    void FadeOut(Clock clock);

private:
    void DelayCloseButton();

    Task m_closeButtonDelay;
};

}  // namespace kv
