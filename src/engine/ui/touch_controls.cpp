/*
 * Turns finger movement, which arrives in screen pixels, into stick values, drag deltas and held
 * actions. PixelsPerUnit divides out the widget's current scale, so results are in canvas units or
 * shares of the stick's radius.
 */
#include "engine/ui/touch_controls.h"

#include "engine/ui/stage.h"

namespace kv::ui {
namespace {

float PixelsPerUnit(const Control& control) { return std::max(Length(control.GetWidget().OnScreen().right), 1e-3f); }

}  // namespace

void Joystick::ResetPos(bool isActive) {
    SetValue(Vec2(0));
    Self().SetActive(isActive);
}

Vec2 Joystick::TravelFor(Vec2 value) const { return value * m_radius * PixelsPerUnit(*this); }

void Joystick::OnPointerDown(const Pointer& pointer) {
    if (m_base) m_base->SetLocalPosition(Vec3(GetWidget().OnScreen().ToLocal(pointer.position), 0));
}

void Joystick::OnPointerUp(const Pointer&) {
    SetValue(Vec2(0));
    if (m_base) m_base->SetLocalPosition(Vec3(0));
}

void Joystick::OnDrag(const Pointer& pointer) {
    const Vec2 value = (pointer.position - pointer.start) / (m_radius * PixelsPerUnit(*this));
    // Only values longer than 1 are shortened: a drag of 1.5 radii becomes length 1, while one of
    // 0.4 keeps its 0.4.
    SetValue(value / std::max(Length(value), 1.0f));
}

void Joystick::SetValue(Vec2 value) {
    m_value = value;
    if (m_handle) m_handle->SetLocalPosition(Vec3(value * m_radius, 0));
}

void DragArea::OnDrag(const Pointer& pointer) {
    // Delta() is zero unless a drag already came in this frame, so several events add up and a new
    // frame starts afresh.
    m_delta = Delta() + pointer.delta / PixelsPerUnit(*this);
    m_movedInFrame = Time::Frame();
    m_dragging = true;
}

void DragArea::OnEndDrag(const Pointer&) {
    m_dragging = false;
    onEndDrag();
}

bool HoldButton::IsHeld(std::string_view action) {
    bool held = false;
    TheSystem<Stage>().holdButtons.ForEach(
        [&](HoldButton& button) { held |= button.IsHeld() && button.m_action == action; });
    return held;
}

void HoldButton::OnPointerDown(const Pointer&) {
    m_down = true;
    // Outlasts m_down, so a finger that lifts before the next step still counts as held there.
    m_heldUntilStep = Time::Step() + 1;
}

void HoldButton::OnEnabled() { TheSystem<Stage>().holdButtons.Add(*this); }

void HoldButton::OnDeactivated() { TheSystem<Stage>().holdButtons.Remove(*this); }

}  // namespace kv::ui
