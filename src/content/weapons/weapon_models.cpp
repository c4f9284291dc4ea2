/*
 * Models the weapons out of simple solids. Each public function fills a local MeshBuilder, placing
 * every part with the calls chained to it, and returns what Build makes. Nothing is cached, so a
 * caller that needs a mesh repeatedly should keep the pointer. Held models start from a shared
 * handle or pistol grip at the origin, and the other parts are placed by hand to touch or overlap
 * it. Moving one part therefore usually means checking its neighbours' numbers.
 */
#include "content/weapons/weapon_models.h"

#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"

namespace kv::weapon_models {

using namespace palette;

namespace {

// A quarter turn about X, which lays a part's Y axis along Z. Discs and rings turned this way face
// forwards, and tubes point along the barrel.
constexpr Vec3 kAlongZ{90, 0, 0};

// The shaft ends at `length`, so a head has to begin at or below that height to look attached. The
// swatter's panel starts at 0.86 - 0.26 = 0.6 on a shaft of 0.65.
void AddHandle(MeshBuilder& b, float length, Color shaft, Color grip) {
    b.Rod({0, 0, 0}, {0, length, 0}, 0.035f, shaft);
    b.Capsule(0.06f, 0.34f, grip);
}

void AddPistolGrip(MeshBuilder& b, Color color) {
    b.Box({0.11f, 0.3f, 0.14f}, color).At({0, 0.02f, 0}).Turned({12, 0, 0});
}

// Returns the builder rather than a mesh, so that each coil can add its own top before building.
// The five turns sit at heights 0.22 to 0.66, just under the shaft's end at 0.7.
MeshBuilder Coil(Color wire) {
    MeshBuilder b;
    AddHandle(b, 0.7f, kSilver, kCharcoal);
    for (int turn = 0; turn < 5; ++turn) {
        b.Torus(0.15f, 0.04f, wire).At({0, 0.22f + turn * 0.11f, 0}).Turned({0, 0, 10}).Glow(0.4f);
    }
    return b;
}

// The corners run counter-clockwise round the edge and must stay in that order. `size` is half the
// height: 0.2 gives a bolt 0.4 tall and 0.22 wide.
std::vector<Vec2> Bolt(float size) {
    std::vector<Vec2> outline{{0.3f, 1}, {-0.55f, -0.1f}, {-0.05f, -0.1f}, {-0.3f, -1}, {0.55f, 0.2f}, {0.05f, 0.2f}};
    for (Vec2& corner : outline) corner *= size;
    return outline;
}

}  // namespace

MeshPtr Swatter() {
    MeshBuilder b;
    AddHandle(b, 0.65f, kYellow, kBlue);
    b.Box({0.46f, 0.52f, 0.05f}, kCoral).At({0, 0.86f, 0});
    // One offset places two ribs: as x for the upright one, and stretched by 1.2 as height for the
    // level one, giving 0.716, 0.86 and 1.004. Ribs 0.07 thick on a panel of 0.05 stand out by
    // 0.01 on both faces.
    for (const float offset : {-0.12f, 0.0f, 0.12f}) {
        b.Box({0.03f, 0.42f, 0.07f}, kCream).At({offset, 0.86f, 0});
        b.Box({0.36f, 0.03f, 0.07f}, kCream).At({0, 0.86f + offset * 1.2f, 0});
    }
    return b.Build();
}

MeshPtr Pan() {
    MeshBuilder b;
    AddHandle(b, 0.5f, kSlate, kRed);
    b.Cylinder(0.36f, 0.06f, kCharcoal).At({0, 0.8f, 0}).Turned(kAlongZ);
    b.Torus(0.36f, 0.05f, kSlate).At({0, 0.8f, 0.03f}).Turned(kAlongZ);
    // The egg is layered by depth. The pan's face is at z 0.03, the white reaches 0.07 and the
    // yolk 0.12, so each shows in front of the one before.
    b.Ellipsoid({0.46f, 0.4f, 0.06f}, kSnow).At({0, 0.8f, 0.04f});
    b.Ellipsoid({0.19f, 0.19f, 0.1f}, kOrange).At({0.03f, 0.82f, 0.07f});
    return b.Build();
}

MeshPtr Mallet() {
    MeshBuilder b;
    AddHandle(b, 0.9f, kYellow, kPurple);
    b.Cylinder(0.22f, 0.6f, kYellow).At({0, 0.95f, 0}).Turned(kAlongZ);
    for (const float z : {-0.38f, -0.24f, 0.24f, 0.38f}) {
        b.Cylinder(0.29f, 0.12f, kMagenta).Bevel(0.04f).At({0, 0.95f, z}).Turned(kAlongZ);
    }
    b.Star(0.14f, 0.04f, kSnow).At({0.22f, 0.95f, 0}).Turned({0, 90, 0}).Mirrored();
    return b.Build();
}

MeshPtr SpeedCoil() {
    MeshBuilder b = Coil(kOrange);
    // Half of its height is 0.2, so its lower tip rests at 0.7, exactly where the shaft ends.
    b.Prism(Bolt(0.2f), 0.07f, kYellow).At({0, 0.9f, 0}).Glow(0.7f);
    return b.Build();
}

MeshPtr GravityCoil() {
    MeshBuilder b = Coil(kBlue);
    b.Ball(0.13f, kLilac).At({0, 0.86f, 0}).Glow(0.4f);
    b.Torus(0.21f, 0.022f, kCyan).At({0, 0.86f, 0}).Turned({20, 0, -25}).Glow();
    return b.Build();
}

MeshPtr BeeBlaster() {
    MeshBuilder b;
    AddPistolGrip(b, kBrown);
    b.Ellipsoid({0.38f, 0.38f, 0.62f}, kYellow).At({0, 0.27f, 0.15f});
    // The stripes lie 0.1 either side of the body's middle at z 0.15, where it is equally thick,
    // so one radius fits both.
    for (const float z : {0.05f, 0.25f}) b.Torus(0.165f, 0.035f, kInk).At({0, 0.27f, z}).Turned(kAlongZ);
    b.Taper(0.07f, 0.15f, 0.24f, kOrange).At({0, 0.27f, 0.54f}).Turned(kAlongZ);
    b.Ellipsoid({0.06f, 0.28f, 0.2f}, kIce).At({0.11f, 0.54f, 0.08f}).Turned({-20, 0, -25}).Mirrored();
    b.Spike({0, 0.27f, -0.12f}, {0, 0.27f, -0.32f}, 0.06f, kInk);
    return b.Build();
}

MeshPtr Zapper() {
    MeshBuilder b;
    AddPistolGrip(b, kNavy);
    b.Box({0.22f, 0.25f, 0.48f}, kBlue).At({0, 0.24f, 0.1f});
    b.Rod({0, 0.24f, 0.3f}, {0, 0.24f, 0.68f}, 0.035f, kSilver);
    // The rings narrow towards the tip: radius 0.12 at z 0.42 and 0.06 at 0.54.
    for (const float z : {0.42f, 0.54f}) b.Torus(0.33f - z / 2, 0.03f, kSilver).At({0, 0.24f, z}).Turned(kAlongZ);
    b.Ball(0.085f, kCyan).At({0, 0.24f, 0.7f}).Glow();
    // Turned to run its thickness across the body. At 0.25 against the body's 0.22, it shows by
    // 0.015 on both sides.
    b.Prism(Bolt(0.11f), 0.25f, kYellow).At({0, 0.24f, 0.1f}).Turned({0, 90, 0}).Glow(0.6f);
    return b.Build();
}

MeshPtr GumGun() {
    MeshBuilder b;
    AddPistolGrip(b, kTeal);
    b.Capsule(0.12f, 0.66f, kMint).At({0, 0.22f, 0.16f}).Turned(kAlongZ);
    b.Ball(0.16f, kIce).At({0, 0.45f, 0.05f});
    // Five balls, 72 degrees apart, on a circle of 0.12 inside the tank of radius 0.16. Each pokes
    // out by about 0.02, which is what makes it visible.
    for (int i = 0; i < 5; ++i)
        b.Ball(0.06f, kRainbow[i]).At(Vec3{0, 0.47f, 0.05f} + Yaw(i * 72.0f) * kForward * 0.12f);
    b.Ball(0.17f, kPink).At({0, 0.22f, 0.6f});
    return b.Build();
}

MeshPtr Switcheroo() {
    MeshBuilder b;
    AddHandle(b, 0.42f, kSilver, kPurple);
    // Flipping both x and y gives two opposed arrows: orange above pointing to +X, cyan below
    // pointing to -X. Mirrored would not do, as the heights and colours differ too.
    for (const float side : {1.0f, -1.0f}) {
        const Color color = side > 0 ? kOrange : kCyan;
        const float y = 0.62f + side * 0.13f;
        b.Rod({-0.22f * side, y, 0}, {0.08f * side, y, 0}, 0.05f, color).Glow(0.4f);
        b.Spike({0.08f * side, y, 0}, {0.3f * side, y, 0}, 0.12f, color).Glow(0.4f);
    }
    b.Torus(0.33f, 0.035f, kPurple).At({0, 0.64f, 0}).Turned(kAlongZ);
    return b.Build();
}

MeshPtr StoneStare() {
    MeshBuilder b;
    AddHandle(b, 0.55f, kStone, kForest);
    b.Ball(0.23f, kSnow).At({0, 0.7f, 0});
    b.Ellipsoid({0.27f, 0.27f, 0.12f}, kLime).At({0, 0.7f, 0.18f}).Glow(0.6f);
    b.Ellipsoid({0.06f, 0.2f, 0.06f}, kInk).At({0, 0.7f, 0.23f});
    for (const float angle : {-70.0f, -25.0f, 25.0f, 70.0f}) {
        const Vec3 out = Euler(0, 0, angle) * kUp, eye{0, 0.7f, 0};
        // Starts 0.2 from the eye's centre, inside its radius of 0.23, so no gap shows at the
        // root.
        b.Limb(eye + out * 0.2f, eye + out * 0.38f, 0.04f, kForest);
        b.Ellipsoid({0.13f, 0.11f, 0.19f}, kGreen).At(eye + out * 0.4f + kForward * 0.04f);
    }
    return b.Build();
}

MeshPtr Bomb() {
    MeshBuilder b;
    b.Ellipsoid({0.56f, 0.46f, 0.46f}, kSoil).At({0, 0.22f, 0}).Turned({0, 0, 12});
    b.Ball(0.06f, kSnow).At({0.09f, 0.28f, 0.2f}).Mirrored();
    b.Ball(0.03f, kInk).At({0.09f, 0.28f, 0.25f}).Mirrored();
    b.Ellipsoid({0.1f, 0.1f, 0.04f}, kInk).At({0, 0.15f, 0.22f});
    b.Cylinder(0.07f, 0.08f, kSlate).At({0, 0.46f, 0});
    b.Limb({0, 0.48f, 0}, {0.06f, 0.62f, 0}, 0.022f, kCream);
    // The fuse's tip; weapon_kinds::Bomb places its sparks at these same coordinates.
    b.Star(0.08f, 0.03f, kOrange).At({0.07f, 0.66f, 0}).Glow();
    return b.Build();
}

MeshPtr Trap(bool shut) {
    MeshBuilder jaw;
    jaw.Torus(0.45f, 0.045f, kSlate, 180);
    // Teeth stand at -68, -34, 0, 34 and 68 degrees, which keeps them all on the +Z half that this
    // jaw covers.
    for (int tooth = -2; tooth <= 2; ++tooth) {
        const Vec3 root = Yaw(tooth * 34.0f) * kForward * 0.45f;
        jaw.Spike(root, root + kUp * 0.22f, 0.07f, kSnow);
    }
    MeshBuilder b;
    // One jaw serves for both sides, the second turned half round. A negative pitch lifts the +Z
    // edge: at -72 the 0.45 radius rises to about 0.43 and the teeth lean inwards, at -6 it rises
    // to only 0.05.
    for (const float side : {0.0f, 180.0f}) b.Add(jaw.Build()).Turned({shut ? -72.0f : -6.0f, side, 0});
    b.Box({1, 0.05f, 0.12f}, kCharcoal);
    b.Cylinder(0.17f, 0.09f, kOrange).Bevel(0.03f);
    return b.Build();
}

MeshPtr Cloak() {
    MeshBuilder b;
    b.Taper(0.55f, 0.36f, 1.05f, kIce).At({0, 0.85f, 0});
    b.Ball(0.37f, kIce).At({0, 1.4f, 0});
    b.Ellipsoid({0.12f, 0.2f, 0.08f}, kInk).At({0.13f, 1.42f, 0.33f}).Mirrored();
    // Neighbouring frills are about 0.32 apart and 0.34 across, so the eight balls overlap into a
    // closed hem at the taper's lower edge.
    for (int frill = 0; frill < 8; ++frill) b.Ball(0.17f, kIce).At(Yaw(frill * 45.0f) * Vec3{0, 0.33f, 0.42f});
    return b.Build();
}

MeshPtr Carpet() {
    MeshBuilder b;
    // Centred 0.03 down with a thickness of 0.06, so the upper face is at height 0, level with the
    // user's feet. The checkered panel stands 0.01 above it.
    b.Box({1.3f, 0.06f, 1.9f}, kPurple).At({0, -0.03f, 0});
    b.Box({1, 0.07f, 1.6f}, kMagenta).Patterned(Pattern::Checker, 0.5f).At({0, -0.025f, 0});
    b.Star(0.36f, 0.09f, kYellow, 8).At({0, -0.02f, 0}).Turned(kAlongZ);
    b.Rod({-0.65f, 0.04f, 0.95f}, {0.65f, 0.04f, 0.95f}, 0.1f, kPurple);
    // Two spikes, each mirrored across X, make the four corner tassels.
    for (const float z : {-1.0f, 1.0f}) b.Spike({0.6f, 0, z * 0.95f}, {0.75f, 0, z * 1.25f}, 0.08f, kYellow).Mirrored();
    return b.Build();
}

}  // namespace kv::weapon_models
