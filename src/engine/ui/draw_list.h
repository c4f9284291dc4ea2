#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/geometry.h"

namespace kv {
class Image;
}

namespace kv::ui {

struct TextLayout;
struct TextStyle;

/// A rounded rectangle, shaded from top to bottom and optionally filled with a picture.
struct Shape {
    Rect rect;
    float radius = 0;
    Color top{1, 1, 1, 1}, bottom{1, 1, 1, 1};
    float outline = 0;
    Color outlineColor{0, 0, 0, 0};
    float softness = 0;  ///< width of a blurred edge
    const Image* image = nullptr;
    Rect imageRect;  ///< where the whole picture would lie
};

/// The triangles of one frame's UI in drawing order, in as few batches as their shading allows. Needs no GL.
class DrawList {
public:
    struct Vertex {
        Vec3 position;
        Vec2 local;  ///< from a shape's centre, or atlas pixels of a glyph
        Vec2 uv;
        Vec4 shape;  ///< half size, radius, outline; a glyph has a negative radius and its outline in atlas pixels
        float softness;
        std::uint32_t fill, line;  ///< premultiplied RGBA
    };

    /// Every pixel of a software rasteriser pays for the whole shader, so large areas get a simpler one.
    enum class Shading { Flat, Shapes, ShapesAndGlyphs, Picture, Count };

    struct Batch {
        Shading shading;
        const Image* image;
        Rect clip;  ///< empty: none
        int first, count;
    };

    void Clear();
    /// Sets the plane that the following calls draw in.
    void Place(Vec3 origin, Vec3 right, Vec3 up, float alpha);
    void Place(const Frame& frame);

    void Add(const Shape& shape);
    /// Only the part of the shape inside `window`.
    void AddCropped(const Shape& shape, const Rect& window);
    /// Only the given share of a clockwise sweep from twelve o'clock.
    void AddSector(const Shape& shape, float share);
    void Add(const TextLayout& text, const TextStyle& style, Vec2 centre = Vec2(0));

    std::span<const Vertex> Vertices() const { return m_vertices; }
    std::span<const Batch> Batches() const { return m_batches; }

private:
    void AddPolygon(const Shape& shape, std::span<const Vec2> corners);
    void AddGlyphs(const TextLayout& text, const TextStyle& style, Vec2 centre, bool isOutline);
    void AddFan(std::span<const Vertex> corners, Shading shading, const Image* image);
    Shading ShadingFor(const Shape& shape) const;
    Vec3 ToTarget(Vec2 point) const { return m_origin + m_right * point.x + m_up * point.y; }
    std::uint32_t Pack(Color color) const;

    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
    Vec3 m_origin{0}, m_right{1, 0, 0}, m_up{0, 1, 0};
    Rect m_clip;
    float m_alpha = 1;
};

}  // namespace kv::ui
