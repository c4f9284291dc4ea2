#pragma once

#include <deque>
#include <optional>

#include "engine/render/effect.h"

namespace kv {

/// A line through points of the world.
class LineView : public Effect {
public:
    std::vector<Vec3> m_points;
    float m_width = 0.1f;  ///< metres
    Color m_color = kWhite;
    /// Draws a row of these, marching from the first point to the last, in place of a solid band.
    std::optional<Speck> m_marks;
    float m_markSpeed = 2;  ///< metres a second

    void Paint(EffectBatch& batch) override;
};

/// A fading streak behind a moving object.
class Trail : public Effect {
public:
    float m_width = 0.3f;    ///< metres
    float m_seconds = 0.3f;  ///< how long it lingers
    Color m_color = kWhite;

    /// For after a teleport.
    void Clear() { m_steps.clear(); }
    void Paint(EffectBatch& batch) override;

private:
    struct Step {
        Vec3 position;
        double time;
    };

    void OnDeactivated() override;

    std::deque<Step> m_steps;
};

/// A picture in its object's XY plane. It reads the right way round from both sides.
class SpriteView : public Effect {
public:
    explicit SpriteView(Sprite sprite = nullptr, Vec2 size = {1, 1}) : m_sprite(std::move(sprite)), m_size(size) {}

    Sprite m_sprite;
    Vec2 m_size;  ///< metres
    Color m_color = kWhite;
    bool m_facesCamera = false;

    Bounds WorldBounds() const;
    void Paint(EffectBatch& batch) override;
};

/// A ring lying in its object's XZ plane that fills clockwise, as a progress dial on the ground.
class ArcRing : public Effect {
public:
    float m_radius = 1.2f;  ///< metres, to the outer edge
    float m_width = 0.22f;  ///< metres
    float m_gap = 360;      ///< degrees left unfilled: 360 is empty, 0 is full
    Color m_color = Color::Hex(0x5cf05c);
    Color m_trackColor = kWhite.WithAlpha(0.7f);

    void Paint(EffectBatch& batch) override;
};

}  // namespace kv
