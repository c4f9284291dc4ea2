/*
 * Turns the parametric shapes of a mesh into one indexed triangle list. Tessellate runs a
 * ShapeWriter for each shape, and all of them append to the same Geometry. Balls, domes, capsules
 * and cones only describe a profile of rings, which Spin sweeps round the Y axis; boxes, tori and
 * prisms place their own vertices. Vertices go in through Add and triangles through Triangle,
 * which reads back the stored positions and normals, so a shape's vertices must be added before
 * the triangles that join them.
 */
#include "engine/render/tessellation.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kv {
namespace {

/// From afar a shape is left out when it is smaller than both of these.
constexpr float kTinyMetres = 0.14f, kTinyShare = 0.08f;

float Longest(Vec3 size) { return std::max({size.x, size.y, size.z}); }

// Twice the signed area of the triangle, positive when a, b, c run anticlockwise: (0,0), (1,0),
// (0,1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Ear clipping of an anticlockwise outline.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    // `misses` counts the corners passed since the last ear. After a full lap without one the loop
    // gives up, so an outline that crosses itself yields fewer triangles instead of hanging.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        at %= left.size();
        const int a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
        // A corner lying exactly on an edge counts as covered, so an ear that touches another
        // corner is refused.
        const auto covered = [&](int i) {
            return i != a && i != b && i != c && Turn(outline[a], outline[b], outline[i]) >= 0 &&
                   Turn(outline[b], outline[c], outline[i]) >= 0 && Turn(outline[c], outline[a], outline[i]) >= 0;
        };
        if (Turn(outline[a], outline[b], outline[c]) > 0 && std::ranges::none_of(left, covered)) {
            triangles.push_back({a, b, c});
            // `at` now names the corner after the clipped one, or the end, which the modulo wraps.
            // A square 0 1 2 3 gives {3,0,1}, then {3,1,2}, and stops with two corners left.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return triangles;
}

/// Appends one shape. A bevel has no vertices of its own: it joins those of two faces, and the normals blended across
/// it make it look round.
class ShapeWriter {
public:
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling,
    // so the placement must be invertible. The bevel stays below nine tenths of the smallest half
    // side, which leaves every face some area, and is zero from afar.
    ShapeWriter(Geometry& out, const MeshShape& shape, Detail detail)
        : m_out(out),
          m_shape(shape),
          m_far(detail == Detail::Far),
          m_half(shape.size * 0.5f),
          m_normalMatrix(glm::transpose(glm::inverse(glm::mat3(shape.placement)))),
          m_scale(Longest(
              {glm::length(shape.placement[0]), glm::length(shape.placement[1]), glm::length(shape.placement[2])})),
          m_bevel(m_far ? 0 : std::min(shape.bevel, std::min({m_half.x, m_half.y, m_half.z}) * 0.9f)) {}

    // The longest side times the largest stretch of the placement, so under uneven scaling it may
    // overstate the real length, never understate it.
    float Span() const { return Longest(m_shape.size) * m_scale; }

    void Write() {
        switch (m_shape.kind) {
            case MeshShape::Kind::Box: return Box();
            case MeshShape::Kind::Ball: return Ball();
            case MeshShape::Kind::Dome: return Dome();
            case MeshShape::Kind::Capsule: return Capsule();
            case MeshShape::Kind::Cone: return Cone();
            case MeshShape::Kind::Torus: return Torus();
            case MeshShape::Kind::Prism: return Prism();
        }
    }

private:
    /// A point of a profile that is spun round +Y; x is a share of the shape's half width.
    struct Ring {
        // Only x is a share; y is a height in the shape's own units, measured from its middle.
        Vec2 point;
        // Spin divides x by the half widths, so x and y need not form a unit vector.
        Vec2 normal;
    };

    std::uint32_t Next() const { return static_cast<std::uint32_t>(m_out.vertices.size()); }

