/*
 * Does the exact geometry between a capsule and a solid, and between two solids. A capsule is
 * brought into the solid's frame, where ForEachPiece hands out convex pieces; GapTo measures the
 * distance to one of them, and SweepAgainst repeats that along a motion. Results go back to the
 * world at the end. Overlaps between two solids that are not capsules go to Bullet's GJK solver
 * instead. Mesh pieces come from TriangleSet::Near, which reuses one buffer per set.
 */
#include "engine/physics/solid.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/bullet_bridge.h"

namespace kv::physics {
namespace {

constexpr float kTouching = 1e-4f;  // closer than this, the direction between two points means nothing
constexpr float kFar = std::numeric_limits<float>::max();

// A convex piece knows, in its own frame, its nearest point to another, and the shortest way out for a segment that
// runs through it. `rounding` thickens it all round.

void ConsiderExit(Gap& best, Vec3 normal, float surface, Vec3 a, Vec3 b) {
    // The end that lies deeper along the normal decides how far the whole segment must move.
    // Distances are negative inside, so the largest is the shortest way out: in a box with half
    // size 1, a point at (0.2, 0.7, 0) has -0.3 to the top and -0.8 to the side, and leaves by the
    // top.
    const Vec3 deepest = glm::dot(a, normal) <= glm::dot(b, normal) ? a : b;
    const float distance = glm::dot(deepest, normal) - surface;
    if (distance > best.distance) best = {distance, normal, deepest - normal * distance};
}

Vec3 AwayFromAxis(Vec3 point) {
    const float length = std::sqrt(point.x * point.x + point.z * point.z);
    // On the axis itself no direction is better than another, so x is taken rather than dividing
    // by nearly nothing.
    return length > kTouching ? Vec3(point.x / length, 0, point.z / length) : Vec3(1, 0, 0);
}

struct BoxPiece {
    Vec3 half;
    float rounding = 0;

    Vec3 Closest(Vec3 point) const { return glm::clamp(point, -half, half); }
    Gap Exit(Vec3 a, Vec3 b) const {
        Gap best{.distance = -kFar};
        // The y axis goes first and ConsiderExit replaces only on a strictly better distance, so
        // on a tie the way out is up.
        for (const int axis : {1, 0, 2}) {
            Vec3 normal(0);
            normal[axis] = 1;
            ConsiderExit(best, normal, half[axis], a, b);
            ConsiderExit(best, -normal, half[axis], a, b);
        }
        return best;
    }
};

struct CylinderPiece {
    float radius;
    float halfHeight;
    float rounding = 0;

    Vec3 Closest(Vec3 point) const {
        const float square = point.x * point.x + point.z * point.z;
        // The comparison is strict, so a radius of 0 with a point on the axis gives a scale of 1
        // and never divides by zero. A capsule solid relies on this.
        const float scale = square > radius * radius ? radius / std::sqrt(square) : 1.0f;
        return {point.x * scale, std::clamp(point.y, -halfHeight, halfHeight), point.z * scale};
    }
    Gap Exit(Vec3 a, Vec3 b) const {
        Gap best{.distance = -kFar};
        // The side has endless normals; the one through the middle of the segment stands for them
        // all.
        ConsiderExit(best, AwayFromAxis((a + b) * 0.5f), radius, a, b);
        ConsiderExit(best, {0, 1, 0}, halfHeight, a, b);
        ConsiderExit(best, {0, -1, 0}, halfHeight, a, b);
        return best;
    }
};

struct TrianglePiece {
    const Triangle& corners;
    float rounding = 0;

