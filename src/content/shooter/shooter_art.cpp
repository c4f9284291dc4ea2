/*
 * Models the course's props from simple shapes, each function filling a `MeshBuilder` and
 * returning the built mesh. Forward is +Z, and `Mirrored` supplies the other half of paired parts.
 * Sizes that depend on a radius or width are worked out from it, so callers can scale a piece
 * without retuning it.
 */
#include "content/shooter/shooter_art.h"

#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"

namespace kv::shooter_art {

using namespace palette;

MeshPtr Boss() {
    MeshBuilder b;
    b.Box({1.5f, 1.3f, 3.8f}, kCharcoal).Bevel(0.45f).At({1.7f, 0.65f, 0}).Patterned(Pattern::Stripes, 0.6f).Mirrored();
    b.Ellipsoid({4.8f, 4.4f, 4.2f}, kPurple).At({0, 3.2f, 0});
    b.Torus(2.3f, 0.22f, kSilver).At({0, 2.5f, 0});
    // The barrel ends 0.9 short of `kMuzzle`, so shots start in front of the glowing ring.
    b.Rod({0, kMuzzle.y, 1.6f}, kMuzzle - kForward * 0.9f, 0.75f, kSlate);
    b.Torus(0.65f, 0.22f, kDanger).Turned({90, 0, 0}).At(kMuzzle - kForward * 0.9f).Glow();

    b.Box({3.2f, 2.1f, 2.6f}, kLilac).Bevel(0.45f).At({0, 6.1f, 0});
    b.Box({2.6f, 0.95f, 0.3f}, kInk).At({0, 6.35f, 1.25f});
    b.Box({0.8f, 0.4f, 0.2f}, kDanger).At({0.62f, 6.35f, 1.4f}).Turned({0, 0, 18}).Glow().Mirrored();
    for (float x : {0.2f, 0.6f}) b.Box({0.3f, 0.38f, 0.2f}, kSnow).At({x, 5.5f, 1.3f}).Mirrored();
    b.Taper(0.4f, 0.6f, 1.2f, kSlate).At({0.8f, 7.6f, -0.3f}).Mirrored();

    b.Ball(0.95f, kSilver).At({2.6f, 4.4f, 0}).Mirrored();
    b.Limb({2.8f, 4.3f, 0}, {3.7f, 3, 0.8f}, 0.45f, kSlate).Mirrored();
    b.Box({1.5f, 1.5f, 1.7f}, kOrange).Bevel(0.4f).At({3.8f, 2.6f, 1.4f}).Mirrored();
    return b.Build();
}

MeshPtr Mallet() {
    MeshBuilder b;
    b.Cylinder(0.05f, 0.9f, kWood).At({0, 0.35f, 0});
    b.Cylinder(0.3f, 0.8f, kRed).Bevel(0.08f).Turned({90, 0, 0}).At({0, 0.95f, 0});
    return b.Build();
}

MeshPtr FanCage(float radius) {
    MeshBuilder b;
    b.Torus(radius, 0.2f, kBlue).Turned({90, 0, 0});
    b.Rod({0, 0, -0.2f}, {0, 0, -1.2f}, 0.5f, kSlate);
    for (float turn : {30.0f, 150.0f, 270.0f}) b.Rod({0, 0, -0.7f}, Euler(0, 0, turn) * kRight * radius, 0.08f, kSlate);
    return b.Build();
}

MeshPtr FanBlades(float radius) {
    MeshBuilder b;
    b.Ball(0.35f, kYellow);
    for (float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // Each blade is 0.9 of the radius long and centred at 0.45, so it runs from the hub to 0.9
        // of the radius.
        b.Ellipsoid({radius * 0.9f, radius * 0.42f, 0.1f}, kSnow)
            .At(Euler(0, 0, turn) * kRight * (radius * 0.45f))
            .Turned({0, 0, turn});
    }
    return b.Build();
}

MeshPtr SpikedBall(float radius) {
    MeshBuilder b;
    b.Ball(radius * 0.9f, kDanger).Glow(0.7f);
    for (float pitch = 0; pitch < 360; pitch += 60) {
        for (float yaw : {-45.0f, 0.0f, 45.0f}) {
            // Six pitches by three yaws make 18 spikes. The outer rows shift by 45 * 0.66, about
            // 30 degrees or half a step, so they sit between the middle ones. The ends of the X
            // axis stay bare, since the ball rolls about it.
            const Vec3 outwards = Euler(pitch + yaw * 0.66f, 0, 0) * Yaw(yaw) * kForward * radius;
            b.Spike(outwards * 0.8f, outwards * 1.12f, radius * 0.16f, kSnow);
        }
    }
    return b.Build();
}

MeshPtr Portcullis(float width, float height) {
    MeshBuilder b;
    // Starting at half a step keeps the gap even across the middle: a width of 6.4 gives 0.4, 1.2,
    // 2 and 2.8, hence 8 bars with the mirrored ones.
    for (float x = 0.4f; x < width / 2; x += 0.8f)
        b.Box({0.25f, height, 0.25f}, kSlate).At({x, height / 2, 0}).Mirrored();
    for (float share : {0.25f, 0.75f})
        b.Box({width, 0.3f, 0.35f}, kYellow).At({0, height * share, 0}).Patterned(Pattern::Stripes);
    return b.Build();
}

}  // namespace kv::shooter_art