    // `metres` is in the shape's own units. Multiplying by the scale and dividing by the pattern
    // size makes one repeat cover `patternSize` after placement.
    std::uint32_t Add(Vec3 position, Vec3 normal, Vec2 metres) {
        m_out.vertices.push_back({.position = Vec3(m_shape.placement * Vec4(position, 1)),
                                  .uv = metres * (m_scale / m_shape.patternSize),
                                  .normal = PackNormal(glm::normalize(m_normalMatrix * normal)),
                                  .color = PackColor(m_shape.color),
                                  .pattern = static_cast<std::uint8_t>(m_shape.pattern),
                                  .glow = PackUnit(m_shape.glow),
                                  .bone = static_cast<std::uint8_t>(m_shape.bone),
                                  .padding = 0});
        return Next() - 1;
    }

    /// Winds by the normals, which keeps mirrored shapes right side out, and drops triangles with no area.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vertex &va = m_out.vertices[a], &vb = m_out.vertices[b], &vc = m_out.vertices[c];
        const Vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
        // The cross product is twice the area long, so this drops lengths below about 3e-7. Shapes
        // rely on it: strips at poles and bevels of width zero vanish here.
        if (glm::dot(face, face) < 1e-13f) return;
        float facing = 0;
        // Only the sign of the sum matters, so the packed normals can be used without scaling them
        // back.
        for (int i = 0; i < 3; ++i) facing += face[i] * static_cast<float>(va.normal[i] + vb.normal[i] + vc.normal[i]);
        if (facing < 0) std::swap(b, c);
        m_out.indices.insert(m_out.indices.end(), {a, b, c});
    }

    // The corners must follow one another round the edge, since the split runs from a to c.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // Expects `rows` runs of `columns` vertices starting at `first`. With first 0 and 3 columns,
    // the first cell joins 0, 1, 4, 3. Nothing wraps, so a closed surface must repeat its first
    // column at the end.
    void Grid(std::uint32_t first, int rows, int columns) {
        for (int row = 0; row + 1 < rows; ++row) {
            for (int column = 0; column + 1 < columns; ++column) {
                const std::uint32_t at = first + row * columns + column;
                Quad(at, at + 1, at + columns + 1, at + columns);
            }
        }
    }

    int Sides() const {
        // A count set on the shape holds at every detail, and it also makes Spin draw flat sides.
        if (m_shape.sides > 0) return m_shape.sides;
        const float width = std::max(m_shape.size.x, m_shape.size.z) * m_scale;
        const int sides = width < 0.13f ? 6 : width < 0.3f ? 8 : width < 0.6f ? 10 : width < 2.5f ? 14 : 18;
        const bool wideDisc =
            width > 5 && m_shape.kind != MeshShape::Kind::Ball && m_shape.kind != MeshShape::Kind::Dome;
        if (wideDisc) return m_far ? 16 : 32;
        // A ball 1 m wide gets 14 sides near and 8 from afar.
        return m_far ? std::max(5, sides / 2 + 1) : sides;
    }

