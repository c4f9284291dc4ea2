/*
 * Models every creature as a single mesh put together from simple solids, one function for each. A
 * function fills a local Creature with pieces and returns what Build makes of them, so nothing is
 * shared between calls. Each piece goes to the bone chosen last with UseBone, and the helpers for
 * legs and arms switch back to kBody when done, so the order of calls decides what moves with
 * what. Positions are in the creature's own space, with the ground at y = 0, the face towards
 * positive z and the right side at positive x.
 */
#include "content/base/creatures.h"

#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"

namespace kv::creatures {

using namespace palette;

namespace {

// Rings and cylinders are made around the vertical axis; this turns them to face the front.
constexpr Vec3 kFacingFront{90, 0, 0};

/// A builder with the parts that most creatures share. Each is given for the right side, and mirrored.
class Creature : public MeshBuilder {
public:
    // `at` is the centre of the right eye, so its x should be positive. The pupil scales with the
    // eye: at radius 0.15 it sits 0.0975 forward with a radius of 0.078, and so stands out of the
    // white by about 0.026. The small step towards negative x makes the eyes look slightly
    // inwards.
    void Eyes(Vec3 at, float radius = 0.15f) {
        Ball(radius, kSnow).At(at).Mirrored();
        Ball(radius * 0.52f, kInk).At(at + Vec3{-0.12f, 0, 0.65f} * radius).Mirrored();
    }

    // A dome turned upside down, so that its flat side is the upper edge of the mouth. It is not
    // mirrored and belongs at x = 0.
    void Smile(Vec3 at, float radius = 0.16f) {
        Dome({radius * 2, radius * 0.9f, 0.14f}, kInk).At(at).Turned({0, 0, 180});
    }

    // `height` is where the leg ends inside the body, so it has to reach above the body's
    // underside at x = `spread` or a gap shows. `spread` moves only the mesh; the joint that
    // AddCreature makes stays at kHip.
    void Legs(Color leg, Color shoe, float spread = kHip.x, float height = 0.6f) {
        // The first bone takes the piece and the second its mirrored twin. Without the return to
        // kBody at the end, whatever is added next would swing with the legs.
        UseBone(kRightLeg, kLeftLeg);
        Rod({spread, 0.1f, 0}, {spread, height, 0}, 0.07f, leg).Sides(6).Mirrored();
        Dome({0.32f, 0.22f, 0.5f}, shoe).At({spread + 0.02f, 0, 0.1f}).Mirrored();
        UseBone(kBody);
    }

    /// What `add` builds swings like an arm.
    template <class Add>
    void Swinging(Add add) {
        // Only the piece that `add` returns is mirrored. A limb of two pieces therefore needs two
        // calls, or its first piece would appear on the right side only.
        UseBone(kRightArm, kLeftArm);
        add().Mirrored();
        UseBone(kBody);
    }

    // `reach` is measured from `from`, so moving the shoulder moves the hand with it.
    void Arms(Color color, Vec3 from = kShoulder, Vec3 reach = {0.35f, -0.25f, 0.1f}) {
        Swinging([&]() -> Piece& { return Rod(from, from + reach, 0.055f, color).Sides(6); });
        Swinging([&]() -> Piece& { return Ball(0.12f, kSnow).At(from + reach); });
    }

    // The turn lifts the outer end of the right wing, and mirroring does the same for the left.
    void Wings(Color color, Vec3 at, Vec3 size = {0.7f, 0.36f, 0.14f}) {
        Swinging([&]() -> Piece& { return Ellipsoid(size, color).At(at).Turned({0, 0, 22}); });
    }

    void Crown(Vec3 at, float radius) {
        Taper(radius * 0.85f, radius, 0.16f, kGold).At(at);
        // The four points already cover both sides, so they are not mirrored. Their distance from
        // the centre follows the radius: 0.34 puts them 0.238 out.
        for (const Vec3& way : {kRight, -kRight, kForward, -kForward}) {
            Cone(radius * 0.4f, 0.28f, kGold).Sides(4).At(at + way * radius * 0.7f + kUp * 0.2f);
        }
    }

