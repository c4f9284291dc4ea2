/*
 * Models the character's looks and their wings from simple solids, placed by literal numbers in
 * metres with the feet at y = 0 and the face towards +Z. Constructing a Figure dresses a headless
 * body; a look's function then adds head, clothes and props and returns the built mesh. The last
 * UseBone call decides which bone a piece follows, so the order of calls matters as much as the
 * numbers. Wings are separate meshes, drawn for the right side and mirrored. Skins() builds the
 * whole set once and pairs looks with wings.
 */
#include "content/art/skins.h"

#include "content/art/character_rig.h"
#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"

namespace kv {
namespace {

using namespace palette;

constexpr Color kPeach = Color::Hex(0xffd0a8), kTan = Color::Hex(0xe3a673), kCocoa = Color::Hex(0xa86c48);
// Full extents, not radii: the skull runs from y = 1.1 to 1.8 and its front is at z = 0.36. Hair,
// hats and the smile are placed by hand to fit and don't follow a change here.
constexpr Vec3 kHeadCenter{0, 1.45f, 0}, kHeadSize{0.8f, 0.7f, 0.72f};

// Callers fill this with designated initialisers, which must keep the order of declaration.
// Sleeves in the skin's colour give bare forearms, as on Poppy; the upper arms take `top`
// regardless.
struct Outfit {
    Color skin, top, legs, shoes;
    std::optional<Color> sleeves;  ///< of the forearms; the top's colour by default
    std::optional<Color> hands;    ///< the skin's colour by default
};

/// A builder that starts with a dressed, headless body and knows where things go on a face.
class Figure : public MeshBuilder {
public:
    // Leaves the head's bone selected, so that a look can go straight on to the head. Limbs come
    // from the rig but the torso is literal, so a changed rig moves arms and legs and not the
    // chest, whose front lies at z = 0.21.
    explicit Figure(const Outfit& outfit) : m_skin(outfit.skin) {
        UseBone(kHips);
        Ellipsoid({0.54f, 0.36f, 0.42f}, outfit.legs).At({0, 0.62f, 0});
        UseBone(kChest);
        Box({0.54f, 0.5f, 0.42f}, outfit.top).Bevel(0.11f).At({0, 0.88f, 0});
        Limbs(kRightArm, kLeftArm, 0.092f, outfit.top);
        Limbs(kRightForearm, kLeftForearm, 0.082f, outfit.sleeves.value_or(outfit.top));
        // Has to follow the forearms directly, while their pair of bones is still selected. The
        // shoes below depend on the shins in the same way.
        Ball(0.112f, outfit.hands.value_or(outfit.skin)).At(kCharacterRig[kRightForearm].end).Mirrored();
        Limbs(kRightThigh, kLeftThigh, 0.115f, outfit.legs);
        Limbs(kRightShin, kLeftShin, 0.1f, outfit.legs);
        Dome({0.26f, 0.19f, 0.4f}, outfit.shoes).At({0.145f, 0, 0.05f}).Mirrored();
        UseBone(kHead);
    }

