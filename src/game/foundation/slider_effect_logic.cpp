/*
 * Links a slider to its fill colour, percentage text and icon. Value changes refresh the colour
 * and text, while a press applies the icon's held pose and fades the text in, and a release undoes
 * both. The events for press and release fire even when the effect is off.
 */
#include "game/foundation/slider_effect_logic.h"

#include "engine/core/format.h"
#include "engine/tween/tween.h"

namespace kv {

void SliderEffectLogic::OnStart() {
    ShowValue(slider->Value());
    slider->onValueChanged.Listen(*this, [this](float value) {
        if (hasEffect) ShowValue(value);
    });
    // The resting scale is kept from here, so that a release can restore it.
    _curIconScale = icon->LocalScale();
}

void SliderEffectLogic::OnDeactivated() {
    if (sliderText) tween::Kill(*sliderText);
}

void SliderEffectLogic::OnPointerDown(const ui::Pointer&) {
    onDown();
    PlayEffect(iconScaleEffect, iconRotationEffect, 1);
}

void SliderEffectLogic::OnPointerUp(const ui::Pointer&) {
    onUp();
    PlayEffect(_curIconScale, Vec3(0), 0);
}

void SliderEffectLogic::ShowValue(float value) {
    // At 0.25 the fill is 0.75 red and 0.25 green, and the text reads 25%.
    fillImageSlider->SetColor({1 - value, value, 0, 1});
    sliderText->SetText(Format("{}%", int(value * 100)));
}

void SliderEffectLogic::PlayEffect(Vec3 iconScale, Vec3 iconRotation, float textAlpha) {
    if (!hasEffect) return;
    icon->SetLocalScale(iconScale);
    icon->SetLocalRotation(Euler(iconRotation));
    // The running fade ends first, or a quick release would leave two fades working on the same
    // text.
    tween::Kill(*sliderText);
    tween::Fade(*sliderText, textAlpha, 0.5f).Unscaled();
}

}  // namespace kv
