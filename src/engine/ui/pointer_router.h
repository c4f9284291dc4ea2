/*
 * Keeps the touches in progress and the focused text field between frames; Update moves both
 * forward once per frame.
 */
#pragma once

#include <vector>

#include "engine/ui/control.h"

namespace kv::ui {

class TextField;

/// Turns the frame's input into calls on the controls. For the UI's own use.
class PointerRouter {
public:
    Ref<TextField> focused;

    void Update();
    bool IsHolding(int finger) const;

private:
    struct Touch {
        Pointer pointer;
        // Null once a parent has taken over the drag.
        Ref<Object> pressed;
        // Null until a drag begins; then `pressed` itself or one of its ancestors.
        Ref<Object> dragged;
        // True at first, because a touch begins on what it presses.
        bool isOver = true;
    };

    void Handle(const input::Action& action);
    void Press(int finger, Vec2 position);
    void Move(int finger, Vec2 position);
    void Release(int finger, bool mayClick);
    void BeginDrag(Touch& touch);
    void ReleaseLostTouches();
    void PressKey(input::Key key);
    void EditText(input::Key key);
    void SteerWithKeys();
    bool IsInUse(const Object& control) const;
    Touch* FindTouch(int finger);

    std::vector<Touch> m_touches;
};

}  // namespace kv::ui
