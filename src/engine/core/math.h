#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +X right, +Y up, +Z forward, one unit a metre. Angles are degrees.
namespace kv {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Does not clamp `t`, so that an overshooting ease overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
/// Where `value` lies between the two, clamped to [0, 1].
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// The share of a gap that smoothing at `sharpness` per second closes in `dt`, whatever the frame rate.
inline float Smoothing(float sharpness, float dt) { return 1 - std::exp(-sharpness * dt); }
/// The sine of a share of a whole turn: 0.25 gives 1.
inline float Sine(float turns) { return std::sin(turns * 2 * kPi); }
/// `value` wrapped into [0, length).
inline float Wrap(float value, float length) { return value - std::floor(value / length) * length; }
/// The shortest turn from one angle to another, in [-180, 180).
inline float DeltaAngle(float from, float to) { return Wrap(to - from + 180, 360) - 180; }
inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float LengthSquared(Vec3 v) { return glm::dot(v, v); }
inline float Distance(Vec3 a, Vec3 b) { return glm::length(b - a); }
/// Zero for a vector too short to have a direction.
inline Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec3{0};
}
/// `v` without its height.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
inline Vec3 Project(Vec3 v, Vec3 unitAxis) { return unitAxis * Dot(v, unitAxis); }
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 unitNormal) { return v - Project(v, unitNormal); }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// In [0, 180]; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
/// Positive when the turn is clockwise seen from the tip of `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// The turn about +Y that takes +Z to `direction`.
inline float Heading(Vec3 direction) { return Degrees(std::atan2(direction.x, direction.z)); }
/// The uniform Catmull-Rom spline between `p1` and `p2`.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

inline Quat AngleAxis(float degrees, Vec3 unitAxis) { return glm::angleAxis(Radians(degrees), unitAxis); }
/// A turn about +Y, clockwise seen from above.
inline Quat Yaw(float degrees) { return AngleAxis(degrees, kUp); }
/// Applied Z, then X, then Y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
/// Takes +Z to `forward`, with +Y as near to `up` as it can be. No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest rotation from one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);
float Angle(Quat a, Quat b);
/// Clamps `t` to [0, 1].
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;  ///< unit length

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A box along the world's axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 point) const { return Overlaps({point, point}); }
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
               min.z <= other.max.z && max.z >= other.min.z;
    }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

}  // namespace kv
