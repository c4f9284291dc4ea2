/*
 * Takes the six clip planes from a view-projection matrix and tests boxes against them.
 */
#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kv {

View::View(const Mat4& matrix) : viewProjection(matrix) {
    // GLM indexes by column, so the transpose gives access to rows. Inside means -w <= x <= w,
    // hence the sum and difference.
    const Mat4 rows = glm::transpose(matrix);
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

View::View(const Pose& eye, float fieldOfView, float aspect, float nearClip, float farClip)
    : View(glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearClip, farClip) *
           Compose(Inverse(eye.rotation) * -eye.position, Inverse(eye.rotation), Vec3(1))) {
    zoom = std::tan(Radians(30)) / std::tan(Radians(fieldOfView / 2));
    position = eye.position;
    right = eye.rotation * kRight;
    up = eye.rotation * kUp;
    forward = eye.rotation * kForward;
}

bool View::Sees(const Bounds& bounds) const {
    const Vec3 center = bounds.Center(), half = bounds.Size() * 0.5f;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // Tests the box's corner farthest inwards. A box beyond no single plane counts as seen,
        // even if it misses the frustum.
        return Dot(Vec3(plane), center) + plane.w + Dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

}  // namespace kv
