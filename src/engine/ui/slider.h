#pragma once

#include "engine/ui/control.h"

namespace kv::ui {

class Fillable;

/// A value from 0 at the left edge of its widget to 1 at the right.
class Slider : public Control {
public:
    Ref<Fillable> m_fill;
    Ref<Widget> m_handle;  ///< a child, which is moved along
    Event<float> onValueChanged;

    float Value() const { return m_value; }
    /// Clamps, and raises the event if that is a change.
    void SetValue(float value);

    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    bool TakesDrags() const override { return true; }
    void OnDrag(const Pointer& pointer) override;

private:
    void OnCreate() override { ShowValue(); }
    void ShowValue();

    float m_value = 0;
};

}  // namespace kv::ui