    // Needs a triangle with some area. The TriangleSet constructor drops the others.
    Vec3 Normal() const { return glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0])); }
    Vec3 Closest(Vec3 point) const {
        const Vec3 normal = Normal();
        // Starts with the point dropped onto the triangle's plane, which is the answer when it
        // lies inside all three edges. Otherwise the nearest point on the edges it lies beyond
        // replaces it; near a corner that can be two edges, so the distances are compared.
        Vec3 best = point - normal * glm::dot(point - corners[0], normal);
        float bestSquare = kFar;
        for (int i = 0; i < 3; ++i) {
            const Vec3 edge = corners[(i + 1) % 3] - corners[i];
            const Vec3 offset = point - corners[i];
            if (glm::dot(glm::cross(edge, offset), normal) >= 0) continue;
            const Vec3 onEdge = corners[i] + edge * std::clamp(glm::dot(offset, edge) / glm::dot(edge, edge), 0.f, 1.f);
            if (const float square = glm::dot(point - onEdge, point - onEdge); square < bestSquare) {
                bestSquare = square;
                best = onEdge;
            }
        }
        return best;
    }
    Gap Exit(Vec3 a, Vec3 b) const {
        const Vec3 normal = Normal();
        Gap best{.distance = -kFar};
        // A triangle has no inside, so both of its sides are offered, and the segment leaves by
        // the one it has crossed less.
        ConsiderExit(best, normal, glm::dot(corners[0], normal), a, b);
        ConsiderExit(best, -normal, -glm::dot(corners[0], normal), a, b);
        return best;
    }
};

/// The point of a segment nearest to a convex piece. The distance is convex along the segment, so it is an end, or
/// else the one place where the slope changes sign.
template <class Piece>
Vec3 NearestOnSegment(const Piece& piece, Vec3 a, Vec3 b) {
    const Vec3 along = b - a;
    // The tolerance grows with the square of the length, as the slope does. A sphere has a segment
    // of no length: slope and tolerance are both 0, and the first test returns `a`.
    const float flat = 1e-5f * glm::dot(along, along);
    const auto slope = [&](Vec3 point) { return glm::dot(point - piece.Closest(point), along); };

    float lowSlope = slope(a);
    // A slope that does not fall at `a` means that the distance only grows from there; the test at
    // `b` is the mirror of this.
    if (lowSlope >= -flat) return a;
    float highSlope = slope(b);
    if (highSlope <= flat) return b;

    float low = 0, high = 1;
    Vec3 point = a;
    // The slope is negative at `low` and positive at `high`, and each round keeps it so, which
    // holds the nearest point between them. With slopes of -1 and 3 the first guess is 1 * -1 / -4
    // = 0.25.
    for (int round = 0; round < 16; ++round) {
        // The secant is exact on a straight stretch of the slope; halving in between gets it onto the right one.
        const float at = round % 2 == 0 ? low + (high - low) * lowSlope / (lowSlope - highSlope) : (low + high) / 2;
        point = a + along * at;
        const float here = slope(point);
        if (std::abs(here) <= flat) break;
        (here < 0 ? low : high) = at;
        (here < 0 ? lowSlope : highSlope) = here;
    }
    return point;
}

template <class Piece>
Gap GapTo(const Piece& piece, const Capsule& capsule) {
    const Vec3 inner = NearestOnSegment(piece, capsule.a, capsule.b);
    const Vec3 point = piece.Closest(inner);
    const float length = glm::length(inner - point);
    // When the segment itself touches or enters the piece, the difference of the two points gives
    // no direction, so the piece is asked for the shortest way out.
    Gap gap = length > kTouching ? Gap{length, (inner - point) / length, point} : piece.Exit(capsule.a, capsule.b);
    // Both radii come off only now, so the pieces can work with a bare segment. A segment 1 away,
    // with a capsule radius of 0.4 and a rounding of 0.1, leaves a gap of 0.5.
    gap.distance -= capsule.radius + piece.rounding;
    gap.point += gap.normal * piece.rounding;
    return gap;
}

