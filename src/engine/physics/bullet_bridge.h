#pragma once

// Conversions to and from Bullet's types, for the source files of this folder only.

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <LinearMath/btTransform.h>

#include "engine/physics/solid.h"

namespace kv::physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btDbvtVolume ToBullet(const Extent& e) { return btDbvtVolume::FromMM(ToBullet(e.low), ToBullet(e.high)); }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline btTransform PoseOf(const Solid& solid) {
    const glm::mat3& m = solid.axes;
    return btTransform(btMatrix3x3(m[0].x, m[1].x, m[2].x, m[0].y, m[1].y, m[2].y, m[0].z, m[1].z, m[2].z),
                       ToBullet(solid.centre));
}

/// Calls `visit` with the data of each leaf that touches `region`. `stack` is scratch space.
template <class Visit>
void ForEachLeaf(const btDbvt& tree, btNodeStack& stack, const Extent& region, Visit visit) {
    if (!tree.m_root) return;
    const btDbvtVolume volume = ToBullet(region);
    stack.resizeNoInitialize(0);
    stack.push_back(tree.m_root);
    while (stack.size() > 0) {
        const btDbvtNode* node = stack[stack.size() - 1];
        stack.pop_back();
        if (!Intersect(node->volume, volume)) continue;
        if (node->isleaf()) {
            visit(node->data);
        } else {
            stack.push_back(node->childs[0]);
            stack.push_back(node->childs[1]);
        }
    }
}

}  // namespace kv::physics
