/*
 * Queues what the player does in one global state, next to the fingers and keys that are down.
 * Those two sets filter the queue: a move or lift counts only for a finger that is down, and a
 * release only for a held key. TakeActions empties the queue but leaves the sets alone, so
 * something held stays held from one frame to the next.
 */
#include "engine/input/input.h"

#include <set>
#include <utility>

namespace kv::input {
namespace {

using Kind = Action::Kind;

struct State {
    std::vector<Action> actions;
    std::set<int> fingers;
    std::set<Key> keys;
    Vec2 pointer{0};
} g_state;

void RecordFinger(Kind kind, int finger, Vec2 position) {
    g_state.pointer = position;
    g_state.actions.push_back({.kind = kind, .finger = finger, .position = position});
}

}  // namespace

void FingerDown(int finger, Vec2 position) {
    // A second press of a finger already down is queued as a move, so a reader never gets two
    // FingerDown for one finger without a lift or ReleaseAll between.
    RecordFinger(g_state.fingers.insert(finger).second ? Kind::FingerDown : Kind::FingerMove, finger, position);
}

void FingerMove(int finger, Vec2 position) {
    if (g_state.fingers.contains(finger)) RecordFinger(Kind::FingerMove, finger, position);
}

void FingerUp(int finger, Vec2 position) {
    // After ReleaseAll the set is empty, so the real lift that comes later queues nothing.
    if (g_state.fingers.erase(finger)) RecordFinger(Kind::FingerUp, finger, position);
}

void KeyDown(Key key) {
    if (key == Key::None) return;
    // Holding backspace keeps deleting; every other key ignores the keyboard's repeats.
    if (g_state.keys.insert(key).second || key == Key::Backspace)
        g_state.actions.push_back({.kind = Kind::KeyDown, .key = key});
}

void KeyUp(Key key) {
    if (g_state.keys.erase(key)) g_state.actions.push_back({.kind = Kind::KeyUp, .key = key});
}

void TypeText(std::string_view utf8) { g_state.actions.push_back({.kind = Kind::Text, .text = std::string(utf8)}); }

void Scroll(Vec2 position, float notches) {
    g_state.actions.push_back({.kind = Kind::Scroll, .position = position, .notches = notches});
}

void ReleaseAll() {
    g_state.fingers.clear();
    g_state.keys.clear();
    g_state.actions.push_back({.kind = Kind::ReleaseAll});
}

bool IsTouching() { return !g_state.fingers.empty() || !g_state.keys.empty(); }

bool IsHeld(Key key) { return g_state.keys.contains(key); }

Vec2 PointerPosition() { return g_state.pointer; }

std::vector<Action> TakeActions() { return std::exchange(g_state.actions, {}); }

void Reset() { g_state = {}; }

}  // namespace kv::input
