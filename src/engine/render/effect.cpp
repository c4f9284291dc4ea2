/*
 * Builds the quads for effects and paints the sheet of small shapes they use. The public calls
 * turn specks, images and ribbons into four corners with a premultiplied colour, and all end in
 * `Append`, which stores the corners and groups neighbouring quads of the same image into runs.
 * The sheet is computed from formulas on first use and then kept.
 */
#include "engine/render/effect.h"

#include "engine/render/tessellation.h"

namespace kv {
namespace {

constexpr int kSpeckPixels = 64;
// Rounds the rows up: 12 shapes in 5 columns would need (12 + 4) / 5 = 3.
constexpr IVec2 kSheetCells{kSpeckColumns, (int(Speck::Count) + kSpeckColumns - 1) / kSpeckColumns};
/// Each speck is drawn this much smaller than its cell, so that neighbours do not bleed into it from afar.
constexpr float kSpeckFill = 0.9f;

/// `point` turned into the slice round +Y of a figure with that many spokes.
Vec2 Folded(Vec2 point, int spokes) {
    // Angles are measured from +Y and mirrored about the nearest spoke. With 5 spokes a slice is
    // 72 degrees, so a point at 80 lands 8 degrees from +Y.
    const float slice = 2 * kPi / float(spokes);
    const float angle = std::abs(Wrap(std::atan2(point.x, point.y) + slice / 2, slice) - slice / 2);
    return Vec2(std::sin(angle), std::cos(angle)) * Length(point);
}

// `p` has +Y up and runs slightly past 1 in the cell's margin, so shapes must end by themselves.
// Comparisons give 0 or 1, hence hard edges.
float Opacity(Speck speck, Vec2 p) {
    const float r = Length(p), x = std::abs(p.x), y = std::abs(p.y);
    switch (speck) {
        case Speck::Soft: return Clamp01(1 - r) * Clamp01(1 - r) * (3 - 2 * Clamp01(1 - r));
        case Speck::Disc: return r < 1;
        case Speck::Ring: return r < 1 ? InverseLerp(0.68f, 0.9f, r) : 0;
        // One straight edge, folded five ways: the tips reach 1 and the notches between them about
        // 0.5.
        case Speck::Star: return Dot({Folded(p, 5), 0}, {2.03f, 1, 0}) < 1;
        case Speck::Sparkle: return std::pow(x, 0.55f) + std::pow(y, 0.55f) < 1;
        case Speck::Shard: return p.y > -0.7f - 0.3f * p.x && std::abs(p.x - 0.15f) < (1 - p.y) * 0.38f;
        case Speck::Puff: return Length(Folded(p, 6) - Vec2(0, 0.52f)) < 0.46f || r < 0.6f;
        case Speck::Heart:
            return Length(Vec2(x, p.y) - Vec2(0.43f, 0.35f)) < 0.52f || (p.y < 0.1f && x < p.y + 0.85f && x < 0.85f);
        case Speck::Flake: {
            const Vec2 f = Folded(p, 6);
            return r < 1 && (f.x < 0.09f || (std::abs(f.y - f.x - 0.5f) < 0.1f && f.x < 0.3f));
        }
        case Speck::Bolt: return y < 1 && std::abs(p.x - (p.y * 0.55f - std::copysign(0.2f, p.y))) < 0.34f * (1 - y);
        case Speck::Chevron: return x < 1 && std::abs(p.y + x - 0.5f) < 0.42f;
        default: return 1;
    }
}

}  // namespace

const Sprite& SpeckSheet() {
    static const Sprite sheet = Image::Paint(kSheetCells * kSpeckPixels, [](Vec2 point) {
        const Vec2 place = Vec2(point.x + 1, 1 - point.y) * 0.5f * Vec2(kSheetCells), cell = glm::floor(place);
        // Runs from -1 / 0.9 to 1 / 0.9 across the cell, about 1.11 either way. Rows count
        // downwards, so Y is flipped back for `Opacity`.
        const Vec2 inside = ((place - cell) * 2.f - 1.f) / kSpeckFill;
        return kWhite.WithAlpha(Opacity(Speck(int(cell.y) * kSpeckColumns + int(cell.x)), {inside.x, -inside.y}));
    });
    return sheet;
}

EffectBatch::Corners EffectBatch::Around(Vec3 center, Vec3 halfRight, Vec3 halfUp) {
    return {center - halfRight - halfUp, center + halfRight - halfUp, center + halfRight + halfUp,
            center - halfRight + halfUp};
}

void EffectBatch::Add(const Corners& corners, Speck speck, Color color, float glow) {
    const Vec2 middle = Vec2(int(speck) % kSpeckColumns, int(speck) / kSpeckColumns) + 0.5f;
    // A square takes its colour from the single point in the middle of its cell, so it has no soft
    // border and ribbon pieces join without seams.
    const float reach = speck == Speck::Square ? 0 : 0.5f;
    // Glow lowers only the alpha, which is how much of the background is covered: at 0 the colour
    // blends normally, at 1 it is purely added.
    Append(corners, *SpeckSheet(), (middle - reach) / Vec2(kSheetCells), (middle + reach) / Vec2(kSheetCells),
           color.WithAlpha(1 - glow) * color.a);
}

void EffectBatch::Add(const Corners& corners, const Image& image, Color color) {
    Append(corners, image, {0, 0}, {1, 1}, color.WithAlpha(1) * color.a);
}

void EffectBatch::AddRibbon(std::span<const Vec3> points, float startWidth, float endWidth, Color startColor,
                            Color endColor) {
    // Fewer than two points draw nothing: the loop below does not run, so this never divides by
    // zero.
    const auto share = [&](size_t i) { return float(i) / float(points.size() - 1); };
    const auto halfWidth = [&](size_t i) {
        // The direction spans both neighbours, or the one there is at an end. Crossing it with the
        // line from the eye turns the ribbon's flat side to the viewer.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        return Normalized(Cross(along, points[i] - m_view.position)) * (Lerp(startWidth, endWidth, share(i)) / 2);
    };
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 a = halfWidth(i - 1), b = halfWidth(i);
        // Each piece has one colour, taken at its middle: three points give shares of 0.25 and
        // 0.75.
        Add({points[i - 1] - a, points[i - 1] + a, points[i] + b, points[i] - b}, Speck::Square,
            Lerp(startColor, endColor, (share(i - 1) + share(i)) / 2));
    }
}

void EffectBatch::Append(const Corners& corners, const Image& image, Vec2 topLeft, Vec2 bottomRight,
                         Color premultiplied) {
    // Only the last run can grow, which preserves the order of drawing: images A, B, A make three
    // runs. Images are compared and kept by address, so they must outlive the batch.
    if (m_runs.empty() || m_runs.back().image != &image) m_runs.push_back({&image, 0});
    ++m_runs.back().quads;
    // Matches the order of `Corners`, which starts at the lower left, while V grows downwards in
    // the image.
    const Vec2 uvs[] = {{topLeft.x, bottomRight.y}, bottomRight, {bottomRight.x, topLeft.y}, topLeft};
    const auto color = PackColor(premultiplied);
    for (int i = 0; i < 4; ++i) m_corners.push_back({corners[i], uvs[i], color});
}

}  // namespace kv
