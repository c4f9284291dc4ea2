/*
 * Turns an object to face the main camera each frame. A companion component watches a mesh's
 * visibility, so the turning can pause while the mesh is out of view.
 */
#include "game/foundation/look_at_camera.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_view.h"

namespace kv {

void OnVisibleCallBack::OnCreate() {
    if (!m_view) m_view = Self().FindInChildren<MeshView>();
}

void OnVisibleCallBack::OnLateFrame() {
    const bool seen = m_view && m_view->IsInView();
    // Storing the new state while comparing the old one fires an event only on a change.
    if (std::exchange(m_seen, seen) == seen) return;
    (seen ? onBecameVisible : onBecameInvisible)();
    isInvisible = !seen;
}

void LookAtCamera::OnFrame() {
    const Camera* camera = Camera::Main();
    if (!camera || (onVisibleCallBack && onVisibleCallBack->isInvisible)) return;
    Vec3 target = camera->Position();
    // With the target at the object's own height, the direction is level and the object does not
    // tilt.
    if (_lockY) target.y = Position().y;
    Self().LookAt(target);
}

}  // namespace kv
