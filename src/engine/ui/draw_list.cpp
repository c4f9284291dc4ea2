/*
 * Turns shapes and laid out text into triangles, grouped in batches that share shading, image and
 * clip. Place sets the axes, alpha and clip for what is added after it, so it has to come first.
 * Shapes pass through AddPolygon and text through AddGlyphs; both end in AddFan, which extends the
 * last batch or opens a new one, keeping the order in which things were added. Clear empties
 * vertices and batches together, since batches refer to vertices by index.
 */
#include "engine/ui/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"

namespace kv::ui {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kLargeArea = 60000;  // pixels, from which a simpler shader is worth a draw call
constexpr float kTextDrop = 0.6f;    // how far the outline reaches further down, in outline widths

// Goes round the rectangle from min, as AddFan needs neighbouring corners in order; positions and
// texture coordinates made this way match up by index.
std::array<Vec2, 4> Corners(const Rect& r) { return {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}}; }

}  // namespace

void DrawList::Clear() {
    m_vertices.clear();
    m_batches.clear();
}

void DrawList::Place(Vec3 origin, Vec3 right, Vec3 up, float alpha) {
    m_origin = origin;
    m_right = right;
    m_up = up;
    m_alpha = alpha;
    m_clip = {};
}

void DrawList::Place(const Frame& frame) {
    Place(Vec3(frame.origin, 0), Vec3(frame.right, 0), Vec3(frame.up, 0), frame.alpha);
    // Has to follow the other Place, which resets the clip.
    m_clip = frame.clip;
}

void DrawList::Add(const Shape& shape) {
    // Leaves room around rounded shapes for their soft edge: radius 20 and softness 2 grow the
    // rect by 1 + 1 = 2.
    const float fringe = shape.radius > 0 ? shape.softness / 2 + shape.radius * 0.05f : 0;
    AddCropped(shape, shape.rect.Grown(fringe));
}

void DrawList::AddCropped(const Shape& shape, const Rect& window) {
    if (!window.IsEmpty()) AddPolygon(shape, Corners(window));
}

void DrawList::AddSector(const Shape& shape, float share) {
    if (share >= 1) return Add(shape);
    if (share <= 0) return;
    const auto onEdge = [&](float turns) {
        const Vec2 direction(std::sin(turns * kTurn), std::cos(turns * kTurn));
        // Dividing by the larger component moves the direction from the circle to the edge of a
        // square, which the next line stretches to the rect, one unit beyond its border.
        const Vec2 onSquare = direction / std::max(std::abs(direction.x), std::abs(direction.y));
        return shape.rect.Center() + onSquare * (shape.rect.Size() / 2.0f + 1.0f);
    };
    // Seven places suffice: the centre, the start, up to four corners and the end. A share of 0.5
    // passes the corners at 0.125 and 0.375 and uses five.
    std::array<Vec2, 7> fan{shape.rect.Center(), onEdge(0)};
    std::size_t count = 2;
    for (float corner = 0.125f; corner < share; corner += 0.25f) fan[count++] = onEdge(corner);
    fan[count++] = onEdge(share);
    AddPolygon(shape, {fan.data(), count});
}

void DrawList::AddPolygon(const Shape& shape, std::span<const Vec2> corners) {
    if (shape.rect.IsEmpty() || std::max({shape.top.a, shape.bottom.a, shape.outlineColor.a}) <= 0) return;
    const Vec2 half = shape.rect.Size() / 2.0f;
    // Limits the radius to half the shorter side: a 40 by 20 rect with radius 30 gets 10.
    const Vec4 form(half, std::min({shape.radius, half.x, half.y}), shape.outline);
    std::array<Vertex, 7> fan;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 local = corners[i] - shape.rect.Center();
        // The share is 0 at the lower edge and 1 at the upper; corners in the fringe go slightly
        // beyond, and Pack clamps the resulting channels.
        const std::uint32_t fill = Pack(Lerp(shape.bottom, shape.top, 0.5f + local.y / (2 * half.y)));
        // Measured within imageRect rather than the polygon, so a cropped window shows its part of
        // the picture instead of squeezing in the whole.
        const Vec2 share = shape.image ? (corners[i] - shape.imageRect.min) / shape.imageRect.Size() : Vec2(0);
        fan[i] = {.position = ToTarget(corners[i]),
                  .local = local,
                  .uv = {share.x, 1 - share.y},
                  .shape = form,
                  .softness = shape.softness,
                  .fill = fill,
                  .line = shape.outline > 0 ? Pack(shape.outlineColor) : fill};
    }
    AddFan({fan.data(), corners.size()}, ShadingFor(shape), shape.image);
}

