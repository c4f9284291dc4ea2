/*
 * Builds the tweens that move, turn and scale objects or drive a plain number. The builders hand
 * Make a closure that runs when the tween first moves; unless the start was passed in, it is read
 * there. The closure returns a Track: a function that sets the value for an eased share, and the
 * distance that BySpeed divides. Object targets are captured by reference, so the closures must
 * not run once the target is gone.
 */
#include "engine/tween/tween.h"

namespace kv::tween {
namespace {

using VectorGetter = Vec3 (Object::*)() const;
using VectorSetter = void (Object::*)(Vec3);

/// Moves the axes that are 1 in `axes`.
Tween Vector(Object& target, VectorGetter get, VectorSetter set, Vec3 to, float seconds, Vec3 axes = Vec3{1}) {
    return Make(target, seconds, [=, &target] {
        const Vec3 from = (target.*get)();
        // Reads the current value anew on each call, so that axes outside the mask keep whatever
        // others have written to them meanwhile.
        const auto apply = [=, &target](float t) {
            (target.*set)(glm::mix((target.*get)(), glm::mix(from, to, t), glm::bvec3(axes)));
        };
        // Only masked axes count: MoveY from height 2 to 5 has distance 3, however far off x and z
        // are.
        return Track{apply, Length((to - from) * axes)};
    });
}

Tween Rotation(Object& target, Quat (Object::*get)() const, void (Object::*set)(Quat), Quat to, float seconds) {
    return Make(target, seconds, [=, &target] {
        const Quat from = (target.*get)();
        return Track{[=, &target](float t) { (target.*set)(glm::normalize(glm::slerp(from, to, t))); },
                     Angle(from, to)};
    });
}

// Samples a Catmull-Rom curve 16 times per leg and adds the last point, so 3 points become 33. End
// points stand in for the missing neighbours. Needs at least one point.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
    constexpr int kPiecesPerLeg = 16;
    const int last = int(points.size()) - 1;
    const auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
    std::vector<Vec3> curve;
    for (int leg = 0; leg < last; ++leg) {
        for (int piece = 0; piece < kPiecesPerLeg; ++piece) {
            curve.push_back(CatmullRom(at(leg - 1), at(leg), at(leg + 1), at(leg + 2), float(piece) / kPiecesPerLeg));
        }
    }
    curve.push_back(points.back());
    return curve;
}

// Takes each passed leg off the distance: with legs of 3 and 4, distance 5 lies 2 into the second.
// An ease that overshoots the whole length stays at the last point.
Vec3 PointAlong(const std::vector<Vec3>& points, float distance) {
    for (size_t i = 1; i < points.size(); ++i) {
        const float leg = Distance(points[i - 1], points[i]);
        if (distance < leg) return MoveTowards(points[i - 1], points[i], distance);
        distance -= leg;
    }
    return points.back();
}

}  // namespace

Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set) {
    return Make(target, seconds, [from, to, set = std::move(set)] {
        return Track{[=](float t) { set(glm::mix(from, to, t)); }, std::abs(to - from)};
    });
}

Tween Move(Object& target, Vec3 to, float seconds) {
    return Vector(target, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween MoveLocal(Object& target, Vec3 to, float seconds) {
    return Vector(target, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween MoveY(Object& target, float to, float seconds) {
    return Vector(target, &Object::Position, &Object::SetPosition, kUp * to, seconds, kUp);
}

Tween MoveLocalY(Object& target, float to, float seconds) {
    return Vector(target, &Object::LocalPosition, &Object::SetLocalPosition, kUp * to, seconds, kUp);
}

Tween Jump(Object& target, Vec3 to, float height, float seconds) {
    return Make(target, seconds, [=, &target] {
        const Vec3 from = target.Position();
        const auto apply = [=, &target](float t) {
            // The factor 4t(1 - t) is 0 at both ends and 1 halfway; at t = 0.25 the lift is three
            // quarters of the height.
            target.SetPosition(glm::mix(from, to, t) + kUp * (height * 4 * t * (1 - t)));
        };
        return Track{apply, Distance(from, to)};
    });
}

Tween Rotate(Object& target, Vec3 to, float seconds) {
    return Rotation(target, &Object::Rotation, &Object::SetRotation, Euler(to), seconds);
}

Tween RotateLocal(Object& target, Vec3 to, float seconds) {
    return Rotation(target, &Object::LocalRotation, &Object::SetLocalRotation, Euler(to), seconds);
}

Tween RotateBy(Object& target, Vec3 degrees, float seconds) {
    return Make(target, seconds, [=, &target] {
        const Quat from = target.LocalRotation();
        // Scales the angles instead of blending two rotations, so 720 degrees makes two turns
        // rather than none.
        return Track{[=, &target](float t) { target.SetLocalRotation(from * Euler(degrees * t)); }, Length(degrees)};
    });
}

Tween Scale(Object& target, Vec3 to, float seconds) {
    return Vector(target, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

Tween Path(Object& target, std::vector<Vec3> points, float seconds, PathShape shape) {
    return Make(target, seconds, [&target, shape, route = std::move(points)]() mutable {
        // Puts the position at first movement in front, which also leaves an empty list with one
        // point to stand on.
        route.insert(route.begin(), target.Position());
        // Must come before the measuring, so that the length is that of the points actually
        // walked.
        if (shape == PathShape::Smooth) route = Smoothed(route);
        float length = 0;
        for (size_t i = 1; i < route.size(); ++i) length += Distance(route[i - 1], route[i]);
        return Track{[&target, route, length](float t) { target.SetPosition(PointAlong(route, t * length)); }, length};
    });
}

}  // namespace kv::tween
