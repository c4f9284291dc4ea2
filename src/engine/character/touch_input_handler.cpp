/*
 * Answers input queries from the on-screen controls, with a zero vector when the stick or drag
 * area is absent; every action but "Camera" shares the one stick.
 */
#include "engine/character/touch_input_handler.h"

#include "engine/ui/touch_controls.h"

namespace kv {

bool TouchInputHandler::GetBool(std::string_view action) const { return ui::HoldButton::IsHeld(action); }

Vec2 TouchInputHandler::GetVector2(std::string_view action) const {
    constexpr float kLookPerCanvasUnit = 0.02f;
    if (action == "Camera")
        return ui::DragArea::Instance ? ui::DragArea::Instance->Delta() * kLookPerCanvasUnit : Vec2(0);
    return ui::Joystick::Instance ? ui::Joystick::Instance->Value() : Vec2(0);
}

}  // namespace kv