    /// The round head with its smiling face.
    void Head() {
        Skull();
        Eyes();
        Smile();
        // The blush is 35% of the way from the skin to red, so it suits pale and dark skins. Looks
        // that need another mouth, such as Marmalade, call Skull() and Eyes() instead of Head().
        OnFace(Ellipsoid({0.12f, 0.07f, 0.03f}, Lerp(m_skin, kRed, 0.35f)), 0.25f, -0.11f).Mirrored();
    }
    void Skull() { Ellipsoid(kHeadSize, m_skin).At(kHeadCenter); }
    // The eyes have their own bone, so they can move apart from the skull. The head's bone is
    // selected again afterwards because callers go on with head pieces.
    void Eyes() {
        UseBone(kEyes);
        OnFace(Ellipsoid({0.115f, 0.17f, 0.06f}, kInk), 0.145f, 0).Mirrored();
        // Not mirrored: both glints sit 0.02 to the same side of their eye's middle, as a single
        // light would put them. The lift brings them out past the surface of the eye.
        for (const float x : {-0.125f, 0.165f}) OnFace(Ball(0.022f, kWhite).Glow(), x, 0.04f, 0.022f);
        UseBone(kHead);
    }
    void Smile() { Torus(0.075f, 0.016f, kInk, 140).At({0, 1.355f, 0.345f}).Turned({112, 0, 0}); }
    /// A cap of hair or cloth over the top and back of the head.
    void Hair(Color color) {
        // The dome is wider than the skull and tips backwards to bare the forehead. The ellipsoid
        // ends at z = 0.16, well short of the face, and at -0.40 covers the back of the skull.
        Dome({0.86f, 0.36f, 0.8f}, color).At({0, 1.51f, -0.015f}).Turned({-20, 0, 0});
        Ellipsoid({0.8f, 0.56f, 0.56f}, color).At({0, 1.44f, -0.12f});
    }
    void Ears() { Ball(0.07f, m_skin).At({0.39f, 1.42f, 0.04f}).Mirrored(); }
    // Leaves the chest's bone selected, as Belt() and Collar() do; Skirt() leaves that of the
    // hips. Head pieces therefore come before these calls, or need UseBone(kHead) again.
    void Belly(Color color) {
        UseBone(kChest);
        Ellipsoid({0.38f, 0.42f, 0.12f}, color).At({0, 0.85f, 0.19f});
    }
    void Belt(Color color) {
        UseBone(kChest);
        // One centimetre proud of the chest on each side, since surfaces in the same plane would
        // flicker.
        Box({0.56f, 0.09f, 0.44f}, color).Bevel(0.04f).At({0, 0.7f, 0});
        Box({0.13f, 0.12f, 0.04f}, kGold).At({0, 0.7f, 0.225f});
    }
    // The waist stays at y = 0.72, and a longer skirt both hangs lower and flares wider. The
    // default puts the hem at 0.44 with a radius of 0.412; Wizzle's 0.42 puts it at 0.30 with
    // 0.468.
    void Skirt(Color color, float length = 0.28f) {
        UseBone(kHips);
        Taper(0.3f + length * 0.4f, 0.25f, length, color).At({0, 0.72f - length / 2, 0});
    }
    void Collar(Color color) {
        UseBone(kChest);
        Torus(0.2f, 0.07f, color).At({0, 1.12f, 0});
    }

    /// Lays a piece on the front of the head; x and y are metres from its middle.
    Piece& OnFace(Piece& piece, float x, float y, float lift = 0) {
        // Solves the skull's ellipsoid for z, so x and y must stay inside its outline, 0.4 by 0.35
        // from the middle; beyond it the root is of a negative number and the place becomes NaN.
        // The cheeks' x = 0.25 and y = -0.11 leave 0.51 under the root, which gives z = 0.257.
        const Vec3 half = kHeadSize / 2.f;
        const Vec3 point{x, y, half.z * std::sqrt(1 - x * x / (half.x * half.x) - y * y / (half.y * half.y))};
        // Dividing by the squared half sizes gives the ellipsoid's true normal. The direction from
        // the centre would differ from it, as the skull isn't a sphere.
        const Vec3 normal = Normalized(point / (half * half));
        // With no lift the piece's middle lies 4 mm under the skin, which buries its back half.
        // The turn points its z axis outwards, which is why face pieces are thin in z.
        return piece.At(kHeadCenter + point + normal * (lift - 0.004f)).Turned(ToEuler(LookRotation(normal)));
    }

private:
    void Limbs(CharacterBone right, CharacterBone left, float radius, Color color) {
        UseBone(right, left);
        Limb(kCharacterRig[right].joint, kCharacterRig[right].end, radius, color).Mirrored();
    }

