#pragma once

#include "engine/core/math.h"

namespace kv {

/// The size of the picture, which is known even when nothing is drawn.
class Screen {
public:
    /// Pixels.
    static Vec2 Size() { return s_size; }
    static void SetSize(Vec2 pixels) { s_size = glm::max(pixels, Vec2(1)); }

private:
    static inline Vec2 s_size{1280, 720};
};

}  // namespace kv
