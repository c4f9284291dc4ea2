/*
 * Models scenery by joining simple solids into one mesh per call, coloured from the theme or the
 * palette. A variant number picks colours and, where a `Sketch` is used, also seeds the random
 * stream behind sizes and places, so the same arguments give the same shape again. Larger pieces
 * nest the meshes of smaller ones: a garden island holds an island, trees and perhaps a building.
 * Most pieces stand on their origin, while islands hang below it. Nothing is cached here, so a
 * caller that wants many copies should keep the mesh.
 */
#include "content/art/scenery.h"

#include "content/art/palette.h"
#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"

namespace kv::scenery {
namespace {

using namespace palette;

/// A builder with its own dice.
struct Sketch : MeshBuilder {
    // The seed depends on the variant alone, so theme and size don't alter the draws: variant 0
    // seeds with 13, variant 1 with 7932.
    explicit Sketch(int variant) : dice(uint64_t(variant) * 7919 + 13) {}

    /// The `index`th of `count` roughly even places on a circle.
    Vec3 Around(int index, int count, float radius, float height = 0) {
        // Strays by up to a fifth of a slot either way. With three places the slots are 120
        // degrees apart and each moves by at most 24, so neighbours stay at least 72 apart.
        // `count` must not be zero. Each call uses up one draw, even when the radius is 0.
        return Yaw(360 * (float(index) + dice.Float(-0.2f, 0.2f)) / float(count)) * Vec3(0, height, radius);
    }

