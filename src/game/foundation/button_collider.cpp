/*
 * Each button hears every world press and casts its own ray from the main camera through that
 * pixel, out to the far clip distance; `onClick` fires only if the collider hit sits on this same
 * object.
 */
#include "game/foundation/button_collider.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/ui/inspection.h"

namespace kv {

void ButtonCollider::OnCreate() { ui::worldPressed.Listen(*this, &ButtonCollider::OnWorldPressed); }

void ButtonCollider::OnWorldPressed(Vec2 pixel) {
    const Camera* camera = Camera::Main();
    if (!camera || !IsRunning()) return;
    const Ray ray = camera->ScreenRay(pixel);
    const auto hit = physics::CastRay(ray.origin, ray.direction, camera->m_farClip);
    if (hit && &hit->collider->Self() == &Self()) onClick();
}

}  // namespace kv