DrawList::Shading DrawList::ShadingFor(const Shape& shape) const {
    if (shape.image) return Shading::Picture;
    const Vec2 size = shape.rect.Size();
    // The dot product is the squared scale: 200 by 100 at scale 2 covers 80000 and leaves the
    // shared shading, while at scale 1 its 20000 can stay in a batch with text.
    if (size.x * size.y * glm::dot(m_right, m_right) < kLargeArea) return Shading::ShapesAndGlyphs;
    return shape.radius == 0 && shape.outline == 0 ? Shading::Flat : Shading::Shapes;
}

void DrawList::Add(const TextLayout& text, const TextStyle& style, Vec2 centre) {
    // All outlines go first, or each would cut into the letter before it.
    if (style.outline > 0) AddGlyphs(text, style, centre, true);
    AddGlyphs(text, style, centre, false);
}

void DrawList::AddGlyphs(const TextLayout& text, const TextStyle& style, Vec2 centre, bool isOutline) {
    const float outline = std::min(style.outline, Font::kMaxOutline);
    const float time = float(Time::RealNow());
    float index = 0;
    for (const PlacedGlyph& placed : text.glyphs) {
        // Counts alike in both passes, so an outline shakes in phase with its letter while
        // neighbouring letters differ.
        ++index;
        Color color = isOutline        ? style.outlineColor
                      : placed.rainbow ? Color::Hsv(Wrap(time * 0.6f - index * 0.08f, 1), 0.75f, 1)
                                       : placed.color.value_or(style.color);
        // Lets these colours fade with the style. The plain style colour already carries that
        // alpha, and applying it twice would turn 0.5 into 0.25.
        if (isOutline || placed.rainbow || placed.color) color.a *= style.color.a;

        Vec2 pen = centre + placed.pen;
        // Moving by half the drop adds 0.3 outline widths below and takes as much away above, so
        // the two sides differ by kTextDrop.
        if (isOutline) pen.y -= outline * text.size * kTextDrop / 2;
        if (placed.shake)
            pen += Vec2(std::sin(time * 47 + index * 5), std::sin(time * 59 + index * 9)) * text.size * 0.04f;

        const AtlasCell& cell = Font::Get().Cell(*placed.glyph);
        const auto corners = Corners({pen + placed.glyph->min * text.size, pen + placed.glyph->max * text.size});
        const auto uvs = Corners({cell.uvMin, cell.uvMax});
        const Vec4 form(0, 0, -1, isOutline ? outline * Font::kPixelsPerEm : 0);
        const std::uint32_t fill = Pack(color);
        std::array<Vertex, 4> quad;
        for (int i = 0; i < 4; ++i)
            quad[i] = {ToTarget(corners[i]), uvs[i] * float(Font::kAtlasSize), uvs[i], form, 0, fill, fill};
        AddFan(quad, Shading::ShapesAndGlyphs, nullptr);
    }
}

void DrawList::AddFan(std::span<const Vertex> corners, Shading shading, const Image* image) {
    const Batch* last = m_batches.empty() ? nullptr : &m_batches.back();
    // A batch is one run of vertices, so a change in any of these starts a new one at the current
    // end.
    if (!last || last->shading != shading || last->image != image || last->clip != m_clip)
        m_batches.push_back({shading, image, m_clip, int(m_vertices.size()), 0});
    // Splits the fan into triangles around its first corner: four corners give (0, 1, 2) and (0,
    // 2, 3), six vertices.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        m_vertices.insert(m_vertices.end(), {corners[0], corners[i - 1], corners[i]});
        m_batches.back().count += 3;
    }
}

std::uint32_t DrawList::Pack(Color color) const {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f) * m_alpha;
    const auto byte = [&](float channel) {
        // Multiplies the channels by alpha: full red at alpha 0.5 packs as red 128 and alpha 128
        // when m_alpha is 1.
        return std::uint32_t(std::clamp(channel, 0.0f, 1.0f) * alpha * 255 + 0.5f);
    };
    return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(1) << 24;
}

}  // namespace kv::ui
