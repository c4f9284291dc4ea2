#pragma once

#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/ui/geometry.h"

namespace kv::ui {

class DrawList;

/// A rectangle of the screen, one to an object, somewhere below a `Canvas`. The object's local position shifts it from
/// its box, and its local scale and turn about Z apply around its centre, so the ordinary tweens animate it.
/// Later siblings lie on top. An object without a widget passes its parent's rectangle on to its children.
class Widget : public Component {
public:
    explicit Widget(const Box& box = Stretch()) : m_box(box) {}

    Box m_box;
    bool m_blocksPointer = false;  ///< fingers stop here even though it is no control
    bool m_clipsChildren = false;

    /// In canvas units.
    Vec2 Size() const { return OnScreen().size; }
    /// Changes the size while the given place of the widget stays where it is.
    void Resize(Vec2 size, Vec2 fixedPlace = kCenter);
    /// Where it lies now. Worked out when asked, so that a frame which is not drawn pays for no layout.
    Frame OnScreen() const;

    virtual void Draw(DrawList&, const Frame&) const {}
    /// Its frame inside that of its parent.
    virtual Frame Place(const Frame& parent) const;

protected:
    Frame PlaceAt(const Frame& parent, Vec2 center) const;

private:
    friend class Layout;

    Vec2 SizeIn(Vec2 parentSize) const { return (m_box.anchorMax - m_box.anchorMin) * parentSize + m_box.size; }

    Vec2 m_slot{0};  // where the parent's layout put it
};

/// The root of a screen: it covers the window and sets the size of a canvas unit.
class Canvas : public Widget {
public:
    explicit Canvas(int order = 0) : m_order(order) {}

    int m_order;  ///< higher ones lie on top; of equals, the one shown last
    Vec2 m_referenceSize{1280, 720};
    /// 0 keeps the reference width, 1 the height. Unset, whichever lets all of the reference size fit.
    std::optional<float> m_matchWidthOrHeight;

    Frame Place(const Frame&) const override;

private:
    void OnEnabled() override;
    void OnDeactivated() override;
};

/// Fades everything on and below its object.
class Group : public Component {
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }

private:
    float m_alpha = 1;
};

enum class Flow { Row, Column, Grid };

struct LayoutStyle {
    Flow flow = Flow::Row;
    float spacing = 12;
    float padding = 0;
    Vec2 align = kCenter;  ///< where the children go when they leave room
    int columns = 0;       ///< of a grid, whose cells take the first child's size; 0 for as many as fit
};

/// Lines up the active children of its widget, each at its own size.
class Layout : public Component {
public:
    explicit Layout(const LayoutStyle& style = {}) : m_style(style) {}

    LayoutStyle m_style;
    Vec2 m_scroll{0};  ///< how far the view has moved right and down over the children

    /// Places the children in a widget of that size, and returns the room they take.
    Vec2 Arrange(Vec2 size) const;
};

/// Visits every shown widget from the bottom of the screen's stack to its top. The visitor must not change the tree.
void ForEachWidget(const std::function<void(Widget&, const Frame&)>& visit);

/// The parent of a new widget: an object, or any of its components.
struct Node {
    Node(Object& target) : object(target) {}
    Node(const Component& component) : object(component.Self()) {}

    Object& object;
};

Object& AddCanvas(Node parent, std::string name, int order = 0);
/// A rectangle that only holds others.
Object& AddBox(Node parent, std::string name, const Box& box = Stretch());
Object& AddRow(Node parent, std::string name, const Box& box, float spacing = 12, Vec2 align = kCenter);
Object& AddColumn(Node parent, std::string name, const Box& box, float spacing = 12, Vec2 align = kCenter);
Object& AddGrid(Node parent, std::string name, const Box& box, float spacing = 12, int columns = 0);

}  // namespace kv::ui
