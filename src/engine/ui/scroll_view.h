#pragma once

#include "engine/ui/control.h"
#include "engine/ui/graphics.h"

namespace kv::ui {

/// Lets a finger or the wheel move the children of its object's `Layout`: sideways for a row, else up and down.
class ScrollView : public Control {
public:
    /// Canvas units from the start of the list.
    float Offset() const;
    /// The furthest offset; 0 when everything fits.
    float Range() const;
    void ScrollTo(float offset);
    void ScrollToTop() { ScrollTo(0); }
    /// Centres a descendant, as far as the list allows.
    void ScrollTo(const Widget& item);
    void Turn(float wheelNotches);

    void OnPointerDown(const Pointer&) override { m_velocity = 0; }
    bool TakesDrags() const override { return true; }
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { m_dragging = false; }

private:
    void OnFrame() override;
    void OnDeactivated() override { m_velocity = 0; }
    int Axis() const;
    /// How far the view must move for its contents to move by that many pixels.
    float OffsetFor(Vec2 pixels) const;
    void MoveBy(float distance);

    float m_velocity = 0;
    float m_draggedThisFrame = 0;
    bool m_dragging = false;
};

/// Shows which part of an upright list is in view; nothing when all of it is.
class ScrollBar : public Graphic {
public:
    ScrollBar(const Box& box, ScrollView& view, Color color) : Graphic(box, color), m_view(view) {}

    void Draw(DrawList& list, const Frame& frame) const override;

private:
    Ref<ScrollView> m_view;
};

/// Add the items as its children.
ScrollView& AddScrollView(Node parent, std::string name, const Box& box, const LayoutStyle& layout);

}  // namespace kv::ui