    void Box() {
        // Corner bits 0 to 2 are the signs along x, y and z; each corner has one vertex for each of its three faces.
        std::uint32_t at[8][3];
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
            for (int axis = 0; axis < 3; ++axis) {
                // The vertex sits at full reach along its own axis and is pulled in by the bevel
                // along the other two. With half sides of 1 and a bevel of 0.1, corner 7 on the x
                // face is at (1, 0.9, 0.9).
                Vec3 position = sign * (m_half - m_bevel), normal{0};
                position[axis] = sign[axis] * m_half[axis];
                normal[axis] = sign[axis];
                const Vec3 p = position + m_half;
                // The pattern takes the two axes that lie in the face: z and y, x and z, or x and
                // y.
                at[corner][axis] = Add(position, normal, {axis == 0 ? p.z : p.x, axis == 1 ? p.z : p.y});
            }
        }
        for (int axis = 0; axis < 3; ++axis) {
            // Each axis yields its two faces, then the four bevels along the edges parallel to it.
            // For x, w is 1, u is 2 and v is 4, so the first face joins corners 0, 2, 6, 4.
            const int uAxis = (axis + 1) % 3, vAxis = (axis + 2) % 3;
            const int w = 1 << axis, u = 1 << uAxis, v = 1 << vAxis;
            for (const int c : {0, w}) Quad(at[c][axis], at[c | u][axis], at[c | u | v][axis], at[c | v][axis]);
            for (const int c : {0, u, v, u | v}) Quad(at[c][uAxis], at[c | w][uAxis], at[c | w][vAxis], at[c][vAxis]);
        }
        // One triangle closes the gap that three bevels leave at a corner.
        for (const auto& corner : at) Triangle(corner[0], corner[1], corner[2]);
    }

    void Spin(const std::vector<Ring>& profile) {
        const int sides = Sides();
        const bool faceted = m_shape.sides > 0;
        const float step = 2 * kPi / static_cast<float>(sides);
        // A whole, even number of repeats round the axis hides the seam.
        const float repeat = 2 * m_shape.patternSize / m_scale;
        // Width 1, pattern size 0.5 and scale 1 give a repeat of 1 and a girth of 3, which is six
        // repeats of the pattern. The minimum leaves thin shapes two.
        const float girth = std::max(1.f, std::round(kPi * m_shape.size.x / repeat)) * repeat;
        // Flat sides need two columns each, as neighbours share a corner but not a normal. Smooth
        // ones need one extra column, at the place of the first but with the pattern's far end.
        const int columns = faceted ? sides * 2 : sides + 1;
        const std::uint32_t first = Next();
        for (const Ring& ring : profile) {
            for (int column = 0; column < columns; ++column) {
                // Faceted columns 0, 1, 2, 3 stand at corners 0, 1, 1, 2 and face sides 0, 0, 1,
                // 1. The strip between columns 1 and 2 has no area and is dropped.
                const int side = faceted ? (column + 1) / 2 : column;
                // The modulo puts the last column at exactly the angle of the first, so no crack
                // opens; the pattern below uses the unwrapped side.
                const float angle = step * static_cast<float>(side % sides);
                const float facing = faceted ? step * (static_cast<float>(column / 2) + 0.5f) : angle;
                const Vec3 position{std::sin(angle) * ring.point.x * m_half.x, ring.point.y,
                                    std::cos(angle) * ring.point.x * m_half.z};
                // Dividing by the half widths gives the true normal of an ellipse when x and z
                // differ.
                const Vec3 normal{std::sin(facing) * ring.normal.x / m_half.x, ring.normal.y,
                                  std::cos(facing) * ring.normal.x / m_half.z};
                const Vec2 round{girth * static_cast<float>(side) / static_cast<float>(sides), position.y + m_half.y};
                // A ring whose normal has no outward part belongs to a flat end, which takes the
                // pattern from above instead of wrapped round.
                Add(position, normal, ring.normal.x == 0 ? Vec2(position.x, position.z) : round);
            }
        }
        Grid(first, static_cast<int>(profile.size()), columns);
    }

    /// Adds the rings of an ellipse between two latitudes, given in quarter turns.
    static void Arc(std::vector<Ring>& profile, float centre, float height, float from, float to, int steps) {
        for (int i = 0; i <= steps; ++i) {
            const float latitude = (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
            const float up = std::sin(latitude * kPi / 2);
            // The cosine of a quarter turn is not exactly zero in floats; forcing it makes all
            // vertices of a pole coincide.
            const float out = std::abs(latitude) > 0.999f ? 0 : std::cos(latitude * kPi / 2);
            // The tiny outward part keeps Spin from taking a pole for a flat end.
            profile.push_back({{out, centre + up * height}, {std::max(out, 1e-6f), up / height}});
        }
    }

    void Ball() {
        std::vector<Ring> profile;
        // The profile covers half a turn, so it takes about half as many steps as there are sides:
        // 8 for 14.
        Arc(profile, 0, m_half.y, -1, 1, std::max(3, Sides() / 2 + 1));
        Spin(profile);
    }

    void Dome() {
        // The rim appears here facing down and again as the first ring of the arc facing out,
        // which keeps the edge sharp.
        std::vector<Ring> profile{{{0, -m_half.y}, {0, -1}}, {{1, -m_half.y}, {0, -1}}};
        Arc(profile, -m_half.y, m_shape.size.y, 0, 1, std::max(2, Sides() / 4 + 1));
        Spin(profile);
    }

    void Capsule() {
        // The caps shrink to half the height when the shape is wider than tall. The wall needs no
        // rings of its own, because Grid joins the two equators: at -1 and 1 for a size of (1, 3,
        // 1).
        const float cap = std::min(m_half.x, m_half.y);
        const int steps = std::max(2, Sides() / 4);
        std::vector<Ring> profile;
        Arc(profile, cap - m_half.y, cap, -1, 0, steps);
        Arc(profile, m_half.y - cap, cap, 0, 1, steps);
        Spin(profile);
    }

    void Cone() {
        // The wider end fills the shape's width: taper 0.5 gives 1 and 0.5, taper 2 gives 0.5 and
        // 1. The floor keeps a taper of 0 from dividing by zero.
        const float bottom = std::min(1.f, 1 / std::max(m_shape.taper, 1e-4f)), top = bottom * m_shape.taper;
        const Vec2 side{1, (bottom - top) / m_shape.size.y};
        // Ring widths are shares, so the bevel is converted for them; heights use it as it is.
        const float inset = m_bevel / m_half.x, y = m_half.y;
        std::vector<Ring> profile{{{0, -y}, {0, -1}},
                                  {{std::max(0.f, bottom - inset), -y}, {0, -1}},
                                  {{bottom, m_bevel - y}, side},
                                  {{top, top > 0 ? y - m_bevel : y}, side}};
        // A cone that ends in a point has no top face, and its tip stays at full height without a
        // bevel.
        if (top > 0) profile.insert(profile.end(), {{{std::max(0.f, top - inset), y}, {0, 1}}, {{0, y}, {0, 1}}});
        Spin(profile);
    }

    void Torus() {
        // The height sets the tube's thickness and x the outer width: a size of 2 by 0.4 gives a
        // tube of 0.2 round a circle of 0.8. The depth is not used.
        const float tube = m_half.y, radius = m_half.x - tube, arc = glm::radians(m_shape.arc);
        const int steps = std::max(4, static_cast<int>(static_cast<float>(Sides() + 4) * m_shape.arc / 360));
        const int round = m_far || tube * m_scale < 0.04f ? 4 : tube * m_scale < 0.2f ? 6 : 8;
        const std::uint32_t first = Next();
        for (int i = 0; i <= steps; ++i) {
            // The arc is centred on +Z, half of it to either side.
            const float angle = arc * (static_cast<float>(i) / static_cast<float>(steps) - 0.5f);
            const Vec3 out{std::sin(angle), 0, std::cos(angle)};
            for (int j = 0; j <= round; ++j) {
                const float twist = 2 * kPi * static_cast<float>(j) / static_cast<float>(round);
                const Vec3 normal = out * std::cos(twist) + Vec3(0, std::sin(twist), 0);
                Add(out * radius + normal * tube, normal, {angle * radius, twist * tube});
            }
        }
        Grid(first, steps + 1, round + 1);
    }

    void Prism() {
        const std::vector<Vec2>& outline = m_shape.outline;
        const auto count = static_cast<std::uint32_t>(outline.size());
        // Points outwards only for an anticlockwise outline: an edge along +x gives (0, -1).
        // Neighbouring corners must differ, or there is no direction to normalise.
        const auto edgeNormal = [&](std::uint32_t i) {
            const Vec2 along = glm::normalize(outline[(i + 1) % count] - outline[i]);
            return Vec2(along.y, -along.x);
        };
        const auto triangles = Triangulate(outline);
        // For each end and corner: the face's vertex, then those of the edge before and the edge after.
        const std::uint32_t first = Next();
        // The corner wraps, so callers may pass i + 1 for the last edge.
        const auto at = [&](std::uint32_t end, std::uint32_t corner) {
            return first + (end * count + corner % count) * 3;
        };
        for (const float z : {-1.f, 1.f}) {
            for (std::uint32_t i = 0; i < count; ++i) {
                const Vec2 before = edgeNormal((i + count - 1) % count), after = edgeNormal(i), p = outline[i];
                // Moves the face's corner in by one bevel from both edges; at a right angle that
                // is one bevel along each. The floor of 0.5 limits the shift to two bevels at
                // sharp corners.
                const Vec2 mitre = (before + after) / std::max(0.5f, 1 + glm::dot(before, after));
                Add({p - mitre * m_bevel, z * m_half.z}, {0, 0, z}, p);
                for (const Vec2& normal : {before, after}) {
                    // The second coordinate is the distance along the edge's direction, so the
                    // pattern runs on without stretching.
                    const Vec2 metres{z * m_half.z, p.y * normal.x - p.x * normal.y};
                    Add({p, z * (m_half.z - m_bevel)}, {normal, 0}, metres);
                }
            }
        }
        for (std::uint32_t end = 0; end < 2; ++end) {
            for (const auto& [a, b, c] : triangles) Triangle(at(end, a), at(end, b), at(end, c));
            // Edge i uses the "after" vertex of corner i and the "before" vertex of corner i + 1.
            // Those two vertices of one corner share a position, so no corner piece is needed.
            for (std::uint32_t i = 0; i < count; ++i)
                Quad(at(end, i), at(end, i + 1), at(end, i + 1) + 1, at(end, i) + 2);
        }
        for (std::uint32_t i = 0; i < count; ++i) Quad(at(0, i) + 2, at(0, i + 1) + 1, at(1, i + 1) + 1, at(1, i) + 2);
    }

    Geometry& m_out;
    const MeshShape& m_shape;
    bool m_far;
    Vec3 m_half;
    glm::mat3 m_normalMatrix;
    float m_scale;
    // Must stay declared after m_far and m_half, which its initialiser reads.
    float m_bevel;
};

}  // namespace