    void Halo(float height) { Torus(0.36f, 0.05f, kYellow).At({0, height, 0}).Glow(); }
};

}  // namespace

MeshPtr CrumbHopper() {
    Creature c;
    c.Box({1, 0.9f, 0.3f}, kWood).At({0, 0.9f, 0});
    c.Ellipsoid({1.25f, 0.55f, 0.34f}, kWood).At({0, 1.35f, 0});
    // The crumb is 0.36 deep and the crust 0.3 and 0.34, so it shows on the front and the back,
    // with a rim of crust left around it.
    c.Box({0.82f, 0.92f, 0.36f}, kCream).At({0, 0.99f, 0});
    c.Box({0.3f, 0.22f, 0.1f}, kYellow).At({0.14f, 0.74f, 0.2f}).Turned({0, 0, 14});
    c.Ball(0.2f, kGreen).At({0.3f, 1.64f, 0}).Mirrored();
    c.Eyes({0.3f, 1.68f, 0.1f});
    c.Smile({0, 1.22f, 0.16f}, 0.28f);
    c.UseBone(kRightLeg, kLeftLeg);
    // Folded legs in place of the usual straight ones: thigh and shin share the point {0.72, 0.55,
    // 0.15}, which closes the knee. The bone is not set back, as nothing for the body follows.
    c.Limb({0.35f, 0.5f, 0}, {0.72f, 0.55f, 0.15f}, 0.11f, kGreen).Mirrored();
    c.Limb({0.72f, 0.55f, 0.15f}, {0.5f, 0.1f, 0}, 0.08f, kGreen).Mirrored();
    c.Dome({0.45f, 0.14f, 0.55f}, kLime).At({0.55f, 0, 0.15f}).Mirrored();
    return c.Build();
}

MeshPtr WobbleYolk() {
    Creature c;
    // The lower shell is a dome turned over to form a bowl. The yolk fills the space between it
    // and the tilted cap, and carries the face.
    c.Dome({1.1f, 0.6f, 1.1f}, kSnow).At({0, 0.9f, 0}).Turned({180, 0, 0});
    c.Ball(0.47f, kYellow).At({0, 1.08f, 0});
    c.Dome({0.85f, 0.55f, 0.85f}, kSnow).At({0.08f, 1.42f, -0.08f}).Turned({-16, 0, -16});
    c.Cone(0.17f, 0.24f, kSnow).Sides(4).At({0.42f, 1, 0.16f}).Mirrored();
    c.Eyes({0.18f, 1.22f, 0.36f}, 0.13f);
    c.Smile({0, 1.06f, 0.43f}, 0.1f);
    c.Legs(kOrange, kOrange);
    return c.Build();
}

MeshPtr SirTurnipton() {
    Creature c;
    c.Ellipsoid({1.1f, 0.95f, 1}, kCream).At({0, 0.9f, 0});
    c.Dome({1.08f, 0.44f, 0.98f}, kMagenta).At({0, 1.02f, 0});
    c.Cylinder(0.42f, 0.06f, kCharcoal).At({0, 1.44f, 0});
    c.Taper(0.24f, 0.3f, 0.45f, kCharcoal).At({0, 1.68f, 0});
    c.Ellipsoid({0.22f, 0.6f, 0.08f}, kGreen).At({0.14f, 2.08f, 0}).Turned({0, 0, -24}).Mirrored();
    c.Eyes({0.2f, 1.06f, 0.42f}, 0.13f);
    // The monocle is not mirrored, so only the right eye has one. Its inner radius of 0.135 just
    // clears the eye's 0.13.
    c.Torus(0.16f, 0.025f, kGold).At({0.2f, 1.06f, 0.53f}).Turned(kFacingFront);
    c.Ellipsoid({0.34f, 0.11f, 0.12f}, kBrown).At({0.16f, 0.82f, 0.48f}).Turned({0, 0, 14}).Mirrored();
    c.Legs(kCharcoal, kCharcoal);
    return c.Build();
}

MeshPtr MugginsSlurp() {
    Creature c;
    c.Taper(0.44f, 0.52f, 0.95f, kBlue).At({0, 0.9f, 0});
    // The drink's surface ends at 1.395, a little above the mug's top at 1.375, so that it is not
    // hidden inside the solid mug.
    c.Cylinder(0.44f, 0.05f, kBrown).At({0, 1.37f, 0});
    c.Torus(0.28f, 0.08f, kBlue).At({0.6f, 0.92f, 0}).Turned(kFacingFront);
    c.Rod({-0.15f, 1.3f, 0}, {-0.3f, 1.9f, 0}, 0.05f, kRed);
    // Starts where the first piece of the straw ends, which makes the bend.
    c.Rod({-0.3f, 1.9f, 0}, {-0.62f, 2, 0}, 0.05f, kRed);
    c.Box(Vec3(0.26f), kSnow).At({0.17f, 1.46f, 0.05f}).Turned({15, 30, 10});
    c.Eyes({0.2f, 1.08f, 0.44f});
    c.Smile({0, 0.84f, 0.44f}, 0.2f);
    c.Ellipsoid({0.2f, 0.3f, 0.08f}, kPink).At({0, 0.66f, 0.5f});
    c.Legs(kSnow, kRed);
    return c.Build();
}

MeshPtr ConeGnome() {
    Creature c;
    c.Box({1.1f, 0.12f, 1.1f}, kOrange).At({0, 0.42f, 0});
    c.Cone(0.48f, 1.65f, kOrange).At({0, 1.28f, 0});
    // The band follows the slope of the cone, whose radius is about 0.211 at the band's lower edge
    // and 0.141 at its upper one. The band is 0.034 wider at both, so it must be refitted if the
    // cone changes.
    c.Taper(0.245f, 0.175f, 0.24f, kSnow).At({0, 1.5f, 0});
    c.Spike({0, 0.85f, 0.36f}, {0, 0.2f, 0.72f}, 0.28f, kSnow);
    c.Ball(0.13f, kPink).At({0, 0.94f, 0.44f});
    c.Eyes({0.13f, 1.13f, 0.25f}, 0.12f);
    c.Legs(kBlue, kBrown, kHip.x, 0.4f);
    return c.Build();
}

MeshPtr OddSockle() {
    Creature c;
    c.Cylinder(0.3f, 1, kTeal).At({0, 0.95f, -0.1f});
    c.Cylinder(0.34f, 0.2f, kSnow).At({0, 0.5f, -0.1f});
    // Slightly wider than the sock's 0.3, so the stripe lies on top of it and the two surfaces do
    // not coincide.
    c.Cylinder(0.315f, 0.14f, kYellow).At({0, 0.9f, -0.1f});
    c.Ball(0.36f, kCoral).At({0, 1.48f, -0.12f});
    // This limb and the next are the upper and lower jaw, with room between them for the tongue.
    c.Limb({0, 1.55f, 0}, {0, 1.62f, 0.6f}, 0.22f, kTeal);
    c.Limb({0, 1.3f, 0}, {0, 1.16f, 0.5f}, 0.16f, kTeal);
    c.Ellipsoid({0.24f, 0.08f, 0.6f}, kRed).At({0, 1.33f, 0.5f});
    c.Eyes({0.17f, 1.98f, 0.38f}, 0.17f);
    c.Legs(kCharcoal, kYellow, 0.18f);
    return c.Build();
}

MeshPtr WhirlyPips() {
    Creature c;
    c.Box(Vec3(1.05f), kRed).Bevel(0.16f).At({0, 1, 0});
    c.Eyes({0.24f, 1.22f, 0.48f}, 0.17f);
    c.Ellipsoid({0.24f, 0.28f, 0.1f}, kInk).At({0, 0.8f, 0.52f});
    // The side of the box is at 0.525, so a spot centred at 0.52 shows as a low bump on it.
    c.Ellipsoid({0.08f, 0.22f, 0.22f}, kSnow).At({0.52f, 1.24f, 0.22f}).Mirrored();
    c.Ellipsoid({0.08f, 0.22f, 0.22f}, kSnow).At({0.52f, 0.76f, -0.22f}).Mirrored();
    c.Rod({0, 1.5f, 0}, {0, 1.8f, 0}, 0.04f, kCharcoal);
    c.Ellipsoid({1, 0.06f, 0.22f}, kYellow).At({0, 1.8f, 0}).Turned({0, 20, 8});
    c.Arms(kCharcoal, {0.5f, 1, 0});
    c.Legs(kCharcoal, kSnow);
    return c.Build();
}

MeshPtr PricklePot() {
    Creature c;
    c.Taper(0.33f, 0.46f, 0.45f, kSoil).At({0, 0.55f, 0});
    c.Cylinder(0.52f, 0.14f, kCoral).At({0, 0.8f, 0});
    c.Capsule(0.33f, 1.3f, kForest).At({0, 1.3f, 0});
    // Upper arm and forearm share the elbow at {0.62, 1.15, 0}. Both are on the arm bones and so
    // swing as one stiff piece.
    c.Swinging([&]() -> auto& { return c.Limb({0.3f, 1.15f, 0}, {0.62f, 1.15f, 0}, 0.12f, kForest); });
    c.Swinging([&]() -> auto& { return c.Limb({0.62f, 1.15f, 0}, {0.66f, 1.55f, 0}, 0.13f, kForest); });
    c.Star(0.24f, 0.1f, kPink, 6).At({0.14f, 1.98f, 0.05f});
    c.Eyes({0.14f, 1.52f, 0.27f}, 0.12f);
    c.Smile({0, 1.28f, 0.29f}, 0.13f);
    c.Legs(kBrown, kBrown, 0.18f, 0.4f);
    return c.Build();
}

MeshPtr Snailbulb() {
    Creature c;
    // There are no legs or arms on this creature: everything stays on the body bone, so only the
    // body's part of a gait shows. The foot's radius equals its height above the ground, which
    // lets it rest there.
    c.Limb({0, 0.22f, -0.7f}, {0, 0.22f, 0.45f}, 0.22f, kLilac).Scaled({1.5f, 1, 1});
    c.Limb({0, 0.25f, 0.5f}, {0, 0.85f, 0.62f}, 0.24f, kLilac);
    c.Rod({0.1f, 1, 0.62f}, {0.28f, 1.45f, 0.68f}, 0.04f, kLilac).Mirrored();
    c.Eyes({0.28f, 1.5f, 0.68f});
    c.Smile({0, 0.85f, 0.82f}, 0.12f);
    c.Cylinder(0.27f, 0.35f, kSilver).Patterned(Pattern::Stripes, 0.15f).At({0, 0.58f, -0.25f});
    c.Taper(0.26f, 0.48f, 0.4f, kYellow).Glow(0.6f).At({0, 0.95f, -0.25f});
    c.Ball(0.58f, kYellow).Glow(0.6f).At({0, 1.42f, -0.25f});
    return c.Build();
}

MeshPtr Quackettle() {
    Creature c;
    c.Dome({1.25f, 0.85f, 1.25f}, kCyan).At({0, 0.45f, -0.1f});
    // Slightly wider than the dome, which it rims at the base.
    c.Cylinder(0.65f, 0.1f, kSilver).At({0, 0.45f, -0.1f});
    c.Torus(0.42f, 0.06f, kCharcoal, 220).At({0, 1.25f, -0.2f}).Turned({-90, 0, 0});
    c.Limb({0, 0.8f, 0.35f}, {0, 1.4f, 0.62f}, 0.14f, kCyan);
    c.Ball(0.3f, kYellow).At({0, 1.58f, 0.66f});
    c.Ellipsoid({0.38f, 0.14f, 0.45f}, kOrange).At({0, 1.5f, 0.98f});
    c.Eyes({0.15f, 1.7f, 0.84f}, 0.1f);
    // Wider apart than the shell's radius of 0.625, so that the wings stay visible beside it.
    c.Wings(kYellow, {0.72f, 0.9f, -0.1f}, {0.55f, 0.3f, 0.14f});
    c.Legs(kOrange, kOrange);
    return c.Build();
}

MeshPtr BrollyBat() {
    Creature c;
    c.Cone(1, 0.55f, kPurple).Sides(8).At({0, 1.85f, 0});
    c.Ball(0.08f, kYellow).At({0, 2.15f, 0});
    c.Rod({0, 0.3f, 0}, {0, 1.7f, 0}, 0.05f, kWood);
    c.Torus(0.2f, 0.06f, kWood, 200).At({0.2f, 0.3f, 0}).Turned(kFacingFront);
    c.Ball(0.38f, kSlate).At({0, 1.05f, 0});
    c.Spike({0.2f, 1.3f, 0}, {0.36f, 1.62f, 0.05f}, 0.12f, kSlate).Mirrored();
    c.Eyes({0.15f, 1.15f, 0.3f}, 0.13f);
    c.Spike({0.09f, 0.95f, 0.35f}, {0.09f, 0.78f, 0.36f}, 0.05f, kSnow).Mirrored();
    // The outline of the right wing, 0.06 thick. It begins at {0.3, 1.1}, inside the ball of the
    // body, and is on the arm bones, so it beats with them.
    c.Swinging([&]() -> auto& {
        return c.Prism(
            {{0.3f, 1.1f}, {0.35f, 0.85f}, {0.6f, 0.95f}, {0.75f, 0.75f}, {0.85f, 1}, {1.1f, 0.9f}, {0.85f, 1.38f}},
            0.06f, kMagenta);
    });
    return c.Build();
}

MeshPtr CheddarSqueak() {
    Creature c;
    // The wedge is 0.7 deep and centred, which puts its front at z = 0.35. The holes, eyes and
    // teeth below are placed by that depth.
    c.Prism({{-0.7f, 0.45f}, {0.7f, 0.45f}, {0, 1.6f}}, 0.7f, kYellow);
    c.Ellipsoid({0.2f, 0.2f, 0.05f}, kOrange).At({0.36f, 0.62f, 0.35f});
    c.Ellipsoid({0.14f, 0.14f, 0.05f}, kOrange).At({-0.4f, 0.6f, 0.35f});
    c.Ellipsoid({0.62f, 0.62f, 0.14f}, kStone).At({0.45f, 1.55f, 0}).Mirrored();
    c.Ellipsoid({0.42f, 0.42f, 0.1f}, kPink).At({0.45f, 1.55f, 0.06f}).Mirrored();
    c.Eyes({0.14f, 1.08f, 0.35f}, 0.13f);
    c.Ball(0.1f, kPink).At({0, 0.86f, 0.42f});
    c.Box({0.16f, 0.18f, 0.05f}, kSnow).At({0, 0.68f, 0.37f});
    c.Torus(0.35f, 0.04f, kPink, 200).At({0, 0.85f, -0.5f}).Turned({0, 180, 90});
    c.Legs(kStone, kPink);
    return c.Build();
}

MeshPtr ParcelPeeper() {
    Creature c;
    c.Box({1.15f, 0.8f, 0.9f}, kWood).At({0, 0.8f, 0});
    // The tape is 0.02 larger than the box in height and depth, so it lies 0.01 above each face it
    // crosses.
    c.Box({0.2f, 0.82f, 0.92f}, kRed).At({0, 0.8f, 0});
    // The lid's flaps take the place of arms, and open and close as the arms move.
    c.Swinging([&]() -> auto& { return c.Box({0.5f, 0.05f, 0.88f}, kSand).At({0.76f, 1.32f, 0}).Turned({0, 0, 32}); });
    c.Rod({0.15f, 1.1f, 0}, {0.34f, 1.7f, 0.05f}, 0.06f, kLime).Mirrored();
    c.Eyes({0.34f, 1.78f, 0.05f}, 0.19f);
    c.Rod({0, 1.1f, 0}, {0, 2.05f, 0}, 0.06f, kLime);
    // The middle eye is built by hand, because Eyes mirrors what it makes and would put two eyes
    // in the same place.
    c.Ball(0.21f, kSnow).At({0, 2.12f, 0});
    c.Ball(0.11f, kInk).At({0, 2.12f, 0.14f});
    c.Legs(kLime, kLime);
    return c.Build();
}

MeshPtr SprinkleSprinter() {
    Creature c;
    c.Torus(0.45f, 0.26f, kWood).At({0, 1.4f, 0}).Turned(kFacingFront);
    // The icing has a thinner tube than the dough but sits 0.09 further forward. It reaches z =
    // 0.32 against the dough's 0.26, and at the back it stays hidden.
    c.Torus(0.45f, 0.23f, kPink).At({0, 1.4f, 0.09f}).Turned(kFacingFront);
    for (int i = 0; i < 5; ++i) {
        // The turns run from 80 to 280 degrees away from straight up, so the sprinkles go round
        // the lower part of the ring and leave the top to the eyes. The distance of 0.46 keeps
        // them near the middle of the tube.
        const Vec3 out = Euler(0, 0, 80 + 50 * float(i)) * kUp * 0.46f;
        // Uses entries 2 to 6, so the rainbow needs at least seven colours.
        c.Box({0.16f, 0.06f, 0.06f}, kRainbow[i + 2])
            .Bevel(0)
            .At(out + Vec3{0, 1.4f, 0.32f})
            .Turned({0, 0, 70 * float(i)});
    }
    c.Eyes({0.2f, 1.86f, 0.26f});
    c.Arms(kBrown, {0.65f, 1.2f, 0}, {0.3f, -0.2f, 0.25f});
    c.Legs(kBrown, kCyan, kHip.x, 0.85f);
    return c.Build();
}

MeshPtr Pencilope() {
    Creature c;
    c.Rod({0, 0.85f, -0.6f}, {0, 0.85f, 0.4f}, 0.3f, kYellow).Sides(6);
    c.Rod({0, 0.85f, -0.9f}, {0, 0.85f, -0.6f}, 0.28f, kPink);
    c.Rod({0, 0.85f, 0.3f}, {0, 1.6f, 0.42f}, 0.18f, kYellow).Sides(6);
    c.Ball(0.27f, kSand).At({0, 1.68f, 0.45f});
    c.Spike({0, 1.66f, 0.55f}, {0, 1.56f, 1.1f}, 0.24f, kSand);
    // Runs 0.03 past the end of the wooden point, so the lead shows at the tip.
    c.Spike({0, 1.6f, 0.9f}, {0, 1.555f, 1.13f}, 0.1f, kInk);
    c.Eyes({0.16f, 1.83f, 0.6f}, 0.11f);
    c.Rod({0.12f, 1.85f, 0.4f}, {0.45f, 2.35f, 0.3f}, 0.045f, kBlue).Sides(6).Mirrored();
    c.Rod({0.3f, 2.1f, 0.35f}, {0.65f, 2.12f, 0.35f}, 0.04f, kRed).Sides(6).Mirrored();
    c.UseBone(kRightLeg, kLeftLeg);
    // Four legs on two bones: the front and hind leg of one side swing together.
    for (const float z : {-0.5f, 0.28f}) c.Spike({0.2f, 0.7f, z}, {0.24f, 0, z}, 0.1f, kBrown).Mirrored();
    return c.Build();
}

MeshPtr ClampyPoles() {
    Creature c;
    c.Ellipsoid({1.25f, 0.7f, 0.9f}, kCoral).At({0, 0.65f, 0});
    c.Rod({0.18f, 0.9f, 0.2f}, {0.22f, 1.25f, 0.25f}, 0.05f, kCoral).Mirrored();
    c.Eyes({0.22f, 1.32f, 0.25f});
    c.Smile({0, 0.72f, 0.41f}, 0.2f);
    c.Swinging([&]() -> auto& { return c.Rod({0.5f, 0.75f, 0}, {0.85f, 1.25f, 0}, 0.08f, kCoral); });
    c.Swinging([&]() -> auto& { return c.Torus(0.26f, 0.12f, kRed, 190).At({0.85f, 1.55f, 0}).Turned(kFacingFront); });
    // The ring's centre at 0.85 minus and plus its radius of 0.26, so the blocks cap the two ends
    // of the magnet. The test on x makes the inner one silver, and mirroring keeps it the inner
    // one on the left.
    for (const float x : {0.59f, 1.11f}) {
        c.Swinging([&]() -> auto& { return c.Box({0.24f, 0.32f, 0.24f}, x < 1 ? kSilver : kBlue).At({x, 1.72f, 0}); });
    }
    c.UseBone(kRightLeg, kLeftLeg);
    // The feet are set wider than the hips: a leg starting at z = 0.2 ends at 0.3.
    for (const float z : {-0.22f, 0.2f}) c.Spike({0.45f, 0.55f, z}, {0.8f, 0, z * 1.5f}, 0.11f, kRed).Mirrored();
    return c.Build();
}

MeshPtr HootOClock() {
    Creature c;
    c.Cylinder(0.68f, 0.5f, kBrown).At({0, 1.1f, 0}).Turned(kFacingFront);
    // Narrower than the case but 0.04 longer, so the dial stands 0.02 out of it at both ends and
    // leaves a brown rim.
    c.Cylinder(0.57f, 0.54f, kCream).At({0, 1.1f, 0}).Turned(kFacingFront);
    c.Dome({0.55f, 0.3f, 0.55f}, kGold).At({0.42f, 1.7f, 0}).Turned({0, 0, -32}).Mirrored();
    c.Eyes({0.25f, 1.32f, 0.22f}, 0.22f);
    c.Spike({0, 1.14f, 0.3f}, {0, 0.95f, 0.48f}, 0.11f, kOrange);
    // Both hands start at the same point, and at z = 0.29 they lie just on the dial, whose front
    // is at 0.27.
    c.Rod({0, 0.92f, 0.29f}, {0.34f, 0.76f, 0.29f}, 0.035f, kInk);
    c.Rod({0, 0.92f, 0.29f}, {-0.18f, 0.72f, 0.29f}, 0.035f, kInk);
    c.Wings(kWood, {0.92f, 1.05f, 0}, {0.75f, 0.45f, 0.16f});
    c.Legs(kGold, kGold);
    return c.Build();
}

MeshPtr Wheezybox() {
    Creature c;
    for (int fold = -2; fold <= 2; ++fold) {
        // Comparing with 0 also works for the negative folds, since -1 % 2 is -1 and not 1. The
        // folds are as wide as their spacing, so they meet without gaps from -0.6 to 0.6.
        const float size = fold % 2 == 0 ? 1.15f : 0.95f;
        c.Box({0.24f, size, size}, fold % 2 == 0 ? kCoral : kCream).At({0.24f * float(fold), 1.15f, 0});
    }
    c.Swinging([&]() -> auto& { return c.Box({0.3f, 1.3f, 1.2f}, kNavy).At({0.76f, 1.15f, 0}); });
    for (const float y : {0.8f, 1.15f, 1.5f}) c.Ball(0.09f, kSnow).At({0.76f, y, 0.62f}).Mirrored();
    c.Eyes({0.24f, 1.85f, 0.4f}, 0.2f);
    c.Smile({0, 1.1f, 0.58f}, 0.26f);
    c.Legs(kNavy, kYellow, 0.35f, 0.65f);
    return c.Build();
}

MeshPtr CluckRocket() {
    Creature c;
    c.Ellipsoid({0.9f, 1.6f, 0.9f}, kSnow).At({0, 1.3f, 0});
    c.Cone(0.33f, 0.6f, kRed).At({0, 2.17f, 0});
    c.Taper(0.34f, 0.24f, 0.22f, kSlate).At({0, 0.55f, 0});
    c.Spike({0, 0.5f, -0.05f}, {0, 0.1f, -0.15f}, 0.2f, kOrange).Glow();
    // The fins are on the arm bones, so they flap with them.
    c.Swinging([&]() -> auto& {
        return c.Prism({{0.35f, 1.25f}, {0.3f, 0.7f}, {0.9f, 0.4f}, {0.8f, 0.9f}}, 0.1f, kRed);
    });
    c.Cylinder(0.19f, 0.1f, kCyan).At({0, 0.98f, 0.4f}).Turned(kFacingFront);
    c.Spike({0, 1.48f, 0.38f}, {0, 1.44f, 0.8f}, 0.14f, kYellow);
    c.Ellipsoid({0.12f, 0.24f, 0.12f}, kRed).At({0, 1.28f, 0.48f});
    c.Eyes({0.17f, 1.68f, 0.32f}, 0.13f);
    // At x = 0.3 the egg's underside is already about 0.7 high, so the legs have to be this long
    // to reach into it.
    c.Legs(kYellow, kYellow, 0.3f, 0.8f);
    return c.Build();
}

MeshPtr Octocake() {
    Creature c;
    c.Cylinder(0.68f, 0.55f, kLilac).At({0, 0.85f, 0});
    c.Cylinder(0.72f, 0.12f, kSnow).At({0, 1.15f, 0});
    c.Cylinder(0.42f, 0.4f, kPink).At({0, 1.4f, 0});
    c.Cylinder(0.46f, 0.1f, kSnow).At({0, 1.62f, 0});
    c.Cylinder(0.06f, 0.4f, kCyan).At({0, 1.85f, 0});
    c.Ellipsoid({0.16f, 0.28f, 0.16f}, kOrange).Glow().At({0, 2.17f, 0});
    c.Eyes({0.24f, 0.94f, 0.6f}, 0.16f);
    c.Smile({0, 0.76f, 0.65f}, 0.12f);
    c.UseBone(kRightLeg, kLeftLeg);
    // Four turns, each mirrored, make eight arms. A turn of 0 or 180 would lie on the mirror plane
    // and put two arms in one place.
    for (const float turn : {25.f, 70.f, 115.f, 160.f}) {
        const Vec3 out = Yaw(turn) * kForward;
        c.Limb(out * 0.45f + kUp * 0.55f, out * 0.9f + kUp * 0.14f, 0.14f, kPurple).Mirrored();
    }
    return c.Build();
}

MeshPtr Pyramoo() {
    Creature c;
    // A cone with four sides is a pyramid, and the turn of 45 degrees brings a flat side to the
    // front for the face. Its top is at 1.2 + 0.75 = 1.95, where the gold ball sits.
    c.Cone(1.1f, 1.5f, kSand).Sides(4).Patterned(Pattern::Bricks, 0.5f).At({0, 1.2f, 0}).Turned({0, 45, 0});
    c.Ball(0.2f, kGold).Sides(4).At({0, 1.95f, 0});
    c.Ellipsoid({0.7f, 0.42f, 0.45f}, kPink).At({0, 0.8f, 0.68f});
    c.Ball(0.06f, kInk).At({0.14f, 0.86f, 0.88f}).Mirrored();
    c.Torus(0.12f, 0.03f, kGold).At({0, 0.64f, 0.88f}).Turned(kFacingFront);
    c.Eyes({0.17f, 1.22f, 0.44f});
    c.Limb({0.25f, 1.45f, 0}, {0.62f, 1.52f, 0}, 0.09f, kSnow).Mirrored();
    c.Spike({0.62f, 1.5f, 0}, {0.78f, 1.98f, 0}, 0.1f, kSnow).Mirrored();
    c.Legs(kSnow, kCharcoal, 0.4f);
    return c.Build();
}

MeshPtr Volcanoodle() {
    Creature c;
    c.Taper(0.85f, 0.4f, 1.1f, kCharcoal).Sides(9).At({0, 0.95f, 0});
    // Its radius of 0.45 overlaps the crater's 0.4, so the lava covers the rim.
    c.Dome({0.9f, 0.35f, 0.9f}, kLava).Glow(0.7f).At({0, 1.48f, 0});
    c.Torus(0.34f, 0.06f, kYellow, 230).At({0.5f, 1.6f, 0}).Turned({-90, 0, 0}).Mirrored();
    c.Torus(0.26f, 0.06f, kYellow, 250).At({0.2f, 1.9f, -0.1f}).Turned({-90, 40, 0}).Mirrored();
    // This stick and the next are not mirrored, because the pair leans the same way.
    c.Rod({0.1f, 1.6f, 0}, {0.45f, 2.5f, -0.1f}, 0.035f, kRed);
    c.Rod({0, 1.6f, 0}, {0.2f, 2.55f, -0.1f}, 0.035f, kRed);
    c.Eyes({0.2f, 1.15f, 0.5f});
    c.Ellipsoid({0.45f, 0.26f, 0.2f}, kLava).Glow().At({0, 0.76f, 0.65f});
    c.Legs(kYellow, kLava, 0.35f);
    return c.Build();
}

MeshPtr PillarPecker() {
    Creature c;
    c.Ellipsoid({0.85f, 0.6f, 1.15f}, kPink).At({0, 0.95f, -0.15f});
    c.Cylinder(0.2f, 0.95f, kCream).Sides(10).At({0, 1.55f, 0.2f});
    c.Box({0.6f, 0.14f, 0.55f}, kCream).At({0, 1.18f, 0.2f});
    c.Box({0.75f, 0.36f, 0.55f}, kCream).At({0, 2.15f, 0.2f});
    c.Cylinder(0.2f, 0.58f, kSilver).At({0.44f, 2.05f, 0.2f}).Turned(kFacingFront).Mirrored();
    c.Spike({0, 2.08f, 0.45f}, {0, 1.85f, 1.15f}, 0.14f, kOrange);
    c.Ellipsoid({0.4f, 0.14f, 0.2f}, kGreen).At({0.2f, 2.42f, 0.2f}).Turned({0, 0, 30}).Mirrored();
    c.Eyes({0.18f, 2.24f, 0.47f}, 0.12f);
    // Flat and deep, unlike the default wings, which are thin from front to back.
    c.Wings(kMagenta, {0.6f, 1.05f, -0.2f}, {0.6f, 0.2f, 0.6f});
    c.Legs(kOrange, kOrange, 0.18f, 0.8f);
    return c.Build();
}

MeshPtr Fridgeodon() {
    Creature c;
    c.Box({0.95f, 1.1f, 0.8f}, kMint).Bevel(0.12f).At({0, 0.95f, 0});
    c.Box({0.8f, 0.2f, 0.9f}, kRed).At({0, 1.58f, 0.1f});
    // The negative turn lifts the front edge, which opens the jaw and shows the red box under it.
    c.Box({1, 0.5f, 1.2f}, kMint).Bevel(0.12f).At({0, 1.95f, 0.2f}).Turned({-14, 0, 0});
    c.Box({0.08f, 0.5f, 0.1f}, kSilver).At({-0.3f, 1.05f, 0.44f});
    c.Star(0.14f, 0.05f, kOrange).At({0.15f, 0.85f, 0.41f});
    // Two teeth, each mirrored, make four.
    for (const float x : {0.12f, 0.35f}) c.Spike({x, 1.86f, 0.72f}, {x, 1.56f, 0.74f}, 0.09f, kIce).Sides(4).Mirrored();
    c.Eyes({0.27f, 2.28f, 0.3f});
    c.Spike({0, 0.75f, -0.3f}, {0, 0.3f, -1.35f}, 0.32f, kTeal);
    c.Arms(kTeal, {0.45f, 1.15f, 0.1f}, {0.15f, -0.05f, 0.35f});
    c.Legs(kTeal, kTeal, 0.3f);
    return c.Build();
}

MeshPtr NimbusNana() {
    Creature c;
    c.Ellipsoid({1.2f, 1, 0.95f}, kSnow).At({0, 1.35f, 0});
    // The side puffs are on the arm bones, so the cloud's edges move with the gait.
    c.Swinging([&]() -> auto& { return c.Ball(0.38f, kSnow).At({0.68f, 1.22f, 0}); });
    c.Ball(0.28f, kLilac).At({0, 1.95f, -0.05f});
    c.Rod({-0.45f, 1.9f, 0}, {0.45f, 2.1f, 0}, 0.025f, kMagenta);
    c.Halo(2.42f);
    c.Eyes({0.21f, 1.45f, 0.38f}, 0.13f);
    c.Torus(0.19f, 0.03f, kMagenta).At({0.21f, 1.45f, 0.5f}).Turned(kFacingFront).Mirrored();
    c.Smile({0, 1.18f, 0.42f}, 0.14f);
    c.UseBone(kRightLeg, kLeftLeg);
    // The bolts serve as legs: the outline's lowest point is at y = 0, on the ground, and its top
    // at y = 1 is inside the cloud.
    c.Prism({{0.1f, 1}, {0.08f, 0.45f}, {0.26f, 0.48f}, {0.2f, 0}, {0.55f, 0.66f}, {0.36f, 0.64f}, {0.45f, 1}}, 0.14f,
            kYellow)
        .Glow(0.6f)
        .Mirrored();
    return c.Build();
}

MeshPtr SunnyStrutter() {
    Creature c;
    // The rays are a flat star behind the body. With a radius of 1 against the body's 0.6, they
    // show 0.4 beyond it.
    c.Star(1, 0.14f, kOrange, 10).Glow(0.5f).At({0, 1.55f, -0.05f});
    c.Ellipsoid({1.2f, 1.2f, 0.7f}, kYellow).Glow(0.35f).At({0, 1.55f, 0});
    c.Box({0.4f, 0.26f, 0.12f}, kInk).At({0.23f, 1.7f, 0.32f}).Mirrored();
    // The two lenses end 0.03 from the middle, and this bridge closes the gap between them.
    c.Box({0.2f, 0.05f, 0.1f}, kInk).At({0, 1.76f, 0.35f});
    c.Smile({0, 1.42f, 0.3f}, 0.28f);
    c.Box({0.36f, 0.07f, 0.06f}, kSnow).At({0, 1.39f, 0.36f});
    c.Legs(kOrange, kMagenta, kHip.x, 1.05f);
    return c.Build();
}

MeshPtr HaloBlubber() {
    Creature c;
    c.Ellipsoid({1.3f, 1.1f, 1.7f}, kSky).At({0, 1.05f, 0.1f});
    // Lower and further forward than the body, so the belly's colour shows below and in front,
    // while the back stays blue.
    c.Ellipsoid({1.2f, 0.75f, 1.6f}, kCream).At({0, 0.78f, 0.22f});
    c.Spike({0, 1.1f, -0.5f}, {0, 1.7f, -1.25f}, 0.36f, kSky);
    c.Ellipsoid({0.6f, 0.12f, 0.34f}, kSky).At({0.24f, 1.75f, -1.2f}).Turned({0, 0, 25}).Mirrored();
    c.Spike({0, 1.4f, 0.65f}, {0, 1.95f, 1.15f}, 0.11f, kGold);
    c.Halo(2);
    c.Eyes({0.34f, 1.22f, 0.72f});
    c.Wings(kSnow, {0.95f, 1.35f, 0}, {0.95f, 0.42f, 0.14f});
    c.Legs(kSky, kGold);
    return c.Build();
}

MeshPtr OrbitOddball() {
    Creature c;
    c.Ball(0.68f, kPurple).Patterned(Pattern::Waves, 0.5f).At({0, 1.35f, 0});
    // The ring's inner edge is at 0.92, well clear of the ball's 0.68.
    c.Torus(1, 0.08f, kCyan).Glow(0.7f).At({0, 1.2f, 0}).Turned({12, 0, 14});
    c.Ball(0.32f, kSnow).At({0, 1.55f, 0.45f});
    c.Ball(0.17f, kInk).At({0, 1.55f, 0.66f});
    // On the arm bones, so the two moons swing beside the planet.
    c.Swinging([&]() -> auto& { return c.Ball(0.15f, kYellow).At({0.85f, 2.05f, 0}); });
    c.Rod({0, 2, 0}, {0, 2.4f, 0}, 0.025f, kSilver);
    c.Star(0.2f, 0.06f, kMagenta).Glow().At({0, 2.5f, 0});
    c.Legs(kSilver, kCyan, kHip.x, 0.8f);
    return c.Build();
}

MeshPtr MoonMoustache() {
    std::vector<Vec2> crescent;
    // The outer edge: 13 points on a circle of radius 1, from the upper tip round the left to the
    // lower one. Steps of 20 are exact in float, so the point at 300 is included.
    for (float turn = 60; turn <= 300; turn += 20)
        crescent.push_back(Vec2{std::cos(Radians(turn)), std::sin(Radians(turn))});
    // The inner edge runs back the other way, which keeps the outline one loop that does not cross
    // itself. It is an ellipse moved 0.55 to the right: at 180 degrees it is at x = -0.13 and the
    // outer edge at -1, the thickest place, while near the tips the two almost meet.
    for (float turn = 260; turn >= 100; turn -= 20) {
        crescent.push_back(Vec2{0.55f + 0.68f * std::cos(Radians(turn)), 0.76f * std::sin(Radians(turn))});
    }
    Creature c;
    // Moving it by 0.55 brings the thickest part to about -0.45 to 0.42, so the face, which is
    // placed around x = 0, lies on it.
    c.Prism(crescent, 0.45f, kCream).Glow(0.3f).At({0.55f, 1.45f, 0});
    c.Eyes({0.17f, 1.72f, 0.24f});
    c.Ball(0.13f, kCoral).At({0, 1.45f, 0.3f});
    c.Ellipsoid({0.62f, 0.22f, 0.18f}, kNavy).At({0.3f, 1.25f, 0.3f}).Turned({0, 0, -10}).Mirrored();
    c.Spike({0.52f, 1.2f, 0.3f}, {0.82f, 1.5f, 0.3f}, 0.08f, kNavy).Mirrored();
    c.Rod({0.98f, 2.3f, 0}, {0.98f, 1.95f, 0}, 0.015f, kSilver);
    c.Star(0.2f, 0.08f, kYellow).Glow().At({0.98f, 1.82f, 0});
    c.Legs(kNavy, kPurple, 0.17f, 1.05f);
    return c.Build();
}

MeshPtr TheBigThink() {
    Creature c;
    // Each half is 0.45 wide from its centre at 0.33 and so reaches 0.12 past the middle. The
    // halves overlap there and leave a groove between them.
    c.Ellipsoid({0.9f, 0.95f, 1.3f}, kPink).Patterned(Pattern::Waves, 0.3f).At({0.33f, 1.55f, 0}).Mirrored();
    c.Ball(0.36f, kPink).Patterned(Pattern::Waves, 0.3f).At({0.58f, 1.3f, 0.1f}).Mirrored();
    c.Taper(0.55f, 0.22f, 0.75f, kPurple).At({0, 0.78f, -0.05f});
    c.Torus(0.3f, 0.11f, kSnow).At({0, 1.08f, 0});
    // The halves reach up to 2.025, so the crown's band, from 1.97 to 2.13, is sunk a little into
    // the groove.
    c.Crown({0, 2.05f, 0}, 0.34f);
    c.Eyes({0.26f, 1.55f, 0.58f}, 0.18f);
    c.Smile({0, 1.3f, 0.52f}, 0.13f);
    c.Arms(kPurple, {0.3f, 0.9f, 0}, {0.45f, -0.1f, 0.2f});
    c.Legs(kPink, kGold);
    return c.Build();
}

}  // namespace kv::creatures
