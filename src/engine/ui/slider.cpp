/*
 * Maps a finger's place along the widget to a value, which moves the fill and the handle.
 */
#include "engine/ui/slider.h"

#include "engine/ui/graphics.h"

namespace kv::ui {

void Slider::SetValue(float value) {
    value = Clamp01(value);
    if (value == m_value) return;
    m_value = value;
    ShowValue();
    onValueChanged(value);
}

void Slider::OnDrag(const Pointer& pointer) {
    const Frame frame = GetWidget().OnScreen();
    // Local x is 0 in the middle: 50 on a width of 200 gives 0.75.
    if (!frame.IsCollapsed()) SetValue(frame.ToLocal(pointer.position).x / frame.size.x + 0.5f);
}

void Slider::ShowValue() {
    if (m_fill) m_fill->SetFill(m_value);
    if (m_handle) m_handle->m_box.anchorMin.x = m_handle->m_box.anchorMax.x = m_value;
}

}  // namespace kv::ui
