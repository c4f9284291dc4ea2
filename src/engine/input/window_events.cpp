/*
 * Translates SDL events into calls to the input queue. Mouse and touch positions arrive in
 * different units, so both become shares of the window first and then screen pixels measured from
 * the bottom left. SDL can report one gesture as both mouse and touch, and the copies are dropped
 * here so that a press is fed once. Which repeats and stray moves count is left to the queue.
 */
#include "engine/input/window_events.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace kv::input {
namespace {

/// Keys go by their place on the keyboard, so the stick sits under the left hand in every layout.
Key KeyAt(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_W:
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_S:
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_A:
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_D:
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_E: return Key::E;
        case SDL_SCANCODE_Q: return Key::Q;
        case SDL_SCANCODE_F: return Key::F;
        case SDL_SCANCODE_G: return Key::G;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        // KeyDown ignores None and KeyUp never finds it held, so unmapped keys need no check by
        // the caller.
        default: return Key::None;
    }
}

/// From shares of the window, measured from its top left.
Vec2 ToPixels(float x, float y) { return Vec2(x, 1 - y) * Screen::Size(); }

/// A window's own units are not pixels on a high-density display.
Vec2 MouseToPixels(Uint32 windowId, int x, int y) {
    int width = int(Screen::Size().x);
    int height = int(Screen::Size().y);
    // When the window is not found, its units are taken to be pixels.
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
    // With a 400x300 window on an 800x600 screen, (100, 75) is a quarter across and a quarter
    // down, which becomes (200, 450).
    return ToPixels(float(x) / float(width), float(y) / float(height));
}

void FeedMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = MouseToPixels(event.windowID, event.x, event.y);
    event.state == SDL_PRESSED ? FingerDown(kMouse, position) : FingerUp(kMouse, position);
}

void FeedFinger(const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    // Keeping the low 31 bits makes the id zero or more, so no touch can be mistaken for kMouse,
    // which is -1.
    const int finger = int(event.fingerId & 0x7FFFFFFF);
    const Vec2 position = ToPixels(event.x, event.y);
    if (event.type == SDL_FINGERDOWN) FingerDown(finger, position);
    if (event.type == SDL_FINGERMOTION) FingerMove(finger, position);
    if (event.type == SDL_FINGERUP) FingerUp(finger, position);
}

}  // namespace

void FeedWindowEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedMouseButton(event.button);
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            return FingerMove(kMouse, MouseToPixels(event.motion.windowID, event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return Scroll(MouseToPixels(event.wheel.windowID, event.wheel.mouseX, event.wheel.mouseY),
                          event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return FeedFinger(event.tfinger);
        case SDL_KEYDOWN: return KeyDown(KeyAt(event.key.keysym.scancode));
        case SDL_KEYUP: return KeyUp(KeyAt(event.key.keysym.scancode));
        case SDL_TEXTINPUT: return TypeText(event.text.text);
        case SDL_WINDOWEVENT:
            // A lift that happens while another window has the focus may never arrive, which would
            // leave a key or finger held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
            return;
        default: return;
    }
}

}  // namespace kv::input
