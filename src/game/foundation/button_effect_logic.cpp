/*
 * Adds a sound, a scale tween and events to the plain button, and lets a subclass pass drags on.
 * The resting size in `_initScale` is read when the button is created, and both ends of the tween
 * are multiples of it.
 */
#include "game/foundation/button_effect_logic.h"

#include "engine/tween/tween.h"
#include "game/foundation/audio_manager.h"

namespace kv {
namespace {

constexpr float kPressedScale = 1.1f;
constexpr float kEffectSeconds = 0.2f;

}  // namespace

void ButtonEffectLogic::SetInitScale(Vec3 scale) {
    _initScale = scale;
    Self().SetLocalScale(scale);
}

void ButtonEffectLogic::OnPointerDown(const ui::Pointer& pointer) {
    if (hasSound && AudioManager::Instance) AudioManager::Instance->PlayButtonClick();
    Button::OnPointerDown(pointer);
    onDown();
    PlayEffect(1, kPressedScale);
}

void ButtonEffectLogic::OnPointerUp(const ui::Pointer& pointer) {
    Button::OnPointerUp(pointer);
    onUp();
    PlayEffect(kPressedScale, 1);
    // A press does not set this again; the next pointer enter does.
    clicked = false;
}

void ButtonEffectLogic::OnPointerEnter(const ui::Pointer&) {
    onEnter();
    clicked = true;
}

void ButtonEffectLogic::OnPointerExit(const ui::Pointer&) {
    onExit();
    clicked = false;
}

void ButtonEffectLogic::PlayEffect(float fromScale, float toScale) {
    if (!hasEffect) return;
    // Starting from the resting size, not the current one, keeps quick presses from adding up: a
    // button resting at 2 swells to 2.2 each time.
    tween::Kill(Self());
    Self().SetLocalScale(_initScale * fromScale);
    // Unscaled, because the popups that freeze the game have buttons too.
    tween::Scale(Self(), _initScale * toScale, kEffectSeconds).SetEase(Ease::Linear).Unscaled();
}

void Drag_ButtonEffectLogic::OnDrag(const ui::Pointer& pointer) {
    onDragEvent(pointer);
    // Set after the event, so listeners to the first drag still see `IsDrag()` false, and
    // listeners to the end still see it true.
    isDrag = true;
}

void Drag_ButtonEffectLogic::OnEndDrag(const ui::Pointer& pointer) {
    onEndDragEvent(pointer);
    isDrag = false;
}

}  // namespace kv
