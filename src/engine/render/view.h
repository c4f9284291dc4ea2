#pragma once

#include <array>

#include "engine/core/math.h"

namespace kv {

/// A point of view, as one picture is taken from it.
struct View {
    View() = default;
    /// The field of view is vertical, in degrees.
    View(const Pose& eye, float fieldOfView, float aspect, float nearClip, float farClip);
    /// For a ready-made matrix, such as the sun's.
    explicit View(const Mat4& matrix);

    /// False only when the box is wholly out of sight.
    bool Sees(const Bounds& bounds) const;

    /// Metres to the nearest point of the box.
    float DistanceTo(const Bounds& bounds) const {
        return Distance(glm::clamp(position, bounds.min, bounds.max), position);
    }

    Mat4 viewProjection{1};
    Vec3 position{0};
    Vec3 right = kRight, up = kUp, forward = kForward;
    float zoom = 1;                ///< how much larger things look than through a lens of 60 degrees
    std::array<Vec4, 6> planes{};  ///< facing inwards
};

}  // namespace kv