/// Newton's method on the distance: it is convex along the motion, so no step passes the impact, and one is enough
/// against a face.
template <class Piece>
std::optional<Impact> SweepAgainst(const Piece& piece, const Capsule& capsule, Vec3 motion, float skin, float slack) {
    float fraction = 0;
    for (int round = 0;; ++round) {
        const Gap gap = GapTo(piece, capsule.Moved(motion * fraction));
        // How much nearer the whole motion would bring the capsule along this normal.
        const float closing = -glm::dot(gap.normal, motion);
        const float spare = gap.distance - skin;
        // No impact if it moves away or sideways, or if the rest of the motion cannot use up the
        // spare distance.
        if (closing <= 1e-6f || spare - closing * (1 - fraction) > -slack) return std::nullopt;
        // A capsule that already overlaps and moves deeper ends here in round 0, with fraction 0.
        // The cap on the rounds ends a slow approach with the place reached so far.
        if (spare <= 5 * kTouching || round == 24) return Impact{fraction, gap.normal, gap.point};
        // Aims to stop 3 * kTouching short, which is inside the limit of 5 above, so against a
        // face the next round ends it. Starting 2 from a face with a motion of 4 towards it, the
        // first step is 1.9997 / 4, just under 0.5.
        fraction += (spare - 3 * kTouching) / closing;
    }
}

// ToLocal multiplies by the transpose of the axes, which undoes them only while they are at right
// angles and of unit length. For the same reason the radius needs no change.
Capsule InFrameOf(const Solid& solid, const Capsule& capsule) {
    return {solid.ToLocal(capsule.a), solid.ToLocal(capsule.b), capsule.radius};
}

/// Calls `visit` with each convex piece that may touch `region`, which is in the solid's frame.
template <class Visit>
void ForEachPiece(const Solid& solid, const Extent& region, Visit visit) {
    switch (solid.kind) {
        case Solid::Kind::Box: return visit(BoxPiece{solid.half});
        // A capsule is a cylinder without radius, which is its segment, thickened all round by its
        // real radius.
        case Solid::Kind::Capsule: return visit(CylinderPiece{0, solid.half.y, solid.half.x});
        case Solid::Kind::Cylinder: return visit(CylinderPiece{solid.half.x, solid.half.y});
        case Solid::Kind::Mesh:
            // The loop walks the buffer that Near refills, so `visit` must not search the same
            // mesh.
            for (const int index : solid.mesh->Near(region)) visit(TrianglePiece{solid.mesh->All()[index]});
    }
}

template <class Visit>
void ForEachGap(const Solid& solid, const Capsule& capsule, float reach, Visit visit) {
    const Capsule local = InFrameOf(solid, capsule);
    // A negative reach must not shrink the region, or pieces that overlap deeply enough could be
    // passed over.
    ForEachPiece(solid, Extent::Of(local).Grown(std::max(reach, 0.0f)), [&](const auto& piece) {
        const Gap gap = GapTo(piece, local);
        if (gap.distance <= reach) visit(Gap{gap.distance, solid.axes * gap.normal, solid.ToWorld(gap.point)});
    });
}

// The box around a turned box: each axis adds its absolute share. A cube with half size 1, turned
// by 45 degrees about y, reaches 1.41 along x and z.
Extent Transformed(const Extent& extent, const glm::mat3& axes, Vec3 origin) {
    const Vec3 centre = origin + axes * ((extent.low + extent.high) * 0.5f);
    const Vec3 half = (extent.high - extent.low) * 0.5f;
    const Vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return {centre - reach, centre + reach};
}

/// Like ForEachPiece, as Bullet shapes; `region` is in the world. Not for capsules, which have closed forms.
template <class Test>
bool AnyBulletPiece(const Solid& solid, const Extent& region, Test test) {
    const auto tight = [&](btConvexInternalShape&& shape) {
        // Bullet shapes carry a collision margin by default, which would make a triangle thicker
        // than it is.
        shape.setMargin(0);
        return test(shape);
    };
    if (solid.kind == Solid::Kind::Box) return tight(btBoxShape(ToBullet(solid.half)));
    if (solid.kind == Solid::Kind::Cylinder) return tight(btCylinderShape(ToBullet(solid.half)));
    // A copy, not a reference: `test` may search the other solid, which can share this mesh, and
    // that would refill the buffer during the loop.
    const std::vector<int> near =
        solid.mesh->Near(Transformed(region, glm::transpose(solid.axes), solid.ToLocal(Vec3(0))));
    return std::ranges::any_of(near, [&](int index) {
        const Triangle& t = solid.mesh->All()[index];
        return tight(btTriangleShape(ToBullet(t[0]), ToBullet(t[1]), ToBullet(t[2])));
    });
}

}  // namespace

