/*
 * Works out where widgets lie by handing a Frame down from a canvas to its descendants. OnScreen
 * climbs to the canvas and comes back down for one widget, while ForEachWidget walks whole trees;
 * both go through FrameOf and Open, so they agree. A layout writes its children's m_slot, which
 * their Place then reads, so a parent must be opened before its children are placed.
 */
#include "engine/ui/widget.h"

#include "engine/render/screen.h"
#include "engine/ui/stage.h"

namespace kv::ui {
namespace {

constexpr float kDimmed = 0.55f;

Frame FrameOf(const Object& object, const Widget* widget, const Frame& parent) {
    Frame frame = widget ? widget->Place(parent) : parent;
    // The frame carries its parent's alpha, so nested groups multiply: 0.5 inside 0.5 shows at
    // 0.25.
    if (const Group* group = object.Find<Group>()) frame.alpha *= group->Alpha();
    if (const Control* control = object.Find<Control>(); control && !control->IsInteractable()) frame.alpha *= kDimmed;
    return frame;
}

/// Gets an object's children ready to be placed, and returns the frame they are placed in.
Frame Open(const Object& object, const Widget* widget, Frame frame) {
    if (const Layout* layout = object.Find<Layout>()) layout->Arrange(frame.size);
    if (widget && widget->m_clipsChildren) frame.clip = frame.clip.Within(frame.Bounds());
    return frame;
}

// Recurses up to the canvas or the topmost object, arranging the layout of each ancestor on the
// way back, so the answer holds even if nothing has been drawn since the last change.
Frame FrameOf(const Object& object) {
    const Widget* widget = object.Find<Widget>();
    const Object* parent = object.Parent();
    if (!parent || dynamic_cast<const Canvas*>(widget)) return FrameOf(object, widget, {});
    return FrameOf(object, widget, Open(*parent, parent->Find<Widget>(), FrameOf(*parent)));
}

void Walk(Object& object, Widget* widget, const Frame& parent,
          const std::function<void(Widget&, const Frame&)>& visit) {
    const Frame frame = FrameOf(object, widget, parent);
    // A collapsed frame drops the whole branch, whereas a disabled widget is merely not visited
    // and still places its children.
    if (frame.IsCollapsed()) return;
    if (widget && widget->IsEnabled()) visit(*widget, frame);
    if (object.Children().empty()) return;

    const Frame inside = Open(object, widget, frame);
    for (Object* child : object.Children()) {
        if (!child->IsActive()) continue;
        Widget* childWidget = child->Find<Widget>();
        // ForEachWidget walks each shown canvas by itself, so a nested one is left out here or it
        // would be visited twice.
        if (!dynamic_cast<Canvas*>(childWidget)) Walk(*child, childWidget, inside, visit);
    }
}

Object& AddLayout(Node parent, std::string name, const Box& box, const LayoutStyle& style) {
    return AddBox(parent, std::move(name), box).Add<Layout>(style).Self();
}

}  // namespace

void Widget::Resize(Vec2 size, Vec2 fixedPlace) {
    // With both anchors at one point the box's size is the whole size, which spares the climb
    // through the parents that Size() makes.
    const Vec2 growth = size - (m_box.anchorMin == m_box.anchorMax ? m_box.size : Size());
    // The offset moves the centre, so it makes up for growth away from the fixed place: 40 units
    // wider with the left edge fixed moves the centre 20 to the right.
    m_box.offset += (kCenter - fixedPlace) * growth;
    m_box.size += growth;
}

Frame Widget::OnScreen() const { return FrameOf(Self()); }

Frame Widget::Place(const Frame& parent) const {
    return PlaceAt(parent,
                   ((m_box.anchorMin + m_box.anchorMax) / 2.0f - kCenter) * parent.size + m_box.offset + m_slot);
}

Frame Widget::PlaceAt(const Frame& parent, Vec2 center) const {
    const Vec3 scale = Self().LocalScale();
    const Vec3 right = Self().LocalRotation() * kRight * scale.x;
    const Vec3 up = Self().LocalRotation() * kUp * scale.y;
    // Starting from the parent's frame is what passes alpha and clipping down. Scale goes into the
    // axes and not into the size: a widget 100 wide at scale 2 still has size 100 but covers 200
    // of its parent's units.
    Frame frame = parent;
    frame.origin = parent.ToScreen(center + Vec2(Self().LocalPosition()));
    frame.right = parent.right * right.x + parent.up * right.y;
    frame.up = parent.right * up.x + parent.up * up.y;
    frame.size = SizeIn(parent.size);
    return frame;
}

Frame Canvas::Place(const Frame&) const {
    const Vec2 screen = Screen::Size();
    const Vec2 ratio = screen / m_referenceSize;
    // The smaller ratio wins when nothing is set. A 2400x1080 screen has ratios 1.875 and 1.5, so
    // the height is matched: the scale is 1.5 and the canvas 1600x720 units.
    const float match = m_matchWidthOrHeight.value_or(ratio.y < ratio.x ? 1.0f : 0.0f);
    const float scale = std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
    return {
        .origin = screen / 2.0f, .right = {scale, 0}, .up = {0, scale}, .size = screen / scale, .clip = {{}, screen}};
}

void Canvas::OnEnabled() { TheSystem<Stage>().canvases.Add(*this); }

void Canvas::OnDeactivated() { TheSystem<Stage>().canvases.Remove(*this); }

// Two passes: the first sets corners from the top left and measures the extent, the second aligns
// the whole and turns corners into slots. The extent must be complete before anything can be
// aligned.
Vec2 Layout::Arrange(Vec2 size) const {
    struct Item {
        Widget* widget;
        Vec2 size;
        Vec2 corner{0};  // its top left, measured right and down
    };
    std::vector<Item> items;
    for (const Object* child : Self().Children()) {
        Widget* widget = child->IsActiveSelf() ? child->Find<Widget>() : nullptr;
        if (widget) items.push_back({widget, widget->SizeIn(size)});
    }
    if (items.empty()) return Vec2(0);

    const Vec2 pitch = items.front().size + m_style.spacing;
    // One spacing is added because n cells have n - 1 gaps: 320 units with cells of 100 and gaps
    // of 10 give 330 / 110 = 3 columns.
    const int fitting = std::max(1, int((size.x - 2 * m_style.padding + m_style.spacing) / pitch.x));
    const int columns = m_style.columns > 0 ? m_style.columns : fitting;
    const int along = m_style.flow == Flow::Column ? 1 : 0;
    Vec2 extent{0};
    for (int i = 0; Item & item : items) {
        if (m_style.flow == Flow::Grid) {
            item.corner = Vec2(i % columns, i / columns) * pitch;
        } else if (i > 0) {
            // Along the flow, the extent so far is the far edge of the previous item.
            item.corner[along] = extent[along] + m_style.spacing;
        }
        extent = glm::max(extent, item.corner + item.size);
        ++i;
    }

    // Alignment counts upwards but corners are measured downwards, hence the flip.
    const Vec2 align(m_style.align.x, 1 - m_style.align.y);
    // Children that overflow leave no room to share out, so they begin at the padding and can be
    // scrolled from their start.
    const Vec2 start = m_style.padding + glm::max(size - 2 * m_style.padding - extent, Vec2(0)) * align - m_scroll;
    for (Item& item : items) {
        // Across the flow each item is aligned alone: centred in a row 60 tall, one 40 tall starts
        // 10 down.
        if (m_style.flow != Flow::Grid) item.corner[1 - along] = ((extent - item.size) * align)[1 - along];
        // Slots run from centre to centre: an item 100 wide at the left edge of a widget 300 wide
        // gets -100.
        const Vec2 center = start + item.corner + (item.size - size) / 2.0f;
        item.widget->m_slot = {center.x, -center.y};
    }
    return extent + 2 * m_style.padding;
}

void ForEachWidget(const std::function<void(Widget&, const Frame&)>& visit) {
    std::vector<Canvas*> canvases;
    TheSystem<Stage>().canvases.ForEach([&](Canvas& canvas) { canvases.push_back(&canvas); });
    // The sort is stable, so canvases of equal order keep the sequence in which the stage lists
    // them.
    std::ranges::stable_sort(canvases, {}, &Canvas::m_order);
    for (Canvas* canvas : canvases) Walk(canvas->Self(), canvas, {}, visit);
}

Object& AddCanvas(Node parent, std::string name, int order) {
    return parent.object.AddChild(std::move(name)).Add<Canvas>(order).Self();
}

Object& AddBox(Node parent, std::string name, const Box& box) {
    return parent.object.AddChild(std::move(name)).Add<Widget>(box).Self();
}

Object& AddRow(Node parent, std::string name, const Box& box, float spacing, Vec2 align) {
    return AddLayout(parent, std::move(name), box, {.flow = Flow::Row, .spacing = spacing, .align = align});
}

Object& AddColumn(Node parent, std::string name, const Box& box, float spacing, Vec2 align) {
    return AddLayout(parent, std::move(name), box, {.flow = Flow::Column, .spacing = spacing, .align = align});
}

Object& AddGrid(Node parent, std::string name, const Box& box, float spacing, int columns) {
    return AddLayout(parent, std::move(name), box, {.flow = Flow::Grid, .spacing = spacing, .columns = columns});
}

}  // namespace kv::ui
