#pragma once

#include "engine/ui/control.h"

namespace kv {

/// The button of every screen: it clicks and swells under a finger.
class ButtonEffectLogic : public ui::Button {
public:
    bool hasEffect = true;
    bool hasSound = true;
    Event<> onEnter, onDown, onExit, onUp;

    /// Changes the size it rests at.
    void SetInitScale(Vec3 scale);
    /// Whether a finger is on it.
    bool IsClick() const { return clicked; }

    void OnCreate() override { _initScale = Self().LocalScale(); }
    void OnPointerDown(const ui::Pointer& pointer) override;
    void OnPointerUp(const ui::Pointer& pointer) override;
    void OnPointerEnter(const ui::Pointer&) override;
    void OnPointerExit(const ui::Pointer&) override;

private:
    void PlayEffect(float fromScale, float toScale);

    Vec3 _initScale{1};
    bool clicked = false;
};

/// A button whose finger may go on to drag, such as a trigger that also aims.
class Drag_ButtonEffectLogic : public ButtonEffectLogic {
public:
    Event<const ui::Pointer&> onDragEvent, onEndDragEvent;

    bool IsDrag() const { return isDrag; }

    bool TakesDrags() const override { return true; }
    void OnDrag(const ui::Pointer& pointer) override;
    void OnEndDrag(const ui::Pointer& pointer) override;

private:
    bool isDrag = false;
};

}  // namespace kv
