/*
 * Connects the touch controls to the player's trigger and shows ammunition, health and warnings.
 * Pressing the button starts the fire, and a release, the end of a camera drag or the end of the
 * game stops it through `CeaseFire`.
 */
#include "game/modes/hide_and_seek/gun_screen.h"

#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/touch_controls.h"
#include "game/foundation/button_effect_logic.h"
#include "game/modes/hide_and_seek/gun_characters.h"

namespace kv {

void G11_UIManager::OnCreate() {
    HunterSeeker_BaseUIManager::OnCreate();
    buttonAttack->onDown.Listen(*this, [this] { m_player->SetHoldingShot(true); });
    buttonAttack->onUp.Listen(*this, &G11_UIManager::CeaseFire);
    inputCameraAxes->onEndDrag.Listen(*this, &G11_UIManager::CeaseFire);
    // Passing the button's drags on lets the finger that fires also turn the camera. The end of
    // such a drag then reaches `CeaseFire` through the camera area.
    if (auto* trigger = buttonAttack.As<Drag_ButtonEffectLogic>()) {
        trigger->onDragEvent.Listen(*inputCameraAxes, &ui::DragArea::OnDrag);
        trigger->onEndDragEvent.Listen(*inputCameraAxes, &ui::DragArea::OnEndDrag);
    }
}

void G11_UIManager::CeaseFire() { m_player->SetHoldingShot(false); }

void G11_UIManager::DisplayPlayerSide(HunterSeeker_CharacterType type) {
    HunterSeeker_BaseUIManager::DisplayPlayerSide(type);
    hunter->SetActive(type == HunterSeeker_CharacterType::Hunter);
    seekerHealth->SetActive(type == HunterSeeker_CharacterType::Seeker);
}

void G11_UIManager::Game_ShowEndGame(bool isWin) {
    HunterSeeker_BaseUIManager::Game_ShowEndGame(isWin);
    CeaseFire();
}

void G11_UIManager::DisplayAmmoText(int ammo) {
    // The 15 is written out, so it must change together with `G11_Player::kMagazine`.
    ammoText->SetText(Format("{0}/15", ammo));
    const auto* trigger = buttonAttack.As<Drag_ButtonEffectLogic>();
    // Runs at each shot and reload, and ends the fire if no finger is on the trigger or the camera
    // area any more.
    if (trigger && !trigger->IsDrag() && !trigger->IsPressed() && !inputCameraAxes->IsDragging()) CeaseFire();
}

void G11_UIManager::DisplayHp(float ratio, Callback<> then) {
    tween::FillTo(*fillHpImage, ratio, 0.3f).OnComplete(*this, [then] { then(); });
}

void G11_UIManager::ToggleWarning(bool on) { warningShootAnimator->SetBool("Warning", on); }

}  // namespace kv