// Kept behind a pointer, so that Near can be const and still use the stack and the result list.
// Searches of one set must therefore not run at the same time.
struct TriangleSet::Tree {
    btDbvt nodes;
    btNodeStack stack;
    std::vector<int> found;
};

TriangleSet::TriangleSet(std::vector<Triangle> triangles)
    : m_triangles(std::move(triangles)), m_tree(std::make_unique<Tree>()) {
    // Must come before the tree is built, since the leaves point into the vector. For the same
    // reason the triangles may not be moved or changed afterwards.
    std::erase_if(m_triangles,
                  [](const Triangle& t) { return glm::length(glm::cross(t[1] - t[0], t[2] - t[0])) < 1e-8f; });
    for (size_t i = 0; i < m_triangles.size(); ++i) {
        const Triangle& t = m_triangles[i];
        const Extent extent{glm::min(t[0], glm::min(t[1], t[2])), glm::max(t[0], glm::max(t[1], t[2]))};
        m_whole = i == 0 ? extent : m_whole.Joined(extent);
        m_tree->nodes.insert(ToBullet(extent), &m_triangles[i]);
    }
}

TriangleSet::~TriangleSet() = default;

const std::vector<int>& TriangleSet::Near(const Extent& region) const {
    m_tree->found.clear();
    ForEachLeaf(m_tree->nodes, m_tree->stack, region, [&](void* data) {
        // The distance from the start of the vector turns a leaf's pointer back into an index.
        m_tree->found.push_back(static_cast<int>(static_cast<const Triangle*>(data) - m_triangles.data()));
    });
    // The order of the leaves depends on how the tree grew; sorting makes the results independent
    // of it.
    std::ranges::sort(m_tree->found);
    return m_tree->found;
}

Extent Solid::WorldExtent() const {
    if (kind == Kind::Capsule) return Extent::Of(Core());
    // A cylinder is measured by the box around it, so when tilted its extent can be larger than
    // need be.
    return Transformed(kind == Kind::Mesh ? mesh->Whole() : Extent{-half, half}, axes, centre);
}

Capsule Solid::Core() const {
    if (kind == Kind::Capsule) return {centre - axes[1] * half.y, centre + axes[1] * half.y, half.x};
    // A box with half sizes of 2, 0.5 and 1 gives a sphere of radius 0.5 at its centre.
    return {centre, centre, std::min({half.x, half.y, half.z})};
}

void Solid::CollectGaps(const Capsule& capsule, float reach, std::vector<Gap>& gaps) const {
    ForEachGap(*this, capsule, reach, [&](const Gap& gap) { gaps.push_back(gap); });
}

std::optional<Gap> Solid::Nearest(const Capsule& capsule, float reach) const {
    std::optional<Gap> nearest;
    ForEachGap(*this, capsule, reach, [&](const Gap& gap) {
        if (!nearest || gap.distance < nearest->distance) nearest = gap;
    });
    return nearest;
}

std::optional<Impact> Solid::Sweep(const Capsule& capsule, Vec3 motion, float skin, float slack) const {
    const Capsule local = InFrameOf(*this, capsule);
    // A motion is a direction, so it is turned but not shifted as ToLocal would do.
    const Vec3 localMotion = motion * axes;
    std::optional<Impact> first;
    ForEachPiece(*this, Extent::Of(local).Swept(localMotion).Grown(skin), [&](const auto& piece) {
        const auto impact = SweepAgainst(piece, local, localMotion, skin, slack);
        if (impact && (!first || impact->fraction < first->fraction)) first = impact;
    });
    if (first) {
        first->normal = axes * first->normal;
        first->point = ToWorld(first->point);
    }
    return first;
}

