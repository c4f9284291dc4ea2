#pragma once

#include "engine/ui/graphics.h"
#include "game/foundation/base_popup.h"

namespace kv {

/// Shows how far the player has come towards the next checkpoint skin.
class SkinUnlockPopup : public BasePopup {
public:
    Ref<ui::Picture> m_characterImage;
    Ref<ui::Picture> m_fillImage;  ///< the skin's shadow, which draws back as the meter fills
    Ref<ui::Label> m_percentFill;
    Ref<Object> m_joystick;
    Ref<Object> m_clickableArea;  ///< the buttons
    Ref<ButtonEffectLogic> btnNoThank;

    void SetSkin(const Sprite& picture);
    /// From 0 to 1.
    void SetFill(float fill);
    void SetClickableAreaState(bool on) { m_clickableArea->SetActive(on); }
    void NoThank();

    void OnCreate() override;
    void Show() override;
    void Hide() override;
    void OnHidden() override;
};

/// Frames the offer to skip a checkpoint.
class SkipPopup : public BasePopup {
public:
    void Show() override;
    void Hide() override;
};

/// "12%" for 0.125: halves go to the even neighbour.
std::string PercentText(float share);

}  // namespace kv
