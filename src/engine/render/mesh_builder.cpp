/*
 * Turns simple calls into the shape list of a Mesh. The adding methods describe their shapes and
 * go through Append, which gives them the current bone and returns a Piece; calls chained on that
 * piece change its shapes or its pose. Nothing is combined until Build multiplies each piece's
 * pose into its shapes and adds the mirrored twins. UseBone has to come before the shapes it is
 * meant for.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

constexpr float kBevelShare = 0.14f, kLargestBevel = 0.12f;

Mat4 Shift(Vec3 offset) { return Compose(offset, kNoRotation, Vec3(1)); }

float DefaultBevel(Vec3 size) { return std::min(kLargestBevel, std::min({size.x, size.y, size.z}) * kBevelShare); }

}  // namespace

using Piece = MeshBuilder::Piece;

Piece& Piece::At(Vec3 position) {
    m_position = position;
    return *this;
}

Piece& Piece::Turned(Vec3 eulerDegrees) {
    m_rotation = Euler(eulerDegrees);
    return *this;
}

Piece& Piece::Scaled(Vec3 scale) {
    m_scale = scale;
    return *this;
}

Piece& Piece::Bevel(float metres) {
    for (MeshShape& shape : m_shapes) shape.bevel = metres;
    return *this;
}

Piece& Piece::Sides(int count) {
    for (MeshShape& shape : m_shapes) shape.sides = count;
    return *this;
}

Piece& Piece::Patterned(Pattern pattern, float metresPerRepeat) {
    for (MeshShape& shape : m_shapes) {
        shape.pattern = pattern;
        shape.patternSize = metresPerRepeat;
    }
    return *this;
}

Piece& Piece::Glow(float amount) {
    for (MeshShape& shape : m_shapes) shape.glow = amount;
    return *this;
}

Piece& Piece::Mirrored() {
    m_mirrored = true;
    return *this;
}

Piece& MeshBuilder::Box(Vec3 size, Color color) {
    return Append({{.kind = MeshShape::Kind::Box, .size = size, .bevel = DefaultBevel(size), .color = color}});
}

Piece& MeshBuilder::Ellipsoid(Vec3 size, Color color) {
    return Append({{.kind = MeshShape::Kind::Ball, .size = size, .color = color}});
}

Piece& MeshBuilder::Dome(Vec3 size, Color color) {
    return Append(
        {{.kind = MeshShape::Kind::Dome, .size = size, .placement = Shift({0, size.y / 2, 0}), .color = color}});
}

Piece& MeshBuilder::Capsule(float radius, float height, Color color) {
    return Append({{.kind = MeshShape::Kind::Capsule, .size = {radius * 2, height, radius * 2}, .color = color}});
}

Piece& MeshBuilder::Taper(float bottomRadius, float topRadius, float height, Color color) {
    const float width = std::max(bottomRadius, topRadius) * 2;
    const Vec3 size{width, height, width};
    // The wider end sets the size, so taper exceeds 1 when that is the top. The floor under the
    // bottom radius avoids a division by zero, and pieces up to 0.5 m across get no bevel.
    return Append({{.kind = MeshShape::Kind::Cone,
                    .size = size,
                    .bevel = width > 0.5f ? DefaultBevel(size) : 0,
                    .taper = topRadius / std::max(bottomRadius, 1e-4f),
                    .color = color}});
}

Piece& MeshBuilder::Torus(float radius, float tubeRadius, Color color, float arcDegrees) {
    const float width = (radius + tubeRadius) * 2;
    return Append(
        {{.kind = MeshShape::Kind::Torus, .size = {width, tubeRadius * 2, width}, .arc = arcDegrees, .color = color}});
}

Piece& MeshBuilder::Wedge(Vec3 size, Color color) {
    const Vec3 half = size * 0.5f;
    Piece& piece = Prism({{-half.z, -half.y}, {half.z, -half.y}, {half.z, half.y}}, size.x, color);
    // This turn points the profile's X along +Z. Overwriting the placement loses nothing, since
    // the profile is already centred and Prism's shift is zero.
    piece.m_shapes[0].placement = glm::mat4_cast(Yaw(-90));
    return piece;
}

Piece& MeshBuilder::Prism(std::vector<Vec2> outline, float thickness, Color color) {
    Vec2 low = outline.at(0), high = low;
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        low = glm::min(low, a);
        high = glm::max(high, a);
        area += a.x * b.y - b.x * a.y;
    }
    // The sum is twice the signed area, negative for a clockwise outline; reversing makes it run
    // counter-clockwise.
    if (area < 0) std::ranges::reverse(outline);
    const Vec2 centre = (low + high) * 0.5f;
    // Points become relative to the middle of their box, and the placement moves the shape back to
    // where it was drawn.
    for (Vec2& point : outline) point -= centre;
    return Append({{.kind = MeshShape::Kind::Prism,
                    .size = {high - low, thickness},
                    .outline = std::move(outline),
                    .placement = Shift({centre, 0}),
                    .color = color}});
}

Piece& MeshBuilder::Star(float radius, float thickness, Color color, int points) {
    std::vector<Vec2> outline;
    // With 5 points the corners are 36 degrees apart, alternating full and half radius from the
    // top. They run clockwise, so Prism reverses them.
    for (int i = 0; i < points * 2; ++i) {
        const float angle = glm::radians(180.f * static_cast<float>(i) / static_cast<float>(points));
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (i % 2 ? radius * 0.5f : radius));
    }
    return Prism(std::move(outline), thickness, color);
}

Piece& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, Color color) {
    return Span(Cylinder(radius, glm::distance(from, to), color), from, to);
}

Piece& MeshBuilder::Limb(Vec3 from, Vec3 to, float radius, Color color) {
    // Capsule counts its round ends in the height, so one radius is added beyond each point.
    return Span(Capsule(radius, glm::distance(from, to) + radius * 2, color), from, to);
}

Piece& MeshBuilder::Spike(Vec3 base, Vec3 tip, float radius, Color color) {
    return Span(Cone(radius, glm::distance(base, tip), color), base, tip);
}

Piece& MeshBuilder::Add(const MeshPtr& mesh) { return Append(mesh->Shapes()); }

void MeshBuilder::UseBone(int bone, int twinBone) {
    m_bone = bone;
    m_twinBone = twinBone;
}

MeshPtr MeshBuilder::Build() const {
    std::vector<MeshShape> shapes;
    for (const Piece& piece : m_pieces) {
        const Mat4 placement = Compose(piece.m_position, piece.m_rotation, piece.m_scale);
        for (MeshShape shape : piece.m_shapes) {
            shape.placement = placement * shape.placement;
            shapes.push_back(shape);
            if (!piece.m_mirrored) continue;
            // Negating the X row after the pose is applied reflects the finished shape in the
            // mesh's own plane x = 0.
            for (int column = 0; column < 4; ++column) shape.placement[column].x *= -1;
            shape.bone = piece.m_twinBone;
            shapes.push_back(std::move(shape));
        }
    }
    return std::make_shared<const Mesh>(std::move(shapes));
}

Piece& MeshBuilder::Append(std::vector<MeshShape> shapes) {
    for (MeshShape& shape : shapes) shape.bone = m_bone;
    // A deque leaves earlier pieces in place as it grows, so references handed out before stay
    // valid.
    Piece& piece = m_pieces.emplace_back();
    piece.m_shapes = std::move(shapes);
    piece.m_twinBone = m_twinBone;
    return piece;
}

Piece& MeshBuilder::Span(Piece& upright, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    // Tilt is measured from +Y and heading from +Z: from the origin to (0, 0, 2) they are 90 and 0
    // degrees. Equal points give 0 for both.
    const float tilt = std::atan2(std::hypot(along.x, along.z), along.y), heading = std::atan2(along.x, along.z);
    // Placing the shape rather than the piece leaves At, Turned and Scaled free to move the whole
    // afterwards.
    upright.m_shapes[0].placement = Compose((from + to) * 0.5f, Euler(Degrees(tilt), Degrees(heading), 0), Vec3(1));
    return upright;
}

MeshPtr BoxMesh(Vec3 size, Color color, Pattern pattern, float metresPerRepeat) {
    MeshBuilder builder;
    builder.Box(size, color).Patterned(pattern, metresPerRepeat);
    return builder.Build();
}

MeshPtr BallMesh(float radius, Color color) {
    MeshBuilder builder;
    builder.Ball(radius, color);
    return builder.Build();
}

}  // namespace kv