    // Draws come in sequence, so adding, removing or reordering one changes everything drawn after
    // it in that variant.
    RandomStream dice;
};

// Wraps round the eight colours: 10 gives entry 2, yellow.
Color Bright(int index) { return kRainbow[size_t(index) % kRainbow.size()]; }

void LeafyTree(Sketch& s, Color leaves) {
    s.Taper(0.36f, 0.22f, 2.6f, kBrown).Bevel(0).Sides(6).At({0, 1.3f, 0});
    s.Ellipsoid({2.45f, 2.3f, 2.45f}, leaves).At({0, 3.8f, 0});
    for (int i = 0; i < 3; ++i) s.Ball(s.dice.Float(0.8f, 1.1f), leaves.Darker(0.07f)).At(s.Around(i, 3, 0.95f, 2.85f));
}

void PineTree(Sketch& s, Color needles, Color tip) {
    s.Cylinder(0.25f, 1.2f, kBrown).Sides(6).At({0, 0.6f, 0});
    // The tiers are 2.1 tall but only 1.15 apart, so each cone hides the point of the one below.
    for (const float tier : {0.f, 1.f, 2.f})
        s.Cone(1.7f - tier * 0.4f, 2.1f, needles.Lighter(tier * 0.08f)).Bevel(0).Sides(8).At({0, 2 + tier * 1.15f, 0});
    // Slightly wider than the top tier at the height where it begins, 0.47 against about 0.4, so
    // it covers the point like a cap.
    s.Cone(0.47f, 1, tip).Bevel(0).Sides(8).At({0, 4.92f, 0});
}

void PalmTree(Sketch& s, Color fronds) {
    const Vec3 bend{0.5f, 2.4f, 0}, crown{0.6f, 4.7f, 0};
    s.Rod({}, bend, 0.24f, kWood).Patterned(Pattern::Stripes, 0.4f);
    // Starts a little below the bend so that the two halves of the trunk overlap and leave no gap
    // at the kink.
    s.Rod(bend - kUp * 0.1f, crown, 0.2f, kWood).Patterned(Pattern::Stripes, 0.4f);
    s.Ball(0.35f, kBrown).At(crown - kUp * 0.2f);
    for (int i = 0; i < 6; ++i) {
        // Each frond is centred out from the crown and turned to its own heading, so its long side
        // points away from the trunk.
        const Vec3 out = s.Around(i, 6, 1.15f, -0.3f);
        s.Dome({0.95f, 0.45f, 2.7f}, fronds.Lighter(float(i % 2) * 0.12f))
            .Sides(6)
            .At(crown + out)
            .Turned({20, Heading(out), 0});
    }
}

void Cactus(Sketch& s, Color green) {
    // The lower round end is sunk in the ground, so the trunk seems to rise straight out of it.
    s.Capsule(0.48f, 4.2f, green).Sides(7).At({0, 1.6f, 0});
    for (const float side : {-1.f, 1.f}) {
        // Drawn once per side, so the two arms sit at different heights.
        const Vec3 elbow{side * 1.1f, s.dice.Float(1.3f, 2.2f), 0};
        s.Rod({0, elbow.y, 0}, elbow, 0.27f, green).Bevel(0).Sides(6);
        s.Limb(elbow, elbow + kUp, 0.29f, green).Sides(6);
    }
    s.Ball(0.22f, kPink).At({0, 3.75f, 0});
}

void Lollipop(Sketch& s, Color flavour) {
    s.Cylinder(0.14f, 3.2f, kSnow).At({0, 1.6f, 0});
    // The three discs share a centre. Each is narrower but thicker than the last, 0.8, 0.94 and
    // 1.06, so it shows through both faces as a ring.
    s.Ellipsoid({2.3f, 2.3f, 0.8f}, flavour).At({0, 3.9f, 0});
    s.Ellipsoid({1.5f, 1.5f, 0.94f}, kSnow).At({0, 3.9f, 0});
    s.Ellipsoid({0.75f, 0.75f, 1.06f}, flavour).At({0, 3.9f, 0});
}

void Mushroom(Sketch& s, Color cap) {
    s.Taper(0.62f, 0.42f, 2.8f, kCream).Bevel(0).At({0, 1.4f, 0});
    s.Dome({3.8f, 1.6f, 3.8f}, cap).At({0, 2.6f, 0});
    // Placed just under the curve of the cap, so that only part of each ball stands out as a spot.
    for (int i = 0; i < 5; ++i) s.Ball(0.29f, kCream).Glow(0.5f).At(s.Around(i, 5, 1.3f, 3.6f));
}

void Crystals(Sketch& s, Color color) {
    for (int i = 0; i < 4; ++i) {
        // The first three crystals stand in a ring and lean outwards, as their tips lie 2.8 times
        // as far out as their feet. The fourth has radius 0, which puts it upright in the middle,
        // and is the tallest at 4.2.
        const Vec3 base = s.Around(i, 3, i < 3 ? 0.5f : 0),
                   tip = base * 2.8f + kUp * (i < 3 ? s.dice.Float(1.5f, 2.6f) : 4.2f);
        // The shaft ends and the point begins here with the same radius, so the two must change
        // together.
        const Vec3 shoulder = Lerp(base, tip, 0.7f);
        const float radius = i < 3 ? 0.42f : 0.65f;
        s.Rod(base - kUp * 0.2f, shoulder, radius, color).Bevel(0).Sides(5).Glow(0.25f);
        s.Spike(shoulder, tip, radius, color.Lighter(0.3f)).Bevel(0).Sides(5).Glow(0.25f);
    }
}

}  // namespace

MeshPtr Tree(const Theme& theme, int variant) {
    Sketch s(variant);
    // The comparison serves as the index: variants 2, 5, 8 and so on take the second foliage
    // colour, the others the first.
    const Color color = theme.foliage[variant % 3 == 2];
    switch (theme.flora) {
        case Flora::Leafy: LeafyTree(s, color); break;
        case Flora::Pine: PineTree(s, color, theme.ground); break;
        case Flora::Palm: PalmTree(s, color); break;
        case Flora::Cactus: Cactus(s, color); break;
        // Odd variants keep the theme's colour; even ones take a bright one, so 2 is yellow.
        case Flora::Candy: Lollipop(s, variant % 2 ? color : Bright(variant)); break;
        case Flora::Mushroom: Mushroom(s, color); break;
        case Flora::Crystal: Crystals(s, color); break;
    }
    return s.Build();
}

MeshPtr Bush(const Theme& theme, int variant) {
    Sketch s(variant);
    for (int i = 0; i < 3; ++i)
        s.Dome(Vec3(1.4f, 0.9f, 1.4f) * s.dice.Float(0.7f, 1.2f),
               theme.foliage[variant % 2 != 0].Darker(float(i) * 0.05f))
            .At(s.Around(i, 3, 0.5f));
    return s.Build();
}

MeshPtr Flowers(int variant) {
    Sketch s(variant);
    for (int i = 0; i < 3; ++i) {
        const Vec3 head = s.Around(i, 3, 0.45f, s.dice.Float(0.35f, 0.6f));
        // The stem rises straight up to the head from the ground below it.
        s.Rod(Flat(head), head, 0.03f, kForest).Sides(3);
        s.Star(0.24f, 0.05f, variant % 2 ? kSnow : kPink, 6).At(head).Turned({70, Heading(-head), 0});
        s.Ball(0.075f, kYellow).At(head + kUp * 0.02f);
    }
    return s.Build();
}

MeshPtr Rock(const Theme& theme, int variant) {
    Sketch s(variant);
    // The centre is lower than half the height, so the rock is always partly buried and its tilt
    // shows no gap.
    s.Ellipsoid({2, s.dice.Float(1.3f, 2), 1.7f}, theme.rock)
        .Sides(6)
        .At({0, 0.35f, 0})
        .Turned({12, s.dice.Float(0, 360), 0});
    s.Ellipsoid({1, 0.9f, 1.1f}, theme.rock.Lighter(0.12f)).Sides(5).At(s.Around(variant, 5, 1, 0.15f));
    return s.Build();
}

MeshPtr Cloud(Color color, int variant) {
    Sketch s(variant);
    constexpr float kGlow = 0.62f;
    s.Dome({5.6f, 3.1f, 5}, color).Glow(kGlow);
    // Each puff is raised by another 0.01, so the flat undersides never lie in the same plane.
    for (int i = 0; i < 3; ++i) {
        const float width = s.dice.Float(3.2f, 4.6f);
        s.Dome({width, width * 0.48f, width}, color)
            .Glow(kGlow)
            .At(Vec3(i == 0 ? -3.1f : 2.7f, 0.01f * float(i + 1), float(i) * 1.6f - 1.8f));
    }
    return s.Build();
}

MeshPtr Hill(const Theme& theme, float radius, float height, int variant) {
    MeshBuilder b;
    // Blends 6, 15 or 24 percent of foliage into the ground colour, so that neighbouring hills can
    // be told apart.
    b.Dome({radius * 2, height, radius * 2}, Lerp(theme.ground, theme.foliage[0], 0.06f + 0.09f * float(variant % 3)));
    return b.Build();
}

MeshPtr Mountain(const Theme& theme, float height, int variant) {
    Sketch s(variant);
    // The theme has no mountain kind, so it is read from the water colour and the flora. If both
    // hold, the shape is a mesa's but the cap is glowing lava.
    const bool volcano = theme.water == kLava, mesa = theme.flora == Flora::Cactus;
    const auto peak = [&](Vec3 foot, float tall) {
        const float base = tall * s.dice.Float(0.65f, 0.85f), shoulder = base * (mesa ? 0.62f : 0.28f);
        // Body and cap share one turn, without which their seven sides would not line up.
        const Vec3 turn{0, s.dice.Float(0, 360), 0};
        s.Taper(base, shoulder, tall * 0.72f, theme.rock).Bevel(0).Sides(7).At(foot + kUp * tall * 0.36f).Turned(turn);
        // A snowy cap fills the remaining 28 percent of the height and ends in a point. The flat
        // kinds stop at 78 percent: with a height of 20, snow reaches 20 and lava 15.6.
        const float cap = tall * (volcano || mesa ? 0.06f : 0.28f);
        s.Taper(shoulder, volcano || mesa ? shoulder * 0.88f : 0, cap,
                volcano ? kLava
                : mesa  ? theme.ground
                        : kSnow)
            .Bevel(0)
            .Sides(7)
            .Glow(volcano)
            .At(foot + kUp * (tall * 0.72f + cap / 2))
            .Turned(turn);
    };
    peak({}, height);
    // A lower second peak, near enough for the two to merge. It goes on with the same dice, so its
    // proportions differ.
    peak(s.Around(variant, 4, height * 0.55f), height * 0.62f);
    return s.Build();
}

MeshPtr Island(const Theme& theme, float radius, int variant) {
    Sketch s(variant);
    // Turf thickens with the radius up to 1.4, reached at 15. `depth` is a scale for the parts
    // below, not the total: with turf 0.8 and depth 10 the lowest tip is at -12.2.
    const float turf = std::min(0.5f + radius * 0.06f, 1.4f), depth = std::min(radius * s.dice.Float(0.9f, 1.3f), 22.f);
    // Sunk by half its thickness, which puts the walking surface at height 0.
    s.Cylinder(radius, turf, theme.ground).Bevel(turf * 0.35f).Patterned(Pattern::Checker, 2).At({0, -turf / 2, 0});
    s.Taper(radius * 0.68f, radius * 0.96f, depth * 0.4f, theme.soil)
        .Bevel(0)
        .Sides(9)
        .At({0, -turf - depth * 0.2f, 0});
    // At 0.39 of the depth instead of 0.4, so that the spike starts just inside the soil above it.
    const Vec3 underside{0, -turf - depth * 0.39f, 0};
    s.Spike(underside, underside - kUp * depth * 0.75f, radius * 0.62f, theme.soil.Darker(0.12f)).Bevel(0).Sides(7);
    // Three side roots start higher up and end at 0.7 to 0.9 of the depth, short of the main
    // spike.
    for (int i = 0; i < 3; ++i) {
        const Vec3 root = s.Around(i, 3, radius * 0.55f, -turf - depth * 0.2f);
        s.Spike(root, root - kUp * depth * s.dice.Float(0.5f, 0.7f), radius * 0.3f, theme.rock).Bevel(0).Sides(5);
    }
    return s.Build();
}

MeshPtr GardenIsland(const Theme& theme, float radius, int variant) {
    Sketch s(variant);
    // The island rolls its own dice from the same variant, so it matches a plain `Island` with
    // these arguments.
    s.Add(Island(theme, radius, variant));
    // Only even variants on islands wider than 7 in radius are built on. Multiples of 4 get a
    // tower, the other even ones a house.
    const bool built = radius > 7 && variant % 2 == 0;
    if (built)
        s.Add(variant % 4 ? House(theme, variant) : Tower(theme, radius * 1.5f, variant))
            .Turned({0, s.dice.Float(0, 360), 0});
    const int trees = radius > 7 ? 3 : radius > 4 ? 2 : 1;
    // With a building in the middle the trees move out from 0.45 to 0.68 of the radius to leave it
    // room.
    for (int i = 0; i < trees; ++i)
        s.Add(Tree(theme, variant + i))
            .At(s.Around(i, trees, radius * (built ? 0.68f : 0.45f)))
            .Scaled(s.dice.Float(0.85f, 1.3f))
            .Turned({0, s.dice.Float(0, 360), 0});
    // Twice as many slots puts this halfway between the first two trees: with three trees, at 60
    // degrees between 0 and 120. A single tree gets it on the opposite side.
    s.Add(variant % 2 ? Rock(theme, variant) : Bush(theme, variant)).At(s.Around(1, trees * 2, radius * 0.62f));
    return s.Build();
}

MeshPtr House(const Theme& theme, int variant) {
    MeshBuilder b;
    b.Box({4.6f, 3, 4}, kCream).Patterned(Pattern::Planks).At({0, 1.5f, 0});
    // Wider and deeper than the walls for the eaves, and begun 0.1 below their top so that no gap
    // shows.
    b.Prism({{-2.9f, 0}, {2.9f, 0}, {0, 2.3f}}, 4.7f, Bright(variant * 3))
        .Bevel(0.1f)
        .Patterned(Pattern::Bricks)
        .At({0, 2.9f, 0});
    b.Box({0.6f, 1.6f, 0.6f}, theme.rock).At({1.4f, 4.4f, -0.6f});
    b.Box({1, 1.9f, 0.2f}, kBrown).At({0, 0.95f, 2});
    // One box runs right through the house and stands out 0.06 at front and back, so with its
    // mirror image it makes four windows.
    b.Box({0.85f, 0.85f, 4.12f}, kSky).Glow(0.5f).At({1.45f, 1.8f, 0}).Mirrored();
    return b.Build();
}

MeshPtr Tower(const Theme& theme, float height, int variant) {
    MeshBuilder b;
    // Wall and roof leave a little of the height for the joint. The flag stands on top of that: a
    // tower of 12 has its pole end at 13.6.
    const float radius = 1.2f + height * 0.07f, wall = height * 0.68f, roof = height * 0.28f;
    b.Cylinder(radius, wall, kCream).Bevel(0).Patterned(Pattern::Bricks, radius * 0.6f).At({0, wall / 2, 0});
    b.Cylinder(radius * 1.2f, height * 0.05f, theme.Surface(variant + 1)).At({0, wall, 0});
    b.Cone(radius * 1.35f, roof, Bright(variant + 5)).Bevel(0).At({0, wall + height * 0.02f + roof / 2, 0});
    // Each box pierces the whole tower and makes a window on both sides. The turn depends on the
    // level, so the two pairs face different ways.
    for (const float level : {0.4f, 0.75f})
        b.Box({radius * 0.36f, radius * 0.6f, radius * 2.02f}, kNavy)
            .At({0, wall * level, 0})
            .Turned({0, level * 250, 0});
    b.Add(Flag(Bright(variant), 2.2f)).At({0, height * 0.95f, 0});
    return b.Build();
}

MeshPtr Arch(const Theme& theme, float width, float height) {
    MeshBuilder b;
    // The posts are shortened by the rise, so the beads at the middle peak just above `height`.
    const float half = width / 2, rise = std::min(half, height) * 0.3f, post = height - rise;
    b.Cylinder(0.3f, post, theme.trim).Patterned(Pattern::Stripes, 0.4f).At({half, post / 2, 0}).Mirrored();
    b.Box({0.9f, 0.45f, 0.9f}, theme.Surface(1)).At({half, 0.22f, 0}).Mirrored();
    const int beads = std::max(5, int(width / 0.7f));
    for (int i = 0; i <= beads; ++i) {
        // Runs from -1 to 1, so `1 - across * across` is 0 over the posts and 1 in the middle.
        // Width 6 gives 8 steps and thus 9 beads.
        const float across = float(i) / float(beads) * 2 - 1;
        b.Ball(0.45f, theme.Surface(i)).At({across * half, post + (1 - across * across) * rise + 0.3f, 0});
    }
    return b.Build();
}

MeshPtr Fence(Color color, Vec3 from, Vec3 to) {
    MeshBuilder b;
    // Posts are about 2 apart. A length of 7 rounds to 4 spans of 1.75, with 5 posts. The minimum
    // of 1 prevents a division by zero when the ends are close or equal.
    const int spans = std::max(1, int(std::lround(Distance(from, to) / 2)));
    for (int i = 0; i <= spans; ++i)
        b.Box({0.24f, 1.15f, 0.24f}, color)
            .Bevel(0.06f)
            .At(Lerp(from, to, float(i) / float(spans)) + kUp * 0.57f)
            .Turned({0, Heading(to - from), 0});
    for (const float height : {0.42f, 0.85f})
        b.Rod(from + kUp * height, to + kUp * height, 0.075f, color.Darker(0.06f));
    return b.Build();
}

MeshPtr Flag(Color color, float height) {
    MeshBuilder b;
    b.Cylinder(0.06f, height, kSnow).At({0, height / 2, 0});
    b.Ball(0.13f, kYellow).At({0, height, 0});
    // The outline starts at the pole and flies towards +X; the point at 0.95 cuts the notch in its
    // tail.
    b.Prism({{0, 0}, {0.6f, 0.02f}, {1.3f, -0.12f}, {0.95f, -0.42f}, {1.3f, -0.78f}, {0.6f, -0.74f}, {0, -0.8f}}, 0.06f,
            color)
        .At({0, height - 0.18f, 0});
    return b.Build();
}

MeshPtr Lamp(const Theme& theme) {
    MeshBuilder b;
    b.Taper(0.26f, 0.12f, 0.5f, theme.trim).At({0, 0.25f, 0});
    b.Cylinder(0.07f, 2.6f, theme.trim).At({0, 1.3f, 0});
    b.Ball(0.3f, kCream).Glow().At({0, 2.8f, 0});
    b.Cone(0.4f, 0.3f, theme.Surface(0)).At({0, 3.14f, 0});
    return b.Build();
}

MeshPtr Balloons(int variant) {
    Sketch s(variant);
    for (int i = 0; i < 3; ++i) {
        // All strings start at the origin, and each balloon floats 0.28 higher than the last.
        const Vec3 knot = s.Around(i, 3, 0.42f, 2.1f + 0.28f * float(i));
        s.Rod({}, knot, 0.012f, kSnow).Sides(3);
        s.Ellipsoid({0.75f, 0.92f, 0.75f}, Bright(variant + i * 3)).At(knot + kUp * 0.42f);
    }
    return s.Build();
}

MeshPtr HotAirBalloon(int variant) {
    MeshBuilder b;
    const Color color = Bright(variant * 3);
    b.Ball(3, color).At({0, 6, 0});
    b.Cylinder(3.03f, 1, kSnow).Bevel(0.08f).At({0, 6, 0});
    // Its top radius of 2.2 nearly matches the ball's own 2.24 at that height, so the envelope
    // narrows without a step.
    b.Taper(0.7f, 2.2f, 1.9f, color.Darker(0.08f)).Bevel(0).At({0, 3.05f, 0});
    b.Box({1.3f, 0.9f, 1.3f}, kWood).At({0, 0.45f, 0});
    b.Rod({0.55f, 0.8f, 0}, {0.68f, 2.2f, 0}, 0.05f, kBrown).Mirrored();
    return b.Build();
}

MeshPtr Rainbow(float radius) {
    constexpr int kSteps = 20;
    MeshBuilder b;
    const float band = radius * 0.045f;
    for (int i = 0; i < 7; ++i) {
        // One closed outline per band: the outer arc fills entries 0 to 20 and the inner arc 41
        // down to 21. Storing the inner one backwards keeps the outline from crossing itself.
        std::vector<Vec2> outline(kSteps * 2 + 2);
        for (int step = 0; step <= kSteps; ++step) {
            const Vec2 out{std::cos(kPi * float(step) / kSteps), std::sin(kPi * float(step) / kSteps)};
            outline[step] = out * (radius - band * float(i));
            outline[kSteps * 2 + 1 - step] = out * (radius - band * float(i + 1));
        }
        b.Prism(std::move(outline), band, Bright(i)).Glow();
    }
    // Centred near the middle of the seven bands, which together are 0.315 of the radius wide, so
    // the clouds hide both feet.
    b.Add(Cloud()).Scaled(radius * 0.08f).At({radius * 0.85f, -radius * 0.06f, 0}).Mirrored();
    return b.Build();
}

MeshPtr Planet(float radius, int variant) {
    MeshBuilder b;
    b.Ball(radius, Bright(variant * 3))
        .Patterned(variant % 2 ? Pattern::Waves : Pattern::Stripes, radius * 0.45f)
        .Glow(0.3f);
    // Even variants wear a flattened ring. Its inner edge is at 1.35 times the radius, clear of
    // the surface.
    if (variant % 2 == 0)
        b.Torus(radius * 1.6f, radius * 0.25f, kCream)
            .Glow(0.5f)
            .Scaled({1, 0.12f, 1})
            .Turned({22, float(variant) * 50, 14});
    return b.Build();
}

}  // namespace kv::scenery
