#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

/// What the player does, fed by the window or by a script and read by the UI at the start of the next frame.
/// Positions are screen pixels from the bottom left.
namespace kv::input {

/// The keys that mean something. WASD and the arrows both arrive as the four directions.
enum class Key { None, Up, Down, Left, Right, Space, E, Q, F, G, Escape, Backspace, Enter };

/// The mouse is one finger; real fingers and scripts use ids from 0 up.
inline constexpr int kMouse = -1;

void FingerDown(int finger, Vec2 position);
/// A finger that is not down, such as the mouse with no button held, moves nothing.
void FingerMove(int finger, Vec2 position);
void FingerUp(int finger, Vec2 position);
void KeyDown(Key key);
void KeyUp(Key key);
void TypeText(std::string_view utf8);
/// Turns the mouse wheel; positive notches go towards the start of a list.
void Scroll(Vec2 position, float notches);
/// Lifts every finger and key without clicking anything, as when the window loses the focus.
void ReleaseAll();

/// Whether a finger is on the screen. A held key counts as one.
bool IsTouching();
bool IsHeld(Key key);
/// Where the latest finger is, or was when it lifted.
Vec2 PointerPosition();

struct Action {
    enum class Kind { FingerDown, FingerMove, FingerUp, KeyDown, KeyUp, Text, Scroll, ReleaseAll };

    Kind kind;
    int finger = 0;
    Vec2 position{0};
    Key key = Key::None;
    std::string text;
    float notches = 0;
};

/// Everything fed since the last call, in order.
std::vector<Action> TakeActions();
/// Forgets everything, for a fresh run of the app.
void Reset();

}  // namespace kv::input
