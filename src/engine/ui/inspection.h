#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/control.h"

/// Questions about what is on the screen. None of them needs GL.
namespace kv::ui {

/// The topmost control or blocker at that pixel, or null.
Widget* WidgetAt(Vec2 pixel);

/// A pixel at which a finger would land on the control, its centre if possible; none when it is hidden or covered.
std::optional<Vec2> TouchPoint(const Control& control);

/// Whether that finger still holds a control. It loses one that is hidden, and must land anew.
bool IsHolding(int finger);

/// Raised with the pixel of every press that lands on nothing or on the camera's drag area.
inline Event<Vec2> worldPressed;

/// A text or a control that can be seen.
struct Element {
    std::string name;
    std::string text;      ///< without tags; a control's are those inside it, joined with blanks
    Rect rect;             ///< pixels, as far as it is in view
    Ref<Control> control;  ///< absent for a text
    bool covered = false;  ///< a control that no finger can reach, or a text below a blocker
};

/// From the bottom of the screen's stack to its top.
std::vector<Element> VisibleElements();

/// The shown control with that object name or a label of that text, or null. It may be scrolled out of view. One that
/// a finger can reach is preferred, then the topmost.
Control* FindControl(std::string_view nameOrLabel);

/// Moves the lists around the widget so that it shows.
void ScrollIntoView(const Widget& widget);

}  // namespace kv::ui
