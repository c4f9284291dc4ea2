/*
 * Builds the toy gun's mesh and its muzzle flash, and fits out bullets with a body, a glowing
 * ball, a trail and a trigger.
 */
#include "content/art/blaster.h"

#include "content/art/palette.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/flat_views.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_view.h"
#include "game/weapons/bullet.h"

namespace kv {

using namespace palette;

MeshPtr BlasterMesh(Color color) {
    // The barrel takes its height from the muzzle constant, so shots leave in line with it. The
    // lengths along z are written out below and must be changed by hand if the muzzle's z moves.
    const float y = kBlasterMuzzle.y;
    MeshBuilder b;
    b.Box({0.11f, 0.28f, 0.14f}, kCharcoal).Turned({12, 0, 0});
    b.Limb({0, y, -0.05f}, {0, y, 0.3f}, 0.125f, color);
    b.Rod({0, y, 0.3f}, {0, y, 0.66f}, 0.065f, kSilver);
    for (const float z : {0.44f, 0.53f}) b.Rod({0, y, z}, {0, y, z + 0.04f}, 0.095f, kCyan).Glow(0.5f);
    b.Taper(0.07f, 0.115f, 0.1f, kYellow).At({0, y, 0.67f}).Turned({90, 0, 0});
    b.Box({0.035f, 0.1f, 0.2f}, kYellow).At({0, y + 0.14f, 0.12f});
    b.Ellipsoid({0.28f, 0.11f, 0.24f}, kSnow).At({0, y, 0.12f});
    return b.Build();
}

std::vector<Emitter> MuzzleFlash() {
    return {{.speck = Speck::Sparkle,
             .colors = {kYellow, kWhite},
             .burst = 2,
             .life = {0.07f, 0.07f},
             .size = {0.45f, 0.6f},
             .growth = 1.3f,
             .spin = 400,
             .attached = true}};
}

Collider& DressBullet(G11_Bullet& bullet, float radius, Color color) {
    // One ball shared by all bullets; the scale below sizes it. A radius of 0.2 gives 0.14 across
    // and 0.28 along the flight.
    static const MeshPtr ball = BallMesh(1);
    Object& root = bullet.Self();
    root.name = "Bullet";
    bullet.rb = root.Add<RigidBody>();
    bullet.rb->m_useGravity = false;

    MeshView& glow = AddMesh(root, ball, {}, kNoRotation, {.color = color, .glow = 1});
    glow.m_castsShadow = false;
    glow.Self().SetLocalScale(Vec3{0.7f, 0.7f, 1.4f} * radius);
    auto& trail = glow.Self().Add<Trail>();
    trail.m_color = color;
    trail.m_width = radius * 1.2f;
    trail.m_seconds = 0.12f;
    // The glow's object carries the trail too, so the bullet reaches its whole look through this
    // one reference.
    bullet.bulletParticle = glow.Self();
    // This sits on the root, so the glow's stretched scale leaves the trigger a sphere of the full
    // radius.
    return root.Add<SphereCollider>(radius).SetTrigger();
}

}  // namespace kv
