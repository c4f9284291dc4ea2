#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace kv {

class Image;
using Sprite = std::shared_ptr<const Image>;

/// A picture that is made only when it is first drawn.
class Image : public std::enable_shared_from_this<Image> {
public:
    /// Four bytes a pixel, premultiplied by alpha, top row first.
    using Pixels = std::vector<uint8_t>;

    Image(IVec2 size, std::function<Pixels()> make) : m_size(size), m_make(std::move(make)) {}

    /// `paint` gives the colour at a point from (-1, -1), the bottom left, to (1, 1). Edges come out smooth.
    static Sprite Paint(IVec2 size, std::function<Color(Vec2)> paint);

    int Width() const { return m_size.x; }
    int Height() const { return m_size.y; }
    Pixels MakePixels() const { return m_make(); }

private:
    IVec2 m_size;
    std::function<Pixels()> m_make;
};

}  // namespace kv
