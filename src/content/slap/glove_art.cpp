/*
 * Builds the meshes of gloves, weapons and the things they throw or drop out of simple solids.
 * Every glove but Magnet begins with Hand, which returns an unfinished MeshBuilder; the caller
 * adds its badge, horns or claws and then calls Build. Handle does the same for weapons with a
 * shaft. Decorations placed by kPalm, kFingerTips or kFingerX follow the hand when those change,
 * while literal positions have to be adjusted one by one. Nothing is cached, so each call makes a
 * new mesh.
 */
#include "content/slap/glove_art.h"

#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"

namespace kv::glove_art {

using namespace palette;

namespace {

constexpr Vec3 kPalm{0, 0.36f, 0};
constexpr float kFingerTips = 0.8f;
constexpr float kFingerX[] = {-0.17f, -0.057f, 0.057f, 0.17f};

/// A padded, open hand.
MeshBuilder Hand(Color skin, Color cuff, Pattern pattern = Pattern::None) {
    MeshBuilder b;
    b.Cylinder(0.17f, 0.16f, cuff).Bevel(0.04f).At({0, 0.08f, 0});
    b.Box({0.46f, 0.42f, 0.19f}, skin).Bevel(0.08f).At(kPalm).Patterned(pattern, 0.16f);
    for (const float x : kFingerX) {
        // Fingers spread and shorten towards the outside: x = 0.17 ends about 0.23 across and 0.72
        // up, x = 0.057 at 0.08 and 0.77. Brick and SuperJump repeat the height formula for what
        // they put on the tips, so change all three together.
        b.Limb({x, 0.52f, 0}, {x * 1.35f, kFingerTips - std::abs(x) * 0.45f, 0.02f}, 0.066f, skin);
    }
    b.Limb({-0.18f, 0.28f, 0}, {-0.36f, 0.44f, 0.04f}, 0.072f, skin);
    return b;
}

/// A badge that goes right through the palm, so that it shows on both sides.
MeshBuilder::Piece& Badge(MeshBuilder& b, std::vector<Vec2> outline, Color color) {
    // The palm is 0.19 deep, so a badge 0.23 deep stands out 0.02 on each face. Outlines in this
    // file run counter-clockwise with X to the right and Y up; keep to that for new ones. The
    // piece is returned so that the caller can still make it glow.
    return b.Prism(std::move(outline), 0.23f, color).At(kPalm);
}

MeshPtr AnchorShape(Color color) {
    MeshBuilder b;
    b.Rod({0, -0.9f, 0}, {0, 0.65f, 0}, 0.13f, color);
    b.Limb({-0.42f, 0.38f, 0}, {0.42f, 0.38f, 0}, 0.11f, color);
    b.Torus(0.2f, 0.08f, color).Turned({90, 0, 0}).At({0, 0.78f, 0});
    // An open ring has the middle of its arc on +Z. The quarter turn about X brings that down to
    // -Y, so the 160 degrees form the anchor's curved foot.
    b.Torus(0.72f, 0.14f, color, 160).Turned({90, 0, 0}).At({0, -0.15f, 0});
    b.Spike({0.7f, -0.34f, 0}, {0.76f, 0.12f, 0}, 0.24f, color).Mirrored();
    return b.Build();
}

MeshBuilder Handle(float length, Color color) {
    MeshBuilder b;
    b.Limb({0, -0.2f, 0}, {0, length, 0}, 0.045f, color);
    return b;
}

}  // namespace

MeshPtr Plain() { return Hand(kSnow, kRed).Build(); }

MeshPtr Anchor() {
    MeshBuilder b = Hand(kNavy, kSnow);
    // Squeezed to 0.19 of its height, the two-metre shape fits the palm. Keeping 0.95 of its depth
    // leaves the shank 0.12 thick to either side, more than the palm's 0.095, so it shows on both
    // faces.
    b.Add(AnchorShape(kSnow)).Scaled({0.21f, 0.19f, 0.95f}).At(kPalm);
    b.Torus(0.2f, 0.05f, kSand).At({0, 0.16f, 0});
    return b.Build();
}

MeshPtr Boomerang() {
    MeshBuilder b = Hand(kOrange, kBrown);
    Badge(b, {{0, 0.18f}, {-0.46f, -0.14f}, {-0.38f, -0.24f}, {0, 0}, {0.38f, -0.24f}, {0.46f, -0.14f}}, kCream);
    return b.Build();
}

MeshPtr Bull() {
    MeshBuilder b = Hand(kBrown, kCharcoal);
    b.Limb({0.2f, 0.52f, 0}, {0.42f, 0.6f, 0}, 0.07f, kCream).Mirrored();
    b.Spike({0.42f, 0.58f, 0}, {0.5f, 0.92f, 0}, 0.08f, kCream).Mirrored();
    b.Ellipsoid({0.3f, 0.16f, 0.28f}, kPink).At({0, 0.3f, 0});
    b.Ellipsoid({0.07f, 0.08f, 0.22f}, kInk).At({0.1f, 0.46f, 0}).Mirrored();
    b.Torus(0.07f, 0.02f, kGold).Turned({90, 0, 0}).At({0, 0.22f, 0.14f});
    return b.Build();
}

MeshPtr Brick() {
    MeshBuilder b = Hand(kCoral, kStone, Pattern::Bricks);
    for (const float x : kFingerX)
        b.Box({0.15f, 0.13f, 0.19f}, kCoral.Darker(0.25f)).At({x * 1.35f, kFingerTips - std::abs(x) * 0.45f, 0.02f});
    return b.Build();
}

MeshPtr Slicer() {
    MeshBuilder b = Hand(kCharcoal, kMagenta);
    for (const float x : kFingerX) b.Spike({x * 1.3f, 0.72f, 0.02f}, {x * 1.9f, 1.15f, 0.1f}, 0.06f, kSilver).Sides(4);
    Badge(b, {{-0.17f, -0.15f}, {0.05f, -0.04f}, {0.17f, 0.15f}, {-0.05f, 0.04f}}, kMagenta).Glow();
    return b.Build();
}

MeshPtr Diamond() {
    MeshBuilder b = Hand(kIce, kCyan);
    b.Add(Gem(0.17f, kBlue)).At(kPalm);
    b.Spike({0.12f, 0.1f, 0}, {0.38f, 0.22f, 0}, 0.08f, kCyan).Sides(4).Mirrored();
    return b.Build();
}

MeshPtr Dual() {
    MeshBuilder b = Hand(kMagenta, kYellow);
    b.Box({0.07f, 0.26f, 0.23f}, kYellow).At(kPalm + kRight * 0.07f).Mirrored();
    return b.Build();
}

MeshPtr Extended() {
    MeshBuilder b = Hand(kLime, kForest);
    // A zigzag: `side` flips at each step, so each bar starts where the last one ended. The first
    // runs from (-0.1, 0) to (0.1, -0.1), the second back to (-0.1, -0.2), and the fifth ends at
    // -0.5.
    for (int i = 0; i < 5; ++i) {
        const float side = i % 2 ? 0.1f : -0.1f, y = -0.1f * float(i);
        b.Limb({side, y, 0}, {-side, y - 0.1f, 0}, 0.035f, kSilver);
    }
    Badge(b, {{0, 0.16f}, {-0.15f, -0.1f}, {0.15f, -0.1f}}, kForest);
    return b.Build();
}

MeshPtr Flash() {
    MeshBuilder b = Hand(kYellow, kPurple);
    Badge(b, {{0.1f, 0.22f}, {-0.15f, -0.04f}, {-0.02f, -0.04f}, {-0.1f, -0.22f}, {0.15f, 0.05f}, {0.02f, 0.05f}},
          kPurple)
        .Glow(0.5f);
    return b.Build();
}

MeshPtr Gravity() {
    MeshBuilder b = Hand(kPurple, kSilver, Pattern::Dots);
    b.Ball(0.14f, kCream).At(kPalm).Glow(0.5f);
    b.Star(0.1f, 0.05f, kYellow).At({0.4f, 0.72f, 0}).Glow();
    b.Star(0.07f, 0.05f, kYellow).At({-0.4f, 0.82f, 0}).Glow();
    return b.Build();
}

MeshPtr Magnet() {
    // Not made from Hand, since a horseshoe takes the palm's place, but the cuff has the same
    // size. The half ring ends at a height of 0.46, exactly where the straight arms begin.
    MeshBuilder b;
    b.Cylinder(0.17f, 0.16f, kSlate).Bevel(0.04f).At({0, 0.08f, 0});
    b.Torus(0.22f, 0.12f, kRed, 180).Turned({90, 0, 0}).At({0, 0.46f, 0});
    b.Cylinder(0.12f, 0.22f, kRed).At({0.22f, 0.57f, 0}).Mirrored();
    b.Cylinder(0.125f, 0.17f, kSnow).Bevel(0.03f).At({0.22f, 0.76f, 0}).Mirrored();
    b.Limb({-0.24f, 0.3f, 0}, {-0.44f, 0.42f, 0.04f}, 0.07f, kRed);
    return b.Build();
}

MeshPtr Orbit() {
    MeshBuilder b = Hand(kTeal, kNavy);
    b.Torus(0.44f, 0.03f, kCream).Turned({18, 0, 18}).At(kPalm);
    b.Ball(0.09f, kOrange).At({0.42f, 0.5f, 0});
    return b.Build();
}

MeshPtr Frost() {
    MeshBuilder b = Hand(kSky, kSnow);
    b.Torus(0.17f, 0.09f, kSnow).At({0, 0.1f, 0});
    // Each bar passes through the palm's centre, so three of them 60 degrees apart make a
    // six-armed snowflake.
    for (const float turn : {0.0f, 60.0f, 120.0f}) b.Box({0.04f, 0.3f, 0.23f}, kSnow).Turned({0, 0, turn}).At(kPalm);
    return b.Build();
}

MeshPtr Speedrun() {
    MeshBuilder b = Hand(kRed, kSnow, Pattern::Checker);
    for (int i = 0; i < 3; ++i) {
        const auto step = float(i);
        b.Limb({0.15f, 0.08f, 0}, {0.48f - 0.05f * step, 0.26f - 0.11f * step, 0}, 0.045f, kSnow).Mirrored();
    }
    return b.Build();
}

MeshPtr SuperJump() {
    MeshBuilder b = Hand(kGreen, kYellow);
    for (const float x : kFingerX) b.Ball(0.09f, kLime).At({x * 1.4f, kFingerTips - std::abs(x) * 0.45f, 0.02f});
    b.Ellipsoid({0.16f, 0.16f, 0.28f}, kSnow).At({0.1f, 0.44f, 0}).Mirrored();
    // Deeper than the whites, 0.31 against 0.28, or the pupils would be buried in them.
    b.Ellipsoid({0.07f, 0.07f, 0.31f}, kInk).At({0.1f, 0.44f, 0}).Mirrored();
    Badge(b, {{-0.13f, -0.05f}, {-0.07f, -0.14f}, {0.07f, -0.14f}, {0.13f, -0.05f}}, kInk);
    return b.Build();
}

MeshPtr Swapper() {
    MeshBuilder b = Hand(kPink, kBlue);
    Badge(b, {{-0.14f, 0.01f}, {0.2f, 0.09f}, {-0.14f, 0.18f}}, kBlue);
    Badge(b, {{0.14f, -0.01f}, {-0.2f, -0.09f}, {0.14f, -0.18f}}, kSnow);
    return b.Build();
}

MeshPtr Pan() {
    MeshBuilder b = Handle(0.45f, kWood);
    b.Cylinder(0.36f, 0.08f, kCharcoal).Turned({90, 0, 0}).At({0, 0.76f, 0});
    b.Torus(0.36f, 0.055f, kSlate).Turned({90, 0, 0}).At({0, 0.76f, 0});
    b.Ellipsoid({0.44f, 0.38f, 0.13f}, kSnow).At({0, 0.76f, 0});
    b.Ellipsoid({0.18f, 0.18f, 0.2f}, kYellow).At({0.03f, 0.78f, 0});
    return b.Build();
}

MeshPtr Hammer() {
    MeshBuilder b = Handle(0.75f, kWood);
    b.Cylinder(0.21f, 0.56f, kBlue).Turned({0, 0, 90}).At({0, 0.85f, 0});
    b.Cylinder(0.25f, 0.14f, kYellow).Bevel(0.04f).Turned({0, 0, 90}).At({0.3f, 0.85f, 0}).Glow(0.4f).Mirrored();
    return b.Build();
}

MeshPtr Trident() {
    MeshBuilder b = Handle(1, kTeal);
    b.Torus(0.22f, 0.045f, kGold, 180).Turned({90, 0, 0}).At({0, 0.95f, 0});
    b.Spike({0.22f, 0.93f, 0}, {0.24f, 1.25f, 0}, 0.075f, kGold).Mirrored();
    b.Spike({0, 0.98f, 0}, {0, 1.38f, 0}, 0.085f, kGold);
    b.Ball(0.09f, kCyan).At({0, 0.72f, 0}).Glow(0.6f);
    return b.Build();
}

MeshPtr ThrowingStar() {
    MeshBuilder b;
    b.Star(0.45f, 0.08f, kLilac, 4).At({0, 0.4f, 0});
    b.Star(0.3f, 0.1f, kPurple, 4).Turned({0, 0, 45}).At({0, 0.4f, 0});
    b.Ball(0.09f, kYellow).At({0, 0.4f, 0}).Glow(0.5f);
    return b.Build();
}

MeshPtr Wand() {
    MeshBuilder b = Handle(0.7f, kPink);
    b.Star(0.27f, 0.12f, kYellow).At({0, 0.85f, 0}).Glow(0.6f);
    b.Ellipsoid({0.2f, 0.12f, 0.08f}, kPurple).At({0.1f, 0.54f, 0}).Mirrored();
    return b.Build();
}

MeshPtr Lying(const MeshPtr& weapon) {
    // Two builds, because the order of the turns matters. The first tips the weapon from +Y to +Z;
    // the second rolls it about its own length and leaves it on +Z. Rolled first, it would lie
    // along X, where a turn about X could no longer bring it forward.
    MeshBuilder tipped, rolled;
    tipped.Add(weapon).Turned({90, 0, 0});
    rolled.Add(tipped.Build()).Turned({0, 0, 90});
    return rolled.Build();
}

MeshPtr DroppedAnchor() { return AnchorShape(kSlate); }

MeshPtr BrickBlock(Vec3 size) {
    MeshBuilder b;
    b.Box(size, kCoral).Patterned(Pattern::Bricks, 0.5f);
    return b.Build();
}

MeshPtr Crescent() {
    MeshBuilder b;
    // The ring's centre is moved back so that the arc itself lies about the origin: its front is
    // at -1.4 + 2 = 0.6, its ends at about -0.55. The white rim runs 0.25 ahead of it, at 0.85.
    b.Torus(2, 0.3f, kMagenta, 130).Scaled({1, 0.35f, 1}).At({0, 0, -1.4f}).Glow();
    b.Torus(2.2f, 0.14f, kSnow, 110).Scaled({1, 0.5f, 1}).At({0, 0, -1.35f}).Glow();
    return b.Build();
}

MeshPtr Gem(float radius, Color color) {
    MeshBuilder b;
    // The crown spans 0.35 to 0.9 of the radius, and the point hangs from 0.35 down to -1.2. Both
    // are widest where they meet and have six sides, so their facets join without a step.
    b.Taper(radius, radius * 0.55f, radius * 0.55f, color).Sides(6).At({0, radius * 0.625f, 0});
    b.Spike({0, radius * 0.35f, 0}, {0, -radius * 1.2f, 0}, radius, color).Sides(6);
    return b.Build();
}

}  // namespace kv::glove_art
