#pragma once

#include <string>

#include "engine/ui/control.h"

namespace kv::ui {

/// The movement stick. Its widget is the area a thumb may land in; the base jumps under the thumb and rests in the
/// middle. The direction keys work it too.
class Joystick : public Control {
public:
    static inline Ref<Joystick> Instance;  ///< the one shown last

    Ref<Object> m_base;
    Ref<Object> m_handle;  ///< a child of the base
    float m_radius = 70;   ///< canvas units that the handle travels
    bool isLocked = false;

    /// At most 1 long; zero while it is hidden or locked.
    Vec2 Value() const { return IsRunning() && !isLocked ? m_value : Vec2(0); }
    float Horizontal() const { return Value().x; }
    float Vertical() const { return Value().y; }
    /// Lets go of the stick, and shows or hides it.
    void ResetPos(bool isActive);
    /// How many pixels a finger must move from where it landed to give that value.
    Vec2 TravelFor(Vec2 value) const;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override;
    bool TakesDrags() const override { return true; }
    void OnDrag(const Pointer& pointer) override;

private:
    void OnEnabled() override { Instance = this; }
    void SetValue(Vec2 value);

    Vec2 m_value{0};
};

/// The area in which a drag turns the camera.
class DragArea : public Control {
public:
    static inline Ref<DragArea> Instance;  ///< the one shown last

    Event<> onEndDrag;

    /// This frame's movement in canvas units, right and up.
    Vec2 Delta() const { return m_movedInFrame == Time::Frame() ? m_delta : Vec2(0); }
    bool IsDragging() const { return m_dragging; }

    bool TakesDrags() const override { return true; }
    /// Another control may pass its drags on to these two.
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override;

private:
    void OnEnabled() override { Instance = this; }
    void OnDeactivated() override { m_dragging = false; }

    Vec2 m_delta{0};
    int64_t m_movedInFrame = -1;
    bool m_dragging = false;
};

/// Holds a named action, such as "Jump", while a finger is on it. It may share its object with a button.
class HoldButton : public Control {
public:
    explicit HoldButton(std::string action = {}) : m_action(std::move(action)) {}

    std::string m_action;

    /// Even the shortest tap lasts until a physics step has seen it.
    bool IsHeld() const { return IsRunning() && (m_down || Time::Step() <= m_heldUntilStep); }
    /// Whether any shown button holds the action.
    static bool IsHeld(std::string_view action);

    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override { m_down = false; }

private:
    void OnEnabled() override;
    void OnDeactivated() override;

    bool m_down = false;
    int64_t m_heldUntilStep = -1;
};

}  // namespace kv::ui
