/*
 * Reports what a user could see or touch. It relies on ForEachWidget going from back to front:
 * WidgetAt keeps the last hit, VisibleElements lets a widget cover only those before it, and
 * FindControl puts later matches first. TouchPoint asks WidgetAt whether a point really reaches a
 * control, and the other queries use its answer.
 */
#include "engine/ui/inspection.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/stage.h"

namespace kv::ui {
namespace {

constexpr float kFaintest = 0.02f;

/// Null for a text outside any button; a list's items are not its label.
Control* OwnerOf(const Label& label) {
    Control* control = label.Self().FindInParents<Control>();
    return dynamic_cast<ScrollView*>(control) ? nullptr : control;
}

std::vector<std::string> LabelsOf(const Control& control) {
    std::vector<std::string> texts;
    for (const Ref<Label>& label : control.Self().FindAll<Label>(Search::Active)) {
        // FindAll also reaches labels of controls nested in this one; the owner check leaves those
        // to the nested control.
        if (OwnerOf(*label) == &control && !label->Text().empty()) texts.push_back(label->PlainText());
    }
    return texts;
}

Control* ShownControl(const Widget& widget, const Frame& frame) {
    Control* control = widget.Find<Control>();
    return control && control->IsEnabled() && frame.alpha > kFaintest ? control : nullptr;
}

}  // namespace

Widget* WidgetAt(Vec2 pixel) {
    Widget* topmost = nullptr;
    ForEachWidget([&](Widget& widget, const Frame& frame) {
        if (!frame.Contains(pixel)) return;
        const Control* control = widget.Find<Control>();
        // Plain texts and disabled controls that don't block the pointer let it through to what
        // lies beneath.
        if (widget.m_blocksPointer || (control && control->IsEnabled())) topmost = &widget;
    });
    return topmost;
}

std::optional<Vec2> TouchPoint(const Control& control) {
    if (!control.IsRunning()) return std::nullopt;
    const Widget& widget = control.GetWidget();
    const Frame frame = widget.OnScreen();
    const Rect shown = frame.Bounds().Within(frame.clip);
    if (shown.IsEmpty()) return std::nullopt;
    const bool isList = control.Find<ScrollView>();
    // Tries the centre first, then eight points around it: a shown area of 100 by 40 is probed at
    // (50, 20), (80, 20), (20, 20), (50, 32) and so on. A control that shows only between these
    // points counts as unreachable.
    for (const float y : {0.5f, 0.8f, 0.2f}) {
        for (const float x : {0.5f, 0.8f, 0.2f}) {
            const Vec2 point = shown.min + shown.Size() * Vec2(x, y);
            const Widget* hit = WidgetAt(point);
            // A list's items lie over it, so a hit on one of them counts as a hit on the list.
            if (hit == &widget || (isList && hit && hit->Self().IsInside(widget.Self()))) return point;
        }
    }
    return std::nullopt;
}

bool IsHolding(int finger) { return TheSystem<Stage>().router.IsHolding(finger); }

std::vector<Element> VisibleElements() {
    std::vector<Element> elements;
    ForEachWidget([&](Widget& widget, const Frame& frame) {
        const Rect rect = frame.Bounds().Within(frame.clip);
        if (rect.IsEmpty()) return;
        if (widget.m_blocksPointer) {
            // Runs before this widget adds its own element, so it cannot cover itself.
            for (Element& below : elements) below.covered |= rect.Contains(below.rect.Center());
        }
        const auto* label = dynamic_cast<const Label*>(&widget);
        if (Control* control = ShownControl(widget, frame)) {
            std::string text;
            for (const std::string& part : LabelsOf(*control)) text += (text.empty() ? "" : " ") + part;
            elements.push_back({widget.Self().name, text, rect, control});
        } else if (label && !label->Text().empty() && label->Alpha() * frame.alpha > kFaintest && !OwnerOf(*label)) {
            elements.push_back({widget.Self().name, label->PlainText(), rect, nullptr});
        }
    });
    for (Element& element : elements) {
        // Replaces the centre test, which stands only for plain texts: a button with a hidden
        // centre but a free corner point is not covered.
        if (element.control) element.covered = !TouchPoint(*element.control);
    }
    return elements;
}

Control* FindControl(std::string_view nameOrLabel) {
    std::vector<Control*> matches;
    ForEachWidget([&](Widget& widget, const Frame& frame) {
        Control* control = ShownControl(widget, frame);
        if (control && (widget.Self().name == nameOrLabel || std::ranges::count(LabelsOf(*control), nameOrLabel)))
            matches.insert(matches.begin(), control);
    });
    for (Control* match : matches) {
        if (TouchPoint(*match)) return match;
    }
    // The topmost match is returned even if nothing can touch it, so null means that no shown
    // control matches.
    return matches.empty() ? nullptr : matches.front();
}

void ScrollIntoView(const Widget& widget) {
    // Starts at the parent, so a list is not scrolled to itself, and works outwards so that each
    // of several nested lists is asked in turn.
    for (Object* parent = widget.Self().Parent(); parent; parent = parent->Parent()) {
        if (ScrollView* view = parent->Find<ScrollView>()) view->ScrollTo(widget);
    }
}

}  // namespace kv::ui