    // Kept because the head and ears are added after construction.
    Color m_skin;
};

MeshPtr Pip() {
    Figure f({.skin = kPeach, .top = kOrange, .legs = kNavy, .shoes = kSnow});
    f.Head();
    f.Ears();
    f.Ellipsoid({0.8f, 0.5f, 0.56f}, kBrown).At({0, 1.47f, -0.11f});
    f.Dome({0.8f, 0.3f, 0.76f}, kTeal).At({0, 1.59f, -0.01f}).Turned({-8, 0, 0});
    f.Ellipsoid({0.56f, 0.07f, 0.5f}, kYellow).At({0, 1.65f, 0.34f}).Turned({-10, 0, 0});
    f.Ball(0.05f, kYellow).At({0, 1.89f, -0.05f});
    // Selects the chest, so the star and the backpack follow it without a call of their own. The
    // pack begins at z = -0.18, inside the back at -0.21.
    f.Collar(kOrange.Darker(0.1f));
    f.Star(0.13f, 0.03f, kSnow).At({0, 0.88f, 0.21f});
    f.Box({0.38f, 0.36f, 0.18f}, kTeal).Bevel(0.06f).At({0, 0.88f, -0.27f});
    f.Box({0.24f, 0.14f, 0.06f}, kYellow).At({0, 0.82f, -0.37f});
    return f.Build();
}

MeshPtr Poppy() {
    Figure f({.skin = kCocoa, .top = kYellow, .legs = kSnow, .shoes = kMagenta, .sleeves = kCocoa});
    const Color hair = Color::Hex(0x4a2c3a);
    f.Head();
    f.Hair(hair);
    f.Ball(0.21f, hair).At({0.45f, 1.8f, -0.06f}).Mirrored();
    f.Torus(0.12f, 0.045f, kMagenta).At({0.33f, 1.7f, -0.05f}).Turned({0, 0, -48}).Mirrored();
    f.Skirt(kMagenta);
    // Skirt() left the hips selected, and the straps belong to the chest. At 0.45 deep against the
    // chest's 0.42, one box shows both in front and behind.
    f.UseBone(kChest);
    f.Box({0.07f, 0.44f, 0.45f}, kMagenta).At({0.13f, 0.92f, 0}).Mirrored();
    return f.Build();
}

MeshPtr Marmalade() {
    Figure f({.skin = kOrange, .top = kOrange, .legs = kOrange, .shoes = kCream, .hands = kCream});
    f.Skull();
    f.Eyes();
    f.Spike({0.22f, 1.66f, 0}, {0.37f, 2.03f, 0}, 0.17f, kOrange).Mirrored();
    f.Spike({0.23f, 1.7f, 0.075f}, {0.345f, 1.96f, 0.035f}, 0.1f, kPink).Mirrored();
    f.OnFace(f.Ellipsoid({0.16f, 0.12f, 0.1f}, kCream), 0.065f, -0.15f).Mirrored();
    f.OnFace(f.Ball(0.04f, kPink), 0, -0.09f, 0.04f);
    for (const float y : {1.26f, 1.38f}) f.Rod({0.2f, 1.32f, 0.3f}, {0.52f, y, 0.27f}, 0.011f, kSnow).Mirrored();
    // The stripes come near the limit of OnFace(): y = 0.24 alone takes 0.47 of the 1 under its
    // root.
    for (const float x : {-0.1f, 0.f, 0.1f}) f.OnFace(f.Ellipsoid({0.05f, 0.17f, 0.04f}, kBrown), x, 0.24f);
    f.Belly(kCream);
    f.Collar(kBlue);
    f.Ball(0.065f, kGold).At({0, 1.05f, 0.27f});
    f.UseBone(kTail);
    f.Limb({0, 0.6f, -0.18f}, {0.08f, 0.66f, -0.52f}, 0.065f, kOrange);
    // Starts where the piece before it ends, so the bend has no gap, and the pale ball covers the
    // tip. The tail curls to one side and so isn't mirrored.
    f.Limb({0.08f, 0.66f, -0.52f}, {0.2f, 1, -0.62f}, 0.07f, kOrange);
    f.Ball(0.095f, kCream).At({0.21f, 1.05f, -0.63f});
    return f.Build();
}

MeshPtr CaptainCrumb() {
    Figure f({.skin = kTan, .top = kRed, .legs = kCharcoal, .shoes = kBrown, .sleeves = kSnow});
    f.Head();
    f.Hair(kCharcoal);
    // A patch over one eye, hence not mirrored. It stands 0.05 out from the skin, enough to bury
    // the eye and its glint, which reach 0.04.
    f.OnFace(f.Ellipsoid({0.2f, 0.21f, 0.1f}, kCharcoal), 0.15f, 0.01f, 0.005f);
    f.Torus(0.05f, 0.016f, kGold).At({-0.42f, 1.32f, 0.04f}).Turned({90, 0, 0});
    f.Dome({0.76f, 0.34f, 0.66f}, kNavy).At({0, 1.66f, -0.02f});
    // The points run clockwise with x to the right and y up, as in the other prisms here. The star
    // shares the tilt of -12 degrees to lie along the hat.
    f.Prism({{-0.64f, 0},
             {-0.56f, 0.2f},
             {-0.3f, 0.24f},
             {-0.16f, 0.42f},
             {0.16f, 0.42f},
             {0.3f, 0.24f},
             {0.56f, 0.2f},
             {0.64f, 0}},
            0.14f, kNavy)
        .Bevel(0.03f)
        .At({0, 1.64f, 0.27f})
        .Turned({-12, 0, 0});
    f.Star(0.12f, 0.03f, kGold).At({0, 1.86f, 0.31f}).Turned({-12, 0, 0});
    f.Skirt(kRed, 0.22f);
    f.Belt(kCharcoal);
    f.Box({0.18f, 0.34f, 0.04f}, kSnow).At({0, 0.93f, 0.205f});
    f.Ellipsoid({0.24f, 0.08f, 0.22f}, kGold).At({0.3f, 1.11f, 0}).Mirrored();
    return f.Build();
}

MeshPtr Sprocket() {
    Figure f({.skin = kSilver, .top = kSky, .legs = kSlate, .shoes = kCoral, .sleeves = kSlate, .hands = kCoral});
    // A box replaces Skull(), so the face is placed by hand: OnFace() follows the round head.
    // Depth keeps the layers apart, with the box's front at 0.31, the screen's at 0.33 and the
    // eyes' at 0.345.
    f.Box({0.78f, 0.6f, 0.62f}, kSilver).Bevel(0.09f).At(kHeadCenter);
    f.Box({0.6f, 0.4f, 0.06f}, kInk).Bevel(0.025f).At({0, 1.44f, 0.3f});
    f.Box({0.2f, 0.035f, 0.02f}, kCyan).Glow().At({0, 1.32f, 0.335f});
    f.Rod({-0.47f, 1.45f, 0}, {0.47f, 1.45f, 0}, 0.12f, kCoral);
    f.Rod({0, 1.7f, 0}, {0, 2, 0}, 0.025f, kSlate);
    f.Ball(0.08f, kYellow).Glow().At({0, 2.03f, 0});
    f.UseBone(kEyes);
    f.Box({0.11f, 0.15f, 0.02f}, kCyan).Glow().At({0.14f, 1.48f, 0.335f}).Mirrored();
    f.UseBone(kChest);
    f.Box({0.34f, 0.2f, 0.04f}, kSnow).At({0, 0.9f, 0.21f});
    // Picks rainbow entries 0, 2 and 4 for the lamps at x = -0.1, 0 and 0.1.
    for (int i = 0; i < 3; ++i) f.Ball(0.038f, kRainbow[i * 2]).Glow().At({float(i - 1) * 0.1f, 0.9f, 0.235f});
    f.Rod({0, 0.9f, -0.2f}, {0, 0.9f, -0.42f}, 0.035f, kGold);
    f.Torus(0.085f, 0.035f, kGold).At({0.11f, 0.9f, -0.43f}).Turned({90, 0, 0}).Mirrored();
    return f.Build();
}

MeshPtr Hopscotch() {
    Figure f({.skin = kSnow, .top = kMint, .legs = kBlue, .shoes = kSnow, .sleeves = kSnow});
    f.Head();
    f.OnFace(f.Ball(0.035f, kPink), 0, -0.08f, 0.01f);
    f.OnFace(f.Box({0.08f, 0.07f, 0.02f}, kCream), 0, -0.205f, 0.012f);
    f.Ellipsoid({0.22f, 0.68f, 0.13f}, kSnow).At({0.21f, 2.02f, -0.02f}).Turned({0, 0, -12}).Mirrored();
    f.Ellipsoid({0.12f, 0.48f, 0.06f}, kPink).At({0.213f, 2.03f, 0.03f}).Turned({0, 0, -12}).Mirrored();
    f.UseBone(kChest);
    f.Box({0.32f, 0.28f, 0.45f}, kBlue).At({0, 0.78f, 0});
    f.Box({0.06f, 0.3f, 0.44f}, kBlue).At({0.12f, 0.99f, 0}).Mirrored();
    f.Ball(0.035f, kYellow).At({0.12f, 0.89f, 0.23f}).Mirrored();
    f.UseBone(kTail);
    f.Ball(0.14f, kSnow).At({0, 0.6f, -0.29f});
    return f.Build();
}

MeshPtr SirClank() {
    Figure f({.skin = kPeach, .top = kSilver, .legs = kStone, .shoes = kSlate, .sleeves = kStone, .hands = kSlate});
    f.Head();
    f.Hair(kSilver);
    f.Torus(0.38f, 0.06f, kSlate, 200).At({0, 1.62f, 0.02f}).Turned({-10, 0, 0});
    f.Ellipsoid({0.14f, 0.42f, 0.4f}, kSilver).At({0.37f, 1.38f, 0.03f}).Mirrored();
    f.Ball(0.06f, kGold).At({0.42f, 1.6f, 0}).Mirrored();
    // The plumes run from the crown to the back of the head at 0, -26, -52 and -78 degrees. The
    // same angle places and turns a plume, so it points away from the head's middle, and its inner
    // end, 0.34 out, is hidden in the helmet.
    for (int i = 0; i < 4; ++i)
        f.Ellipsoid({0.14f, 0.4f, 0.24f}, kRed)
            .At(kHeadCenter + Euler(float(i) * -26, 0, 0) * kUp * 0.54f)
            .Turned({float(i) * -26, 0, 0});
    f.Belt(kBrown);
    f.Prism({{-0.13f, 0.13f}, {0.13f, 0.13f}, {0.13f, -0.03f}, {0, -0.15f}, {-0.13f, -0.03f}}, 0.04f, kBlue)
        .At({0, 0.92f, 0.215f});
    // The outline hangs down from y = 0, so the tilt pivots on the shoulder edge and carries the
    // hem 0.72 × sin 16° ≈ 0.2 backwards.
    f.Prism({{-0.2f, 0}, {0.2f, 0}, {0.36f, -0.72f}, {-0.36f, -0.72f}}, 0.04f, kBlue)
        .At({0, 1.12f, -0.22f})
        .Turned({16, 0, 0});
    f.UseBone(kRightArm, kLeftArm);
    f.Dome({0.32f, 0.18f, 0.32f}, kSilver).At({0.34f, 0.99f, 0}).Turned({0, 0, -24}).Mirrored();
    return f.Build();
}

/// The snout, belly and thick tail of a reptile.
void Reptile(Figure& f, Color hide, Color belly) {
    // The skull takes the figure's skin and not `hide`, so callers pass the same colour for both.
    // The head's bone is selected again at the end, as both callers go on with spikes or horns.
    f.Skull();
    f.Eyes();
    f.Ellipsoid({0.52f, 0.22f, 0.44f}, hide).At({0, 1.29f, 0.27f});
    f.Ellipsoid({0.46f, 0.14f, 0.4f}, belly).At({0, 1.2f, 0.25f});
    f.Ball(0.024f, kInk).At({0.08f, 1.355f, 0.42f}).Mirrored();
    f.Spike({0.14f, 1.25f, 0.43f}, {0.14f, 1.15f, 0.44f}, 0.035f, kWhite).Mirrored();
    f.Belly(belly);
    f.UseBone(kTail);
    f.Spike({0, 0.64f, -0.08f}, {0, 0.36f, -0.92f}, 0.2f, hide);
    f.UseBone(kHead);
}

MeshPtr Chomp() {
    Figure f({.skin = kGreen, .top = kGreen, .legs = kGreen, .shoes = kForest});
    Reptile(f, kGreen, kCream);
    for (int i = 0; i < 4; ++i) {
        // Directions of 15, -21, -57 and -93 degrees from upright: the first spike leans forward,
        // the last points straight back. Their bases, 0.3 from the centre, are under the skin.
        const Vec3 out = Euler(15 - float(i) * 36, 0, 0) * kUp;
        f.Spike(kHeadCenter + out * 0.3f, kHeadCenter + out * 0.6f, 0.12f, kOrange);
    }
    f.UseBone(kChest);
    f.Spike({0, 0.92f, -0.18f}, {0, 0.98f, -0.44f}, 0.11f, kOrange);
    f.UseBone(kTail);
    // The bases go down with the tail: at z = -0.35 its middle is at y = 0.55 and the spike starts
    // at 0.625, still inside it.
    for (const float z : {0.35f, 0.58f})
        f.Spike({0, 0.8f - z * 0.5f, -z}, {0, 1.04f - z * 0.6f, -z - 0.08f}, 0.085f, kOrange);
    return f.Build();
}

MeshPtr ChefNoodle() {
    Figure f({.skin = kTan, .top = kSnow, .legs = kSlate, .shoes = kCharcoal});
    f.Skull();
    f.Eyes();
    f.Ears();
    f.Ellipsoid({0.8f, 0.44f, 0.56f}, kCharcoal).At({0, 1.47f, -0.11f});
    f.OnFace(f.Ball(0.065f, kCoral), 0, -0.07f, 0.02f);
    f.Ellipsoid({0.26f, 0.1f, 0.1f}, kCharcoal).At({0.125f, 1.3f, 0.32f}).Turned({0, 18, 12}).Mirrored();
    f.Cylinder(0.3f, 0.34f, kSnow).At({0, 1.83f, -0.02f});
    // Five puffs, 72 degrees apart. Their radius of 0.21 exceeds their distance of 0.2 from the
    // axis, so they merge with no hole in the middle.
    for (int i = 0; i < 5; ++i) f.Ball(0.21f, kSnow).At(Vec3(0, 2.07f, -0.02f) + Yaw(float(i) * 72) * kForward * 0.2f);
    f.Collar(kRed);
    f.Spike({0, 1.1f, 0.23f}, {0.05f, 0.92f, 0.27f}, 0.07f, kRed);
    for (const float y : {0.76f, 0.9f}) f.Ball(0.028f, kCharcoal).At({0.12f, y, 0.21f}).Mirrored();
    return f.Build();
}

MeshPtr Zib() {
    Figure f({.skin = kLilac, .top = kLime, .legs = kTeal, .shoes = kSilver, .sleeves = kLilac});
    f.Skull();
    f.OnFace(f.Ellipsoid({0.34f, 0.2f, 0.08f}, kInk), 0, -0.07f);
    f.OnFace(f.Box({0.09f, 0.08f, 0.03f}, kWhite), 0.04f, -0.02f, 0.03f);
    f.OnFace(f.Ellipsoid({0.16f, 0.07f, 0.04f}, kPink), 0, -0.12f, 0.025f);
    f.OnFace(f.Ellipsoid({0.1f, 0.1f, 0.03f}, kPurple), 0.26f, 0.07f).Mirrored();
    // The eyes differ in height and reach, so they are listed and not mirrored. They stay on the
    // head's bone, since Eyes() isn't called. The pupils reach 0.17 forward, just out of the 0.155
    // white.
    for (const Vec3& eye : {Vec3{-0.24f, 1.98f, 0.08f}, {0.22f, 2.08f, 0.06f}}) {
        f.Rod({eye.x / 2, 1.7f, 0.04f}, eye, 0.045f, kLilac);
        f.Ball(0.155f, kWhite).Glow(0.4f).At(eye);
        f.Ellipsoid({0.13f, 0.15f, 0.07f}, kInk).At(eye + kForward * 0.135f);
    }
    f.Belt(kSilver);
    f.Collar(kTeal);
    return f.Build();
}

MeshPtr Wizzle() {
    Figure f({.skin = kPeach, .top = kNavy, .legs = kNavy, .shoes = kBrown});
    f.Skull();
    f.Eyes();
    f.Ellipsoid({0.84f, 0.6f, 0.56f}, kSnow).At({0, 1.4f, -0.12f});
    f.OnFace(f.Ball(0.06f, kCoral.Lighter(0.3f)), 0, -0.08f, 0.02f);
    f.Ellipsoid({0.54f, 0.26f, 0.3f}, kSnow).At({0, 1.21f, 0.23f});
    f.Spike({0, 1.2f, 0.26f}, {0, 0.8f, 0.34f}, 0.19f, kSnow);
    f.Cylinder(0.58f, 0.06f, kPurple).At({0, 1.67f, -0.02f}).Turned({-10, 0, 0});
    f.Spike({0, 1.67f, -0.02f}, {0.06f, 2.42f, -0.22f}, 0.35f, kPurple);
    f.Torus(0.31f, 0.045f, kGold).At({0, 1.74f, -0.035f}).Turned({-12, 0, 0});
    f.Star(0.12f, 0.05f, kYellow).Glow().At({0.06f, 2.44f, -0.22f});
    f.Skirt(kNavy, 0.42f);
    f.Belt(kPurple);
    return f.Build();
}

MeshPtr Sunbeam() {
    Figure f({.skin = kPeach, .top = kSnow, .legs = kPeach, .shoes = kGold, .sleeves = kPeach});
    f.Head();
    f.Hair(kYellow);
    // The square of `i` lowers the outer curls and moves them outwards round the forehead: the
    // middle one is at y = 1.7 and 0.27 from the axis, the last ones at 1.56 and 0.358, turned 68
    // degrees.
    for (int i = -2; i <= 2; ++i)
        f.Ball(0.12f, kYellow)
            .At(Vec3(0, 1.7f - 0.035f * float(i * i), 0) +
                Yaw(float(i) * 34) * kForward * (0.27f + 0.022f * float(i * i)));
    f.Torus(0.27f, 0.04f, kGold).Glow().At({0, 2.05f, -0.04f}).Turned({-12, 0, 0});
    f.Skirt(kSnow, 0.36f);
    f.Belt(kSky);
    return f.Build();
}

MeshPtr Cinder() {
    Figure f({.skin = kCoral, .top = kCoral, .legs = kCoral, .shoes = kPurple});
    Reptile(f, kCoral, kYellow);
    f.Limb({0.2f, 1.7f, 0}, {0.31f, 1.87f, -0.08f}, 0.075f, kCream).Mirrored();
    f.Spike({0.31f, 1.87f, -0.08f}, {0.28f, 2.14f, -0.2f}, 0.073f, kCream).Mirrored();
    f.Spike({0.33f, 1.45f, -0.05f}, {0.6f, 1.56f, -0.18f}, 0.1f, kPurple).Mirrored();
    f.UseBone(kTail);
    // Starts on the middle line of the tail that Reptile() made, which is at y = 0.4 where z =
    // -0.8, so the two have to move together.
    f.Spike({0, 0.4f, -0.8f}, {0, 0.62f, -1.1f}, 0.12f, kYellow).Glow();
    return f.Build();
}

MeshPtr Honeydrop() {
    Figure f(
        {.skin = kYellow, .top = kYellow, .legs = kCharcoal, .shoes = kOrange, .sleeves = kCharcoal, .hands = kSnow});
    f.Head();
    f.Hair(kCharcoal);
    f.Rod({0.12f, 1.8f, 0.05f}, {0.24f, 2.1f, 0.16f}, 0.02f, kCharcoal).Mirrored();
    f.Ball(0.07f, kYellow).At({0.24f, 2.12f, 0.16f}).Mirrored();
    f.Collar(kCream);
    for (const float y : {0.76f, 0.94f}) f.Box({0.555f, 0.085f, 0.435f}, kCharcoal).Bevel(0.035f).At({0, y, 0});
    f.UseBone(kTail);
    f.Ellipsoid({0.44f, 0.44f, 0.58f}, kYellow).At({0, 0.55f, -0.38f});
    f.Torus(0.185f, 0.05f, kCharcoal).At({0, 0.55f, -0.42f}).Turned({90, 0, 0});
    f.Spike({0, 0.55f, -0.6f}, {0, 0.52f, -0.86f}, 0.09f, kCharcoal);
    return f.Build();
}

MeshPtr Flutter() {
    Figure f({.skin = kTan, .top = kMint, .legs = kTan, .shoes = kTeal, .sleeves = kTan});
    f.Head();
    f.Hair(kPink);
    f.Ball(0.19f, kPink).At({0, 1.96f, -0.1f});
    f.Ellipsoid({0.18f, 0.5f, 0.26f}, kPink).At({0.36f, 1.3f, -0.04f}).Mirrored();
    f.Spike({0.36f, 1.44f, 0.08f}, {0.62f, 1.58f, 0.02f}, 0.07f, kTan).Mirrored();
    f.Star(0.13f, 0.05f, kYellow).At({0.22f, 1.75f, 0.27f}).Turned({-35, 25, 0});
    f.UseBone(kHips);
    for (int i = 0; i < 7; ++i) {
        // At 0.3 from the axis, seven petals are 0.26 apart, just a petal's width. The heading
        // also turns a petal outwards, and the -38 degrees swing its lower end away from the legs.
        const float heading = 360.f * float(i) / 7;
        f.Ellipsoid({0.26f, 0.38f, 0.08f}, kTeal)
            .At(Vec3(0, 0.56f, 0) + Yaw(heading) * kForward * 0.3f)
            .Turned({-38, heading, 0});
    }
    return f.Build();
}

MeshPtr Comet() {
    Figure f({.skin = kCocoa, .top = kSnow, .legs = kSnow, .shoes = kBlue, .hands = kBlue});
    f.Head();
    f.Ellipsoid({1, 0.92f, 0.8f}, kSnow).At({0, 1.5f, -0.15f});
    // The scale acts on the ring's own axes, before the turn makes its z the height. The rim's
    // radii become 0.389 across and 0.338 up, close to the skull's 0.4 and 0.35.
    f.Torus(0.36f, 0.07f, kBlue).Scaled({1.08f, 1, 0.94f}).At({0, 1.46f, 0.15f}).Turned({90, 0, 0});
    f.Rod({-0.55f, 1.48f, -0.1f}, {0.55f, 1.48f, -0.1f}, 0.13f, kOrange);
    f.Rod({0.52f, 1.5f, -0.1f}, {0.56f, 2, -0.12f}, 0.018f, kSlate);
    f.Ball(0.05f, kCyan).Glow().At({0.56f, 2.02f, -0.12f});
    f.Belt(kBlue);
    f.Box({0.26f, 0.16f, 0.05f}, kOrange).At({0, 0.92f, 0.21f});
    return f.Build();
}

/// Places a piece of the right wing, given in the wing's own plane, sweeps it back and mirrors it.
void OnWing(MeshBuilder::Piece& piece, Vec2 at = {}, float tilt = 0) {
    // Turned() spins a piece about its own origin, so its place must be swept separately: {1.1,
    // 0.24} lands at x = 1.005, z = -0.447. Pieces already drawn in the wing's coordinates leave
    // `at` at zero.
    constexpr float kSweep = 24;
    piece.At(Yaw(kSweep) * Vec3(at, 0)).Turned({0, kSweep, tilt}).Mirrored();
}

/// A long oval from the wing's root, `tilt` degrees above level.
void Feather(MeshBuilder& b, Vec3 size, float tilt, Color color) {
    // The middle is 0.52 of the length out and the oval reaches 0.5 back, so it begins just off
    // the root: a length of 1.25 spans 0.025 to 1.275.
    OnWing(b.Ellipsoid(size, color).Glow(0.3f), Vec2(std::cos(Radians(tilt)), std::sin(Radians(tilt))) * size.x * 0.52f,
           tilt);
}

MeshPtr FeatherWings() {
    MeshBuilder b;
    // Lengths fall from 1.25 to 0.74 while the tilts fan down through 38, 18, -2 and -22 degrees.
    for (int i = 0; i < 4; ++i)
        Feather(b, {1.25f - 0.17f * float(i), 0.26f, 0.08f}, 38 - 20 * float(i), i % 2 ? kIce : kSnow);
    return b.Build();
}

MeshPtr DragonWings() {
    MeshBuilder b;
    // The membrane belongs to the struts below: the arm ends at its corner {0.55, 0.62}, where the
    // three fingers start, and their tips reach slightly past the other corners. Move them
    // together.
    OnWing(b.Prism({{0.05f, 0},
                    {0.55f, 0.62f},
                    {1.25f, 0.3f},
                    {0.98f, 0.16f},
                    {0.98f, -0.14f},
                    {0.68f, -0.06f},
                    {0.52f, -0.36f},
                    {0.32f, -0.16f}},
                   0.04f, kPurple));
    OnWing(b.Limb({0.05f, 0, 0}, {0.55f, 0.62f, 0}, 0.05f, kCoral));
    for (const Vec3& tip : {Vec3{1.3f, 0.28f, 0}, {1, -0.17f, 0}, {0.52f, -0.4f, 0}})
        OnWing(b.Spike({0.55f, 0.62f, 0}, tip, 0.05f, kCoral));
    return b.Build();
}

MeshPtr BeeWings() {
    MeshBuilder b;
    Feather(b, {1, 0.46f, 0.05f}, 30, kIce);
    Feather(b, {0.74f, 0.32f, 0.05f}, -14, kSky);
    return b.Build();
}

MeshPtr ButterflyWings() {
    MeshBuilder b;
    Feather(b, {1.1f, 0.68f, 0.05f}, 36, kLilac);
    Feather(b, {0.82f, 0.5f, 0.05f}, -32, kMagenta);
    // The spots lie along the middle of their ovals, {0.66, 0.48} being at 36 degrees like the
    // upper one. They are thicker than the wing, so they show on both faces.
    OnWing(b.Ellipsoid({0.3f, 0.3f, 0.08f}, kYellow).Glow(0.5f), {0.66f, 0.48f});
    OnWing(b.Ellipsoid({0.19f, 0.19f, 0.08f}, kCyan).Glow(0.5f), {0.5f, -0.31f});
    return b.Build();
}

MeshPtr RocketWings() {
    MeshBuilder b;
    OnWing(b.Prism({{0, 0.16f}, {1.1f, 0.36f}, {1.1f, 0.1f}, {0, -0.3f}}, 0.07f, kSilver).Bevel(0.02f));
    OnWing(b.Capsule(0.08f, 0.5f, kOrange), {1.1f, 0.24f});
    OnWing(b.Cone(0.06f, 0.3f, kCyan).Glow(), {1.1f, -0.14f}, 180);
    // Placed without OnWing(), so this pair isn't swept back.
    b.Capsule(0.13f, 0.56f, kBlue).At({0.13f, -0.08f, -0.1f}).Mirrored();
    return b.Build();
}

}  // namespace

const std::vector<SkinArt>& Skins() {
    // Built on the first call, which pays for all the meshes; later calls return the same list. An
    // entry's position is its skin id, so inserting or reordering would renumber looks. Entries
    // that stop after the mesh have null wings.
    static const std::vector<SkinArt> skins{
        {"Pip", Pip()},
        {"Poppy", Poppy()},
        {"Marmalade", Marmalade()},
        {"Captain Crumb", CaptainCrumb()},
        {"Sprocket", Sprocket()},
        {"Hopscotch", Hopscotch()},
        {"Sir Clank", SirClank()},
        {"Chomp", Chomp()},
        {"Chef Noodle", ChefNoodle()},
        {"Zib", Zib()},
        {"Wizzle", Wizzle()},
        {"Sunbeam", Sunbeam(), FeatherWings(), kYellow},
        {"Cinder", Cinder(), DragonWings(), kOrange},
        {"Honeydrop", Honeydrop(), BeeWings(), kGold},
        {"Flutter", Flutter(), ButterflyWings(), kPink},
        {"Comet", Comet(), RocketWings(), kCyan},
    };
    return skins;
}

}  // namespace kv
