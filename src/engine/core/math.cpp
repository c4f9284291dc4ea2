/*
 * Works out vector and rotation results with glm, with special cases where the plain formula would
 * divide by zero, leave the range of `acos` or `asin`, or have no single answer. `LookRotation`
 * falls back on `FromToRotation`, which in turn falls back on `AnyPerpendicular` for opposite
 * directions.
 */
#include "engine/core/math.h"

namespace kv {
namespace {

// Within about 26 degrees of vertical it crosses with +Z, as the product with +Y would shrink
// towards zero.
Vec3 AnyPerpendicular(Vec3 unit) { return Normalized(Cross(std::abs(unit.y) < 0.9f ? kUp : kForward, unit)); }

}  // namespace

Vec3 ClampLength(Vec3 v, float maxLength) {
    const float length = Length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // A negative step moves away from `to`; the test for 0 then prevents a division by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(LengthSquared(a) * LengthSquared(b));
    // Rounding can push the quotient just past 1, where `acos` gives NaN.
    return lengths < 1e-15f ? 0 : Degrees(std::acos(std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * (t * t) +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * (t * t * t));
}

Quat Euler(Vec3 degrees) { return Yaw(degrees.y) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward); }

Vec3 ToEuler(Quat rotation) {
    const Mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    // The Y, X, Z order of `Euler` makes `forward.y` minus the sine of the pitch: -0.5 gives 30
    // degrees.
    Vec3 radians{std::asin(std::clamp(-forward.y, -1.0f, 1.0f)), 0, 0};
    if (std::abs(forward.y) < 0.99999f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
        radians.y = std::atan2(-right.z, right.x);
    }
    // -90 degrees becomes 270, but rounding noise just below zero stays near 0 instead of jumping
    // to almost 360.
    const auto positive = [](float angle) { return angle < -1e-5f ? Degrees(angle) + 360 : std::abs(Degrees(angle)); };
    return {positive(radians.x), positive(radians.y), positive(radians.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) return kNoRotation;
    const Vec3 x = Normalized(Cross(up, z));
    // `forward` runs along `up`, or `up` is zero, so there is no side axis to build on.
    if (x == Vec3{0}) return FromToRotation(kForward, z);
    return glm::quat_cast(Mat3{x, Cross(z, x), z});
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    const float cosine = Dot(a, b);
    // For opposite directions both 1 + cosine and the cross product vanish, leaving nothing to
    // normalize.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // Normalizing halves the angle: at 90 degrees w and the axis part both have length 1, and
    // become 0.707, the cosine and sine of 45. A zero input gives no rotation.
    return glm::normalize(Quat{1 + cosine, Cross(a, b)});
}

// A quaternion and its negative are the same rotation, hence the absolute value.
float Angle(Quat a, Quat b) { return Degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f))); }

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

}  // namespace kv
