/*
 * Turns control names and stick directions into finger events. A finger is either brief, held
 * under a control's name, or the thumb on the joystick. BeforeFrame and AfterFrame must enclose
 * each step of the app: the first steers the thumb, the second lifts the brief fingers, which the
 * game has then seen down for one frame.
 */
#include "drive/hands.h"

#include "engine/input/input.h"
#include "engine/ui/inspection.h"
#include "engine/ui/touch_controls.h"

namespace kv {
namespace {

std::optional<Vec2> PointOn(const ui::Control* control) {
    return control && control->IsRunning() ? ui::TouchPoint(*control) : std::nullopt;
}

}  // namespace

Hands::Finger Hands::Land(Vec2 pixel) {
    input::FingerDown(m_nextId, pixel);
    return {m_nextId++, pixel};
}

void Hands::Swipe(Vec2 from, Vec2 to) {
    const Finger finger = Land(from);
    if (to != from) input::FingerMove(finger.id, to);
    m_lifting.push_back({finger.id, to});
}

bool Hands::Look(Vec2 pixels) {
    const auto point = PointOn(ui::DragArea::Instance.Get());
    if (point) Swipe(*point, *point + pixels);
    return point.has_value();
}

bool Hands::CanReach(std::string_view name) { return PointOn(ui::FindControl(name)).has_value(); }

bool Hands::Tap(std::string_view name) {
    const ui::Control* control = ui::FindControl(name);
    return control && Tap(*control);
}

bool Hands::Tap(const ui::Control& control) {
    const auto point = PointOn(&control);
    if (point) Swipe(*point, *point);
    return point.has_value();
}

// Holding what is already held lands no second finger, and releasing what is not held counts as
// success.
bool Hands::Hold(std::string_view name, bool down) {
    if (const auto held = m_held.find(name); held != m_held.end()) {
        if (down) return true;
        input::FingerUp(held->second.id, held->second.position);
        m_held.erase(held);
    }
    if (!down) return true;
    const auto point = PointOn(ui::FindControl(name));
    if (point) m_held.emplace(name, Land(*point));
    return point.has_value();
}

// The thumb itself lifts in the next BeforeFrame, which finds the stick at zero. The name is
// copied because Hold erases the entry that owns it.
void Hands::LiftAll() {
    m_stick = {};
    while (!m_held.empty()) Hold(std::string(m_held.begin()->first), false);
}

void Hands::BeforeFrame() {
    if (m_thumb && (m_stick == Vec2{0} || !ui::IsHolding(m_thumb->id))) {
        input::FingerUp(m_thumb->id, m_thumb->position);
        m_thumb.reset();
    }
    if (m_stick == Vec2{0}) return;
    if (!m_thumb) {
        const auto point = PointOn(ui::Joystick::Instance.Get());
        // The stick stays set, so landing is tried again before the next frame.
        if (!point) return;
        m_thumb = Land(*point);
    }
    // Measured from where the thumb landed, so a steady stick does not drift.
    input::FingerMove(m_thumb->id, m_thumb->position + ui::Joystick::Instance->TravelFor(m_stick));
}

void Hands::AfterFrame() {
    for (const Finger& finger : std::exchange(m_lifting, {})) input::FingerUp(finger.id, finger.position);
    // A finger whose control went away lifts, so that the next Hold lands afresh.
    std::erase_if(m_held, [](const auto& held) {
        if (ui::IsHolding(held.second.id)) return false;
        input::FingerUp(held.second.id, held.second.position);
        return true;
    });
}

}  // namespace kv
