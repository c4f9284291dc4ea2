#pragma once

#include "engine/character/character_brain.h"

namespace kv {

/// Reads whichever stick and held-action buttons are on the screen.
class TouchInputHandler : public InputHandler {
public:
    bool GetBool(std::string_view action) const override;
    float GetFloat(std::string_view) const override { return 0; }
    /// This frame's camera drag for "Camera"; the stick for any other action.
    Vec2 GetVector2(std::string_view action) const override;
};

}  // namespace kv
