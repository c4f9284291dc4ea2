/*
 * Turns queued input actions and held keys into pointer calls on the controls. A finger that lands
 * on something it can hold gets a touch in m_touches, which lives from Press through Move to
 * Release. Keys take part as fingers with negative ids and so share that path. The handlers called
 * on the way may change controls and touches, which is why the order of steps within these methods
 * matters.
 */
#include "engine/ui/pointer_router.h"

#include "engine/render/screen.h"
#include "engine/ui/inspection.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/touch_controls.h"

namespace kv::ui {
namespace {

using input::Key;

constexpr float kScrollThreshold = 0.015f;  // of the screen's height; less is still a tap
// Ids from here downwards are keys: a key of value 5 is finger -105. Real fingers must stay above
// this.
constexpr int kFirstKeyFinger = -100;

int FingerOf(Key key) { return kFirstKeyFinger - int(key); }
// The four direction keys share this one finger.
const int kStickFinger = FingerOf(Key::Up);

// The first control found on the object answers for all of them.
bool IsUsable(const Object& object) {
    const Control* control = object.Find<Control>();
    return control && control->IsRunning() && control->IsInteractable();
}

/// Calls every control of the object.
void Tell(const Ref<Object>& object, void (Control::*handler)(const Pointer&), Pointer pointer) {
    if (!object) return;
    // The pointer was taken by value, so each control is told the same even if an earlier handler
    // changed the touch.
    for (const Ref<Control>& control : object->FindOwn<Control>()) Guarded([&] { (*control.*handler)(pointer); });
}

bool TakesDrags(const Object& object) {
    return IsUsable(object) && std::ranges::any_of(object.FindOwn<Control>(), [](auto& c) { return c->TakesDrags(); });
}

// Opposite keys held together cancel out to 0.
float Held(Key positive, Key negative) { return float(input::IsHeld(positive)) - float(input::IsHeld(negative)); }

}  // namespace

void PointerRouter::Update() {
    // Comes first, so that no action of this frame is delivered to a control that was hidden since
    // the last one.
    ReleaseLostTouches();
    for (const input::Action& action : input::TakeActions()) Handle(action);
    SteerWithKeys();
}

bool PointerRouter::IsHolding(int finger) const {
    return std::ranges::any_of(m_touches, [&](const Touch& touch) { return touch.pointer.finger == finger; });
}

void PointerRouter::Handle(const input::Action& action) {
    using Kind = input::Action::Kind;
    switch (action.kind) {
        case Kind::FingerDown: return Press(action.finger, action.position);
        case Kind::FingerMove: return Move(action.finger, action.position);
        // The move brings position and isOver up to date, on which Release bases the click.
        case Kind::FingerUp: Move(action.finger, action.position); return Release(action.finger, true);
        case Kind::KeyDown: return focused ? EditText(action.key) : PressKey(action.key);
        case Kind::KeyUp:
            // The stick's finger stands for four keys, so one of them going up must not end it.
            // SteerWithKeys lets go when no direction is left.
            if (FingerOf(action.key) != kStickFinger) Release(FingerOf(action.key), true);
            return;
        case Kind::Text:
            if (focused) focused->Type(action.text);
            return;
        case Kind::Scroll:
            if (const Widget* hit = WidgetAt(action.position)) {
                if (ScrollView* view = hit->Self().FindInParents<ScrollView>()) view->Turn(action.notches);
            }
            return;
        // Takes the last touch anew each time instead of iterating, since Release erases from the
        // list and its handlers may too.
        case Kind::ReleaseAll:
            while (!m_touches.empty()) Release(m_touches.back().pointer.finger, false);
            return;
    }
}

void PointerRouter::Press(int finger, Vec2 position) {
    const Widget* hit = WidgetAt(position);
    // Pressing anywhere but on the focused field ends the editing; pressing the field itself keeps
    // it.
    if (focused && (!hit || &hit->Self() != &focused->Self())) focused->Blur();
    if (!hit || hit->Find<DragArea>()) worldPressed(position);
    // One finger at a time may press an object; a second one on it is ignored.
    if (!hit || IsInUse(hit->Self())) return;

    // A finger on a blocker or a dimmed button presses nothing, but may still scroll the list around it.
    Touch touch{.pointer = {.finger = finger, .position = position, .start = position}};
    if (IsUsable(hit->Self())) {
        touch.pressed = hit->Self();
    } else if (ScrollView* view = hit->Self().FindInParents<ScrollView>()) {
        touch.pressed = view->Self();
    } else {
        return;
    }
    m_touches.push_back(touch);
    // The touch is already listed, so a handler that asks finds the finger holding. The local copy
    // is passed, because a handler may change the list and move its elements.
    Tell(touch.pressed, &Control::OnPointerEnter, touch.pointer);
    Tell(touch.pressed, &Control::OnPointerDown, touch.pointer);
}

void PointerRouter::Move(int finger, Vec2 position) {
    Touch* touch = FindTouch(finger);
    if (!touch || position == touch->pointer.position) return;
    touch->pointer.delta = position - touch->pointer.position;
    touch->pointer.position = position;
    // Tried before the drag is reported, so that the move which starts a drag is delivered too.
    if (!touch->dragged) BeginDrag(*touch);
    Tell(touch->dragged, &Control::OnDrag, touch->pointer);

    // Enter and exit are sent just when the finger crosses the pressed widget's edge. A touch
    // handed over to a list has nothing pressed and stops here.
    if (!touch->pressed || touch->pressed->Get<Widget>().OnScreen().Contains(position) == touch->isOver) return;
    touch->isOver = !touch->isOver;
    Tell(touch->pressed, touch->isOver ? &Control::OnPointerEnter : &Control::OnPointerExit, touch->pointer);
}

void PointerRouter::BeginDrag(Touch& touch) {
    Object* taker = touch.pressed.Get();
    while (taker && !TakesDrags(*taker)) taker = taker->Parent();
    if (!taker) return;
    if (touch.pressed != taker) {
        if (Length(touch.pointer.position - touch.pointer.start) < kScrollThreshold * Screen::Size().y) return;
        const Ref<Object> pressed = std::exchange(touch.pressed, nullptr);
        Tell(pressed, &Control::OnPointerUp, touch.pointer);
        if (touch.isOver) Tell(pressed, &Control::OnPointerExit, touch.pointer);
    }
    touch.dragged = taker;
}

void PointerRouter::Release(int finger, bool mayClick) {
    const Touch* found = FindTouch(finger);
    if (!found) return;
    // Copied and erased before any handler runs, so that handlers find the finger free and may
    // press or release others.
    const Touch touch = *found;
    m_touches.erase(m_touches.begin() + (found - m_touches.data()));

    // Asked before the up, whose handlers may move or resize the control.
    const Widget* under = mayClick && touch.isOver && touch.pressed ? WidgetAt(touch.pointer.position) : nullptr;
    // A click needs the finger to end on the object it pressed, with nothing on top of it and the
    // control still usable.
    const bool clicks = under && touch.pressed == &under->Self() && IsUsable(under->Self());
    Tell(touch.pressed, &Control::OnPointerUp, touch.pointer);
    if (clicks) Tell(touch.pressed, &Control::OnPointerClick, touch.pointer);
    Tell(touch.dragged, &Control::OnEndDrag, touch.pointer);
    if (touch.isOver) Tell(touch.pressed, &Control::OnPointerExit, touch.pointer);
}

void PointerRouter::ReleaseLostTouches() {
    // Runs backwards, because Release erases the current entry and shifts those behind it.
    for (std::size_t i = m_touches.size(); i-- > 0;) {
        const Touch& touch = m_touches[i];
        const Ref<Object> held = touch.dragged ? touch.dragged : touch.pressed;
        bool isLost = !held || !IsUsable(*held);
        // A key's touch is also lost when something covers the control, while a finger keeps its
        // hold. The start is tested, as the stick's current position may lie outside the stick.
        if (!isLost && touch.pointer.finger <= kFirstKeyFinger) {
            const Widget* under = WidgetAt(touch.pointer.start);
            isLost = !under || held != &under->Self();
        }
        if (isLost) Release(touch.pointer.finger, false);
    }
}

void PointerRouter::PressKey(Key key) {
    // Collected first and pressed afterwards, since handlers may change the widgets while they are
    // being walked.
    std::vector<Control*> bound;
    ForEachWidget([&](Widget& widget, const Frame&) {
        for (const Ref<Control>& control : widget.Self().FindOwn<Control>()) {
            if (control->m_key == key && IsUsable(widget.Self())) bound.push_back(control.Get());
        }
    });
    // Tries the topmost control first and settles for the first with a reachable point. A key that
    // already holds something presses nothing, which covers repeated key-down events.
    for (auto control = bound.rbegin(); control != bound.rend() && !IsHolding(FingerOf(key)); ++control) {
        if (const auto point = TouchPoint(**control)) return Press(FingerOf(key), *point);
    }
}

void PointerRouter::EditText(Key key) {
    // Bound before Blur, so that the submit goes to this field even if `focused` changes
    // meanwhile.
    TextField& field = *focused;
    if (key == Key::Backspace) field.Backspace();
    if (key == Key::Enter || key == Key::Escape) field.Blur();
    if (key == Key::Enter) field.onSubmit();
}

void PointerRouter::SteerWithKeys() {
    const Vec2 direction(Held(Key::Right, Key::Left), Held(Key::Up, Key::Down));
    const Joystick* stick = Joystick::Instance.Get();
    // Runs on every frame without a direction; Release ignores a finger that holds nothing. Typing
    // into a field also lets go of the stick.
    if (direction == Vec2(0) || focused || !stick || !stick->IsRunning()) return Release(kStickFinger, false);

    if (!IsHolding(kStickFinger)) {
        if (const auto point = TouchPoint(*stick)) Press(kStickFinger, *point);
    }
    // There is no touch if the stick is covered or a finger already has it.
    if (Touch* touch = FindTouch(kStickFinger)) {
        // Starting from the middle every frame restores a stick that was reset under a held key.
        touch->pointer.position = touch->pointer.start;
        // Normalized, so that a diagonal (1, 1) becomes (0.71, 0.71) and reaches no further than a
        // straight push.
        Move(kStickFinger, touch->pointer.start + stick->TravelFor(glm::normalize(direction)));
    }
}

bool PointerRouter::IsInUse(const Object& control) const {
    // Looks at `pressed` alone: a list that has taken over a drag stays open to another finger.
    return std::ranges::any_of(m_touches, [&](const Touch& touch) { return touch.pressed == &control; });
}

// The result points into m_touches and is valid until that list changes.
PointerRouter::Touch* PointerRouter::FindTouch(int finger) {
    const auto found = std::ranges::find(m_touches, finger, [](const Touch& touch) { return touch.pointer.finger; });
    return found == m_touches.end() ? nullptr : &*found;
}

}  // namespace kv::ui
