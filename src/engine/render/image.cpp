/*
 * Makes images from a colour function, which is stored by value and runs only when the pixels are
 * wanted.
 */
#include "engine/render/image.h"

#include "engine/render/tessellation.h"

namespace kv {

Sprite Image::Paint(IVec2 size, std::function<Color(Vec2)> paint) {
    return std::make_shared<Image>(size, [size, paint = std::move(paint)] {
        Pixels pixels;
        // Runs downwards because y points up for `paint`, while the top row is stored first.
        for (int y = size.y - 1; y >= 0; --y) {
            for (int x = 0; x < size.x; ++x) {
                Color sum = kClear;
                for (const Vec2& sample : {Vec2{0.38f, 0.12f}, {0.88f, 0.38f}, {0.12f, 0.62f}, {0.62f, 0.88f}}) {
                    const Color color = paint((Vec2(x, y) + sample) / Vec2(size) * 2.f - 1.f);
                    // Weighting by alpha premultiplies the average: two opaque white samples and
                    // two clear ones give 0.5 in every channel.
                    sum = sum + color.WithAlpha(1) * (color.a / 4);
                }
                const auto bytes = PackColor(sum);
                pixels.insert(pixels.end(), bytes.begin(), bytes.end());
            }
        }
        return pixels;
    });
}

}  // namespace kv