// If either solid is a capsule, the gap to it settles the matter, and touching counts. Otherwise
// each piece of one is tested against each near piece of the other. A mesh counts by its triangles
// alone, so a box that floats wholly within a closed mesh does not overlap it.
bool Solid::Overlaps(const Solid& other) const {
    if (kind == Kind::Capsule) return other.Nearest(Core(), 0).has_value();
    if (other.kind == Kind::Capsule) return Nearest(other.Core(), 0).has_value();
    return AnyBulletPiece(*this, other.WorldExtent(), [&](const btConvexShape& mine) {
        return AnyBulletPiece(other, WorldExtent(), [&](const btConvexShape& theirs) {
            btGjkEpaSolver2::sResults result;
            // Distance returns false both when the shapes overlap and when the solver fails, so
            // the status must tell the two apart.
            return !btGjkEpaSolver2::Distance(&mine, PoseOf(*this), &theirs, PoseOf(other), {0, 1, 0}, result) &&
                   result.status == btGjkEpaSolver2::sResults::Penetrating;
        });
    });
}

Vec3 Solid::FaceNormal(Vec3 point, Vec3 contactNormal, Vec3 up) const {
    const Vec3 normal = contactNormal * axes;
    const Vec3 localUp = up * axes;
    Vec3 best = normal;
    float bestLikeness = -kFar;
    const auto consider = [&](Vec3 face) {
        if (glm::dot(face, normal) < 0) face = -face;
        // Leaves out faces nearly edge-on to the contact, which cannot be what was touched. If no
        // face passes, the contact normal itself is returned, as it is for a capsule. On the edge
        // of a step, with a normal of (0.7, 0.7, 0), both the side and the top pass, and the top
        // wins for an upward `up`.
        if (glm::dot(face, normal) < 0.02f || glm::dot(face, localUp) <= bestLikeness) return;
        bestLikeness = glm::dot(face, localUp);
        best = face;
    };

    if (kind == Kind::Box) {
        for (const Vec3& face : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) consider(face);
    } else if (kind == Kind::Cylinder) {
        consider({0, 1, 0});
        consider(AwayFromAxis(normal));
    } else if (kind == Kind::Mesh) {
        const Vec3 local = ToLocal(point);
        for (const int index : mesh->Near(Extent{local, local}.Grown(0.002f))) {
            const TrianglePiece piece{mesh->All()[index]};
            // The search goes by extents, so it also yields triangles that the point is not on.
            if (glm::distance(piece.Closest(local), local) < 0.002f) consider(piece.Normal());
        }
    }
    return axes * best;
}

void Solid::Triangulate(std::vector<Triangle>& triangles) const {
    const auto add = [&](Vec3 a, Vec3 b, Vec3 c) { triangles.push_back({ToWorld(a), ToWorld(b), ToWorld(c)}); };
    if (kind == Kind::Mesh) {
        for (const Triangle& t : mesh->All()) add(t[0], t[1], t[2]);
        return;
    }

    // Everything else is a prism about its own y axis.
    std::vector<Vec3> rim = {{half.x, 0, half.z}, {half.x, 0, -half.z}, {-half.x, 0, -half.z}, {-half.x, 0, half.z}};
    if (kind != Kind::Box) {
        rim.resize(16);
        for (size_t i = 0; i < rim.size(); ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(rim.size());
            rim[i] = Vec3(std::sin(angle), 0, std::cos(angle)) * half.x;
        }
    }
    // A capsule is drawn as a flat-ended prism of its full length, caps included.
    const Vec3 top(0, kind == Kind::Capsule ? half.y + half.x : half.y, 0);
    for (size_t i = 0; i < rim.size(); ++i) {
        const Vec3 a = rim[i], b = rim[(i + 1) % rim.size()];
        add(a - top, b - top, b + top);
        add(a - top, b + top, a + top);
        // The ends are fans around the first rim point. The first and last sides contain that
        // point, so they would add empty triangles. A box gets 8 triangles for its sides and 4 for
        // its ends, all wound to face outwards.
        if (i == 0 || i + 1 == rim.size()) continue;
        add(rim[0] + top, a + top, b + top);
        add(rim[0] - top, b - top, a - top);
    }
}

}  // namespace kv::physics
