#pragma once

#include "game/modes/hide_and_seek/hide_screen.h"

namespace kv {

class G11_Player;
namespace ui {
class DragArea;
}

/// Adds the hunter's trigger and magazine and the seeker's health to the screen. A finger on a trigger that is a
/// `Drag_ButtonEffectLogic` also aims.
class G11_UIManager : public HunterSeeker_BaseUIManager {
public:
    Ref<G11_Player> m_player;
    Ref<ui::DragArea> inputCameraAxes;
    Ref<Object> hunter;
    Ref<ui::Label> ammoText;
    Ref<Object> seekerHealth;
    Ref<ui::Fillable> fillHpImage;
    Ref<Animator> warningShootAnimator;

    void OnCreate() override;
    void DisplayPlayerSide(HunterSeeker_CharacterType type) override;
    void Game_ShowEndGame(bool isWin) override;
    void DisplayAmmoText(int ammo);
    /// `then` is called once the bar has got there.
    void DisplayHp(float ratio, Callback<> then = {});
    void ToggleWarning(bool on);

private:
    void CeaseFire();
};

}  // namespace kv
