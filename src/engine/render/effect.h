#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_lists.h"
#include "engine/render/image.h"
#include "engine/render/view.h"

namespace kv {

/// The built-in white pictures that particles and lines are made of.
enum class Speck : uint8_t { Square, Soft, Disc, Ring, Star, Sparkle, Shard, Puff, Heart, Flake, Bolt, Chevron, Count };

/// All specks side by side, `kSpeckColumns` to a row.
const Sprite& SpeckSheet();
inline constexpr int kSpeckColumns = 4;

/// The unlit, see-through quads of one picture, two-sided and in drawing order.
class EffectBatch {
public:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        std::array<uint8_t, 4> color;  ///< premultiplied
    };
    /// Consecutive quads that share an image.
    struct Run {
        const Image* image;
        int quads;
    };
    /// Bottom left, bottom right, top right, top left.
    using Corners = std::array<Vec3, 4>;

    explicit EffectBatch(const View& view) : m_view(view) {}

    const View& GetView() const { return m_view; }
    static Corners Around(Vec3 center, Vec3 halfRight, Vec3 halfUp);
    /// `glow` runs from 0, which covers what is behind, to 1, which only adds light.
    void Add(const Corners& corners, Speck speck, Color color, float glow = 0);
    void Add(const Corners& corners, const Image& image, Color color);
    /// A band through the points that always faces the camera; widths in metres.
    void AddRibbon(std::span<const Vec3> points, float startWidth, float endWidth, Color startColor, Color endColor);

    const std::vector<Corner>& AllCorners() const { return m_corners; }
    const std::vector<Run>& Runs() const { return m_runs; }

private:
    void Append(const Corners& corners, const Image& image, Vec2 topLeft, Vec2 bottomRight, Color premultiplied);

    View m_view;
    std::vector<Corner> m_corners;
    std::vector<Run> m_runs;
};

/// A component that is drawn as unlit quads, after the meshes.
class Effect : public Listed<Effect, &DrawLists::effects> {
public:
    virtual void Paint(EffectBatch& batch) = 0;
};

}  // namespace kv
