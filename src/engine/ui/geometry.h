#pragma once

#include "engine/core/math.h"

namespace kv::ui {

struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Grown(float by) const { return {min - by, max + by}; }
    Rect Moved(Vec2 by) const { return {min + by, max + by}; }
    Rect Within(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Within(other).IsEmpty(); }
    bool operator==(const Rect&) const = default;
};

/// Places of a rectangle, as shares of its size from the bottom left.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kMidLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kMidRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// Where a widget sits in its parent, in canvas units with y up. Make one with At, Stretch or Sized.
struct Box {
    Vec2 anchorMin = kCenter;
    Vec2 anchorMax = kCenter;
    Vec2 offset{0};  ///< of the widget's centre from the middle of the anchors
    Vec2 size{0};    ///< added to the distance between the anchors
};

/// Pins a place of the widget to the same place of its parent: At(kTopRight, {-20, -20}, size) keeps 20 from the
/// corner.
inline Box At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, offset + (kCenter - anchor) * size, size};
}

/// In the middle of the parent, or wherever the parent's layout puts it.
inline Box Sized(Vec2 size) { return {.size = size}; }

struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// Fills the parent but for the margins.
inline Box Stretch(Margins m) {
    return {kBottomLeft, kTopRight, Vec2(m.left - m.right, m.bottom - m.top) / 2.0f,
            -Vec2(m.left + m.right, m.top + m.bottom)};
}
inline Box Stretch(float margin = 0) { return Stretch({margin, margin, margin, margin}); }

/// As wide as the parent less `margin` on each side, pinned to its top, middle or bottom.
inline Box Across(Vec2 anchor, float offsetY, float height, float margin = 0) {
    return {{0, anchor.y}, {1, anchor.y}, {0, offsetY + (0.5f - anchor.y) * height}, {-2 * margin, height}};
}

/// A widget as it lies on the screen: its own space has the origin at its centre.
struct Frame {
    Vec2 origin{0};              ///< pixels
    Vec2 right{1, 0}, up{0, 1};  ///< pixels that one unit of the widget covers
    Vec2 size{0};                ///< canvas units
    Rect clip;                   ///< pixels
    float alpha = 1;

    Rect Local() const { return Rect::Around(Vec2(0), size); }
    Vec2 ToScreen(Vec2 local) const { return origin + right * local.x + up * local.y; }
    Vec2 ToLocal(Vec2 pixel) const {
        const Vec2 d = pixel - origin;
        return Vec2(d.x * up.y - d.y * up.x, d.y * right.x - d.x * right.y) / Area();
    }
    Rect Bounds() const { return Rect::Around(origin, glm::abs(right * size.x) + glm::abs(up * size.y)); }
    /// Scaled down to nothing.
    bool IsCollapsed() const { return glm::abs(Area()) < 1e-6f; }
    bool Contains(Vec2 pixel) const {
        return !IsCollapsed() && clip.Contains(pixel) && Local().Contains(ToLocal(pixel));
    }

private:
    float Area() const { return right.x * up.y - right.y * up.x; }
};

}  // namespace kv::ui
