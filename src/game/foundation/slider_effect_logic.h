#pragma once

#include "engine/ui/graphics.h"
#include "engine/ui/slider.h"

namespace kv {

/// Dresses the slider on its object: a fill from red to green, and a percentage and a tilted icon while it is held.
class SliderEffectLogic : public ui::Control {
public:
    Event<> onEnter, onDown, onExit, onUp;
    bool hasEffect = true;
    Ref<ui::Slider> slider;
    Ref<ui::Graphic> fillImageSlider;
    Ref<Object> icon;
    Ref<ui::Label> sliderText;
    Vec3 iconRotationEffect{0, 0, 20};  ///< degrees
    Vec3 iconScaleEffect{0.9f};

    void OnPointerDown(const ui::Pointer&) override;
    void OnPointerUp(const ui::Pointer&) override;
    void OnPointerEnter(const ui::Pointer&) override { onEnter(); }
    void OnPointerExit(const ui::Pointer&) override { onExit(); }

private:
    void OnStart() override;
    void OnDeactivated() override;
    void ShowValue(float value);
    void PlayEffect(Vec3 iconScale, Vec3 iconRotation, float textAlpha);

    Vec3 _curIconScale{1};
};

}  // namespace kv
