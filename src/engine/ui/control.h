#pragma once

#include "engine/input/input.h"
#include "engine/ui/widget.h"

namespace kv::ui {

/// One finger, in screen pixels.
struct Pointer {
    int finger = 0;
    Vec2 position{0};
    Vec2 delta{0};  ///< since the last call
    Vec2 start{0};
};

/// Reacts to fingers on the widget of its object. A finger belongs to the control it landed on until it lifts or the
/// control is hidden, and a control serves one finger at a time. Every down is followed by an up.
class Control : public Component {
public:
    input::Key m_key = input::Key::None;  ///< presses it as a further finger, while it is shown and not covered

    /// One that is not interactable is dimmed, and stops fingers without reacting.
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool IsInteractable() const { return m_interactable; }
    Widget& GetWidget() const { return Get<Widget>(); }

    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}
    /// After the up, when the finger is still over the control and no scroll view has taken it away.
    virtual void OnPointerClick(const Pointer&) {}

    /// A drag that the pressed control does not take goes to the nearest parent that does.
    virtual bool TakesDrags() const { return false; }
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}

private:
    bool m_interactable = true;
};

class Button : public Control {
public:
    Event<> onClick;

    bool IsPressed() const { return m_pressed; }

    void OnPointerDown(const Pointer&) override { m_pressed = true; }
    void OnPointerUp(const Pointer&) override { m_pressed = false; }
    void OnPointerClick(const Pointer&) override { onClick(); }

private:
    bool m_pressed = false;
};

}  // namespace kv::ui
