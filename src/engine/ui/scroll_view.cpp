/*
 * Scrolls a layout by changing the offset stored in it, so the view keeps no position of its own.
 * Drags, wheel turns, jumps and the glide after a drag all pass through MoveBy, which holds the
 * offset between 0 and the range. The scroll bar reads the same two values.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/draw_list.h"

namespace kv::ui {
namespace {

constexpr float kFriction = 4;        // per second
constexpr float kRestingSpeed = 10;   // canvas units a second
constexpr float kWheelDistance = 90;  // canvas units a notch

}  // namespace

int ScrollView::Axis() const { return Get<Layout>().m_style.flow == Flow::Row ? 0 : 1; }

float ScrollView::Offset() const { return Get<Layout>().m_scroll[Axis()]; }

float ScrollView::Range() const {
    const Vec2 size = GetWidget().Size();
    // Contents 900 long in a view of 600 give 300; shorter contents give 0 rather than a negative
    // range.
    return std::max(0.0f, (Get<Layout>().Arrange(size) - size)[Axis()]);
}

void ScrollView::ScrollTo(float offset) {
    // A glide still under way would carry the list past its target.
    m_velocity = 0;
    MoveBy(offset - Offset());
}

void ScrollView::ScrollTo(const Widget& item) {
    ScrollTo(Offset() + OffsetFor(GetWidget().OnScreen().origin - item.OnScreen().origin));
}

void ScrollView::Turn(float wheelNotches) { ScrollTo(Offset() - wheelNotches * kWheelDistance); }

void ScrollView::OnDrag(const Pointer& pointer) {
    const float distance = OffsetFor(pointer.delta);
    m_dragging = true;
    // Several moves may arrive within a frame; OnFrame needs their sum to measure the speed.
    m_draggedThisFrame += distance;
    MoveBy(distance);
}

void ScrollView::OnFrame() {
    const float dt = Time::RealDelta();
    // Emptied each frame, so a finger that rests reads as 0 and the speed dies down before it
    // lifts.
    const float dragged = std::exchange(m_draggedThisFrame, 0);
    if (m_dragging && dt > 0) {
        m_velocity = Lerp(m_velocity, dragged / dt, Smoothing(25, dt));
    } else if (std::abs(m_velocity) > kRestingSpeed) {
        MoveBy(m_velocity * dt);
        m_velocity *= 1 - Smoothing(kFriction, dt);
    }
}

float ScrollView::OffsetFor(Vec2 pixels) const {
    const Frame frame = GetWidget().OnScreen();
    if (frame.IsCollapsed()) return 0;
    // Adding the origin makes the distance a point, which ToLocal can convert to canvas units.
    const Vec2 local = frame.ToLocal(frame.origin + pixels);
    // The offset grows as the contents move left or up, hence the sign for rows.
    return Axis() == 0 ? -local.x : local.y;
}

void ScrollView::MoveBy(float distance) {
    Get<Layout>().m_scroll[Axis()] = std::clamp(Offset() + distance, 0.0f, Range());
}

void ScrollBar::Draw(DrawList& list, const Frame& frame) const {
    const float range = m_view ? m_view->Range() : 0;
    if (range <= 0) return;
    const float shown = m_view->GetWidget().Size().y;
    // The handle covers the visible share: a bar of 400 with 600 shown and a range of 200 gets
    // 300. Its centre then runs from 50 at the top to -50 at the end.
    const float length = frame.size.y * shown / (shown + range);
    const float y = (0.5f - m_view->Offset() / range) * (frame.size.y - length);
    const Color track = kInk.WithAlpha(0.3f);
    list.Add({.rect = frame.Local(), .radius = frame.size.x, .top = track, .bottom = track});
    list.Add({.rect = Rect::Around({0, y}, {frame.size.x, length}),
              .radius = frame.size.x,
              .top = GetColor(),
              .bottom = GetColor()});
}

ScrollView& AddScrollView(Node parent, std::string name, const Box& box, const LayoutStyle& layout) {
    Object& view = AddBox(parent, std::move(name), box);
    view.Get<Widget>().m_clipsChildren = true;
    view.Add<Layout>(layout);
    return view.Add<ScrollView>();
}

}  // namespace kv::ui