Geometry Tessellate(const Mesh& mesh, Detail detail) {
    // A mesh 1 m long drops shapes up to 0.08 m and one of 5 m those up to 0.14 m. Up close only
    // shapes without any extent are skipped.
    const float tiny =
        detail == Detail::Far ? std::min(kTinyMetres, Longest(mesh.LocalBounds().Size()) * kTinyShare) : 0;
    Geometry geometry;
    for (const MeshShape& shape : mesh.Shapes()) {
        ShapeWriter writer(geometry, shape, detail);
        if (writer.Span() > tiny) writer.Write();
    }
    geometry.vertices.shrink_to_fit();
    geometry.indices.shrink_to_fit();
    return geometry;
}

// Rounds towards zero, so 0.5 becomes 63. Components beyond 1 in size would not fit.
std::array<std::int8_t, 4> PackNormal(Vec3 unit) {
    const Vec3 scaled = unit * 127.f;
    return {static_cast<std::int8_t>(scaled.x), static_cast<std::int8_t>(scaled.y), static_cast<std::int8_t>(scaled.z),
            0};
}

std::uint8_t PackUnit(float zeroToOne) {
    // Adding a half rounds to the nearest step, so 0.5 becomes 128.
    return static_cast<std::uint8_t>(std::clamp(zeroToOne, 0.f, 1.f) * 255 + 0.5f);
}

std::array<std::uint8_t, 4> PackColor(Color color) {
    return {PackUnit(color.r), PackUnit(color.g), PackUnit(color.b), PackUnit(color.a)};
}

}  // namespace kv
