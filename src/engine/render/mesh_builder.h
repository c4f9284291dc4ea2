#pragma once

#include <deque>
#include <vector>

#include "engine/render/mesh.h"

namespace kv {

/// Composes a mesh from chunky, coloured shapes. Each is centred on the origin until it is placed:
///
///     MeshBuilder b;
///     b.Box({4, 1, 4}, palette::kGrass).Patterned(Pattern::Checker);
///     b.Ball(0.1f, palette::kInk).At({0.2f, 1.5f, 0.4f}).Mirrored();
///     return b.Build();
///
/// Keep a mesh that is used often in a function-local static: views of one mesh share its memory and draw call.
class MeshBuilder {
public:
    /// What was just added. It is scaled, then turned, then moved, whatever the order of the calls.
    class Piece {
    public:
        Piece& At(Vec3 position);
        Piece& Turned(Vec3 eulerDegrees);
        Piece& Scaled(Vec3 scale);
        Piece& Scaled(float scale) { return Scaled(Vec3(scale)); }
        /// Metres cut from the edges of a box, cylinder, cone or prism. A box has some by default.
        Piece& Bevel(float metres);
        /// Gives a round shape this many flat sides (4 makes a cone a pyramid, 5 makes a ball a rock).
        Piece& Sides(int count);
        Piece& Patterned(Pattern pattern, float metresPerRepeat = 1);
        Piece& Glow(float amount = 1);
        /// Adds a twin reflected in the plane x = 0.
        Piece& Mirrored();

    private:
        friend class MeshBuilder;
        std::vector<MeshShape> m_shapes;
        Vec3 m_position{0};
        Quat m_rotation{1, 0, 0, 0};
        Vec3 m_scale{1};
        int m_twinBone = 0;
        bool m_mirrored = false;
    };

    Piece& Box(Vec3 size, Color color);
    Piece& Ball(float radius, Color color) { return Ellipsoid(Vec3(radius * 2), color); }
    Piece& Ellipsoid(Vec3 size, Color color);
    /// The upper half of an ellipsoid; its flat base lies on its origin.
    Piece& Dome(Vec3 size, Color color);
    /// Upright; the height includes the round ends.
    Piece& Capsule(float radius, float height, Color color);
    Piece& Cylinder(float radius, float height, Color color) { return Taper(radius, radius, height, color); }
    Piece& Cone(float radius, float height, Color color) { return Taper(radius, 0, height, color); }
    Piece& Taper(float bottomRadius, float topRadius, float height, Color color);
    /// Lying flat. An arc of less than 360 degrees is centred on +Z.
    Piece& Torus(float radius, float tubeRadius, Color color, float arcDegrees = 360);
    /// A ramp that rises towards +Z.
    Piece& Wedge(Vec3 size, Color color);
    /// An outline in the XY plane, convex or not, given a thickness along Z.
    Piece& Prism(std::vector<Vec2> outline, float thickness, Color color);
    /// Facing along Z.
    Piece& Star(float radius, float thickness, Color color, int points = 5);
    /// A cylinder between two points.
    Piece& Rod(Vec3 from, Vec3 to, float radius, Color color);
    /// A capsule whose ends are centred on two points.
    Piece& Limb(Vec3 from, Vec3 to, float radius, Color color);
    /// A cone from the middle of its base to its tip.
    Piece& Spike(Vec3 base, Vec3 tip, float radius, Color color);
    /// A copy of another mesh, which follows the current bone.
    Piece& Add(const MeshPtr& mesh);

    /// Shapes added from now on follow this bone of a `JointedMeshView`, and their mirrored twins follow `twinBone`.
    void UseBone(int bone, int twinBone);
    void UseBone(int bone) { UseBone(bone, bone); }

    MeshPtr Build() const;

private:
    Piece& Append(std::vector<MeshShape> shapes);
    static Piece& Span(Piece& upright, Vec3 from, Vec3 to);

    std::deque<Piece> m_pieces;
    int m_bone = 0;
    int m_twinBone = 0;
};

/// A mesh of one bevelled box.
MeshPtr BoxMesh(Vec3 size, Color color = {1, 1, 1, 1}, Pattern pattern = Pattern::None, float metresPerRepeat = 1);
/// A mesh of one ball.
MeshPtr BallMesh(float radius, Color color = {1, 1, 1, 1});

}  // namespace kv
