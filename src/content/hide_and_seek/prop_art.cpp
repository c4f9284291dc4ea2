/*
 * Models the props of the hide-and-seek maps from simple solids. A public function passes its
 * model to Shared, which runs it on the first call and hands out the same mesh from then on.
 * Models stand on about y = 0 round the upright axis and are roughly 1 wide, near the cylinder of
 * radius 0.5 that the kit gives a prop for a collider. Parts in one plane would flicker, so bands,
 * straps and badges are made slightly larger than what they cover.
 */
#include "content/hide_and_seek/prop_art.h"

#include <map>

#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"

namespace kv::prop_art {
namespace {

using namespace palette;

/// Builds each mesh once, so that all props of a kind share it.
MeshPtr Shared(void (*model)(MeshBuilder&)) {
    // The function's address is the key, so a model must be a lambda without captures, and its
    // result must not depend on anything that changes between calls. The meshes stay until the
    // program ends.
    static std::map<void (*)(MeshBuilder&), MeshPtr> built;
    // This reference must outlast the call of the model, which may itself come back here, as
    // PeekingBarrel does for Barrel. A std::map leaves its elements in place when others are
    // added; a container that moves them would break this.
    MeshPtr& mesh = built[model];
    if (!mesh) {
        MeshBuilder b;
        model(b);
        mesh = b.Build();
    }
    return mesh;
}

Vec3 Up(float height) { return kUp * height; }

/// One of `count` places round the upright axis.
Vec3 Round(int index, int count, float radius, float height) {
    // Index 0 lies on +z and the rest follow at equal angles: with a count of 3, at 0, 120 and 240
    // degrees.
    return Yaw(360.f * float(index) / float(count)) * Vec3{0, height, radius};
}

}  // namespace

MeshPtr Barrel() {
    return Shared([](MeshBuilder& b) {
        b.Taper(0.43f, 0.55f, 0.65f, kWood).At(Up(0.325f)).Sides(10);
        b.Taper(0.55f, 0.43f, 0.65f, kWood).At(Up(0.975f)).Sides(10);
        // At both heights the staves have a radius of about 0.485, so hoops of 0.52 stand out
        // evenly. The ten sides match the staves', which keeps the facets in line.
        for (float y : {0.3f, 1.0f}) b.Cylinder(0.52f, 0.1f, kSlate).At(Up(y)).Sides(10);
        b.Cylinder(0.36f, 0.04f, kBrown).At(Up(1.3f)).Sides(10);
    });
}

MeshPtr Crate() {
    return Shared([](MeshBuilder& b) {
        b.Box({0.98f, 1, 0.98f}, kSand).At(Up(0.52f)).Patterned(Pattern::Planks, 0.9f);
        for (float y : {0.08f, 0.98f}) b.Box({1.08f, 0.16f, 1.08f}, kWood).At(Up(y));
        // One brace 1.05 deep runs through the whole crate of 0.98 and shows on both its z faces;
        // the next does the same for the x faces.
        b.Box({0.15f, 1.15f, 1.05f}, kWood).At(Up(0.53f)).Turned({0, 0, 45});
        b.Box({1.05f, 1.15f, 0.15f}, kWood).At(Up(0.53f)).Turned({45, 0, 0});
    });
}

MeshPtr HayBale() {
    return Shared([](MeshBuilder& b) {
        b.Box({1.25f, 0.95f, 0.9f}, kYellow).At(Up(0.475f)).Bevel(0.14f).Patterned(Pattern::Planks, 0.5f);
        b.Box({0.08f, 0.98f, 0.94f}, kBrown).At({0.3f, 0.49f, 0}).Mirrored();
    });
}

MeshPtr Pumpkin() {
    return Shared([](MeshBuilder& b) {
        for (int i = 0; i < 5; ++i) {
            // Alternate ribs are darker, but five is odd, so the first and the last, which are
            // neighbours, have the same shade.
            b.Ellipsoid({0.72f, 0.95f, 0.72f}, kOrange.Darker(0.06f * float(i % 2))).At(Round(i, 5, 0.26f, 0.47f));
        }
        b.Rod(Up(0.8f), {0.08f, 1.15f, 0}, 0.08f, kForest);
    });
}

MeshPtr MilkChurn() {
    return Shared([](MeshBuilder& b) {
        b.Cylinder(0.42f, 0.85f, kSilver).At(Up(0.425f));
        b.Cylinder(0.43f, 0.22f, kBlue).At(Up(0.5f));
        b.Taper(0.42f, 0.24f, 0.28f, kSilver).At(Up(0.99f));
        b.Cylinder(0.31f, 0.16f, kStone).At(Up(1.2f));
    });
}

MeshPtr Toadstool() {
    return Shared([](MeshBuilder& b) {
        b.Taper(0.36f, 0.24f, 0.75f, kCream).At(Up(0.375f));
        b.Dome({1.3f, 0.6f, 1.3f}, kPurple).At(Up(0.7f)).Patterned(Pattern::Dots, 0.45f);
    });
}

MeshPtr Stump() {
    return Shared([](MeshBuilder& b) {
        b.Taper(0.6f, 0.46f, 0.9f, kBrown).At(Up(0.45f)).Sides(7);
        // Seven sides as on the trunk, so that the cut face follows its outline.
        b.Cylinder(0.37f, 0.04f, kSand).At(Up(0.91f)).Sides(7);
        b.Rod({0.3f, 0.5f, 0}, {0.66f, 0.88f, 0}, 0.1f, kBrown);
        b.Ellipsoid({0.3f, 0.12f, 0.2f}, kLime).At({0.72f, 0.98f, 0});
    });
}

MeshPtr Sack() {
    return Shared([](MeshBuilder& b) {
        b.Ellipsoid({1.05f, 1.05f, 0.95f}, kCream).At(Up(0.48f));
        b.Taper(0.13f, 0.3f, 0.32f, kCream).At(Up(1.12f)).Sides(6);
        b.Cylinder(0.2f, 0.09f, kCoral).At(Up(1.01f));
        b.Star(0.2f, 0.93f, kTeal).At(Up(0.5f));
    });
}

MeshPtr Beehive() {
    return Shared([](MeshBuilder& b) {
        b.Box({0.7f, 0.3f, 0.7f}, kBrown).At(Up(0.15f));
        b.Box({0.9f, 0.4f, 0.9f}, kSnow).At(Up(0.48f));
        b.Box({0.9f, 0.4f, 0.9f}, kYellow).At(Up(0.88f));
        b.Box({0.4f, 0.08f, 0.92f}, kInk).At(Up(0.45f));
        b.Prism({{-0.6f, 0}, {0.6f, 0}, {0, 0.4f}}, 1.05f, kTeal).At(Up(1.07f));
    });
}

MeshPtr PottedPlant() {
    return Shared([](MeshBuilder& b) {
        b.Taper(0.36f, 0.46f, 0.55f, kCoral).At(Up(0.275f));
        b.Cylinder(0.51f, 0.14f, kCoral.Darker(0.12f)).At(Up(0.58f));
        b.Ball(0.52f, kForest).At(Up(1.05f)).Sides(7);
        // Blossoms sit 0.49 from the middle of the leaves, just inside their radius of 0.52, so
        // most of each ball shows without floating.
        for (int i = 0; i < 3; ++i) b.Ball(0.12f, kPink).At(Round(i, 3, 0.42f, 1.3f));
    });
}

MeshPtr Armchair() {
    return Shared([](MeshBuilder& b) {
        b.Box({1, 0.5f, 1}, kTeal).At(Up(0.25f));
        b.Box({1, 1.25f, 0.3f}, kTeal).At({0, 0.625f, -0.38f}).Bevel(0.12f);
        b.Box({0.24f, 0.8f, 1}, kTeal.Darker(0.12f)).At({0.5f, 0.4f, 0}).Bevel(0.1f).Mirrored();
        b.Box({0.74f, 0.16f, 0.72f}, kMint).At({0, 0.56f, 0.12f});
    });
}

MeshPtr FloorLamp() {
    return Shared([](MeshBuilder& b) {
        b.Taper(0.42f, 0.3f, 0.12f, kSlate).At(Up(0.06f));
        b.Cylinder(0.07f, 1.1f, kSlate).At(Up(0.6f));
        // The shade reaches 1.65, while the kit caps a prop's collider at 1.3, so its upper part
        // is not solid.
        b.Taper(0.5f, 0.28f, 0.6f, kYellow).At(Up(1.35f)).Glow(0.5f);
    });
}

MeshPtr GiftBox() {
    return Shared([](MeshBuilder& b) {
        b.Box({0.92f, 0.8f, 0.92f}, kMagenta).At(Up(0.4f));
        b.Box({1.02f, 0.2f, 1.02f}, kPink).At(Up(0.85f));
        b.Box({0.2f, 0.98f, 1.05f}, kSnow).At(Up(0.49f));
        b.Box({1.05f, 0.98f, 0.2f}, kSnow).At(Up(0.49f));
        b.Ellipsoid({0.42f, 0.26f, 0.24f}, kSnow).At({0.2f, 1.1f, 0}).Turned({0, 0, 25}).Mirrored();
    });
}

MeshPtr ToyBlock() {
    return Shared([](MeshBuilder& b) {
        b.Box(Vec3(1), kBlue).At(Up(0.5f)).Bevel(0.1f);
        // Deeper than the block by 0.06, the star shows on both z faces; the turned disc does so
        // on the x faces.
        b.Star(0.36f, 1.06f, kYellow).At(Up(0.5f));
        b.Cylinder(0.28f, 1.06f, kSnow).At(Up(0.5f)).Turned({0, 0, 90});
    });
}

MeshPtr BeachBall() {
    return Shared([](MeshBuilder& b) {
        b.Ball(0.56f, kSnow).At(Up(0.57f));
        const Color bands[] = {kCoral, kBlue, kYellow};
        for (int i = 0; i < 3; ++i) {
            // Flat ellipsoids barely larger than the white ball, so they break its surface only
            // near their rims, as stripes. Half a turn brings one back onto itself, so three at 60
            // degrees divide the ball evenly.
            b.Ellipsoid({0.8f, 1.15f, 1.17f}, bands[i]).At(Up(0.57f)).Turned({0, 60.f * float(i), 0});
        }
    });
}

MeshPtr Teddy() {
    return Shared([](MeshBuilder& b) {
        b.Ball(0.44f, kSoil).At(Up(0.43f));
        b.Ball(0.35f, kSoil).At(Up(1.06f));
        b.Ball(0.14f, kBrown).At({0.27f, 1.35f, 0}).Mirrored();
        b.Ball(0.14f, kCream).At({0, 1, 0.28f});
        b.Ball(0.05f, kInk).At({0.13f, 1.16f, 0.3f}).Mirrored();
        b.Limb({0.35f, 0.65f, 0}, {0.5f, 0.45f, 0.2f}, 0.13f, kBrown).Mirrored();
        b.Limb({0.22f, 0.16f, 0.1f}, {0.32f, 0.16f, 0.48f}, 0.16f, kBrown).Mirrored();
    });
}

MeshPtr Television() {
    return Shared([](MeshBuilder& b) {
        b.Box({0.75f, 0.3f, 0.7f}, kCharcoal).At(Up(0.15f));
        b.Box({1.1f, 0.85f, 0.8f}, kOrange).At(Up(0.7f)).Bevel(0.1f);
        b.Box({0.85f, 0.6f, 0.06f}, kCyan).At({0, 0.7f, 0.4f}).Patterned(Pattern::Waves, 0.4f).Glow(0.6f);
        b.Rod(Up(1.1f), {0.3f, 1.5f, 0}, 0.03f, kCharcoal).Mirrored();
    });
}

MeshPtr Stool() {
    return Shared([](MeshBuilder& b) {
        b.Cylinder(0.5f, 0.22f, kLime).At(Up(0.9f)).Bevel(0.07f);
        // The legs lean in from 0.42 at the floor to 0.28 at the top, and end at 0.8, just inside
        // the seat, whose underside is at 0.79.
        for (int i = 0; i < 4; ++i) b.Rod(Round(i, 4, 0.42f, 0), Round(i, 4, 0.28f, 0.8f), 0.08f, kWood);
    });
}

MeshPtr Books() {
    return Shared([](MeshBuilder& b) {
        const Color covers[] = {kNavy, kCoral, kForest, kPurple};
        for (int i = 0; i < 4; ++i) {
            // The turn is in degrees about the upright axis, not a height: 0, 37, 24 and 11 for
            // the four books, which makes an untidy pile without a random number.
            const Vec3 at = Up(0.14f + 0.28f * float(i)), turn = Up(float(i * 37 % 50));
            b.Box({1, 0.28f, 0.75f}, covers[i]).At(at).Turned(turn);
            b.Box({1.02f, 0.16f, 0.66f}, kCream).At(at).Turned(turn);
        }
    });
}

MeshPtr Cactus() {
    return Shared([](MeshBuilder& b) {
        b.Taper(0.4f, 0.48f, 0.4f, kTeal).At(Up(0.2f));
        b.Capsule(0.26f, 1.4f, kForest).At(Up(0.9f));
        b.Limb(Up(0.8f), {0.45f, 0.85f, 0}, 0.13f, kForest).Mirrored();
        // Starts where the limb above ends, so the two join into a bent arm.
        b.Limb({0.45f, 0.85f, 0}, {0.47f, 1.2f, 0}, 0.13f, kForest).Mirrored();
        b.Ball(0.11f, kPink).At(Up(1.62f));
    });
}

MeshPtr Jar() {
    return Shared([](MeshBuilder& b) {
        b.Cylinder(0.3f, 0.1f, kNavy).At(Up(0.05f));
        b.Ellipsoid({1, 1.1f, 1}, kBlue).At(Up(0.58f));
        // The belly's radius is 0.5 at this height, so the band clears it by 0.005. Moving either
        // one up or down needs the other to follow.
        b.Cylinder(0.505f, 0.14f, kSnow).At(Up(0.58f));
        b.Taper(0.2f, 0.32f, 0.34f, kBlue).At(Up(1.22f));
        b.Cylinder(0.25f, 0.02f, kInk).At(Up(1.39f));
    });
}

MeshPtr MelonBasket() {
    return Shared([](MeshBuilder& b) {
        b.Taper(0.42f, 0.58f, 0.65f, kWood).At(Up(0.325f)).Patterned(Pattern::Checker, 0.3f);
        for (int i = 0; i < 3; ++i) b.Ball(0.27f, kGreen).At(Round(i, 3, 0.27f, 0.72f));
        b.Ball(0.25f, kLime).At(Up(1));
    });
}

MeshPtr TrafficCone() {
    return Shared([](MeshBuilder& b) {
        b.Box({1, 0.12f, 1}, kOrange.Darker(0.15f)).At(Up(0.06f));
        b.Taper(0.42f, 0.08f, 1.2f, kOrange).At(Up(0.7f));
        // Follows the cone's slope: the cone's radius is about 0.278 at the band's foot and 0.205
        // at its top, against 0.29 and 0.22 here.
        b.Taper(0.29f, 0.22f, 0.26f, kSnow).At(Up(0.73f));
    });
}

MeshPtr OilDrum() {
    return Shared([](MeshBuilder& b) {
        b.Cylinder(0.47f, 1.3f, kBlue).At(Up(0.65f));
        b.Cylinder(0.475f, 0.36f, kYellow).At(Up(0.65f));
        for (float y : {0.43f, 0.87f}) b.Cylinder(0.5f, 0.08f, kNavy).At(Up(y));
        b.Cylinder(0.09f, 0.08f, kSilver).At({0.24f, 1.33f, 0});
    });
}

MeshPtr Tyres() {
    return Shared([](MeshBuilder& b) {
        for (int i = 0; i < 3; ++i) {
            // Tyres are 0.38 thick but 0.35 apart, so they sink into each other slightly and leave
            // no gaps. The middle one is white and pushed aside by 0.04.
            b.Torus(0.38f, 0.19f, i == 1 ? kSnow : kCharcoal).At({0.04f * float(i % 2), 0.19f + 0.35f * float(i), 0});
        }
    });
}

MeshPtr Dustbin() {
    return Shared([](MeshBuilder& b) {
        b.Taper(0.4f, 0.48f, 1.05f, kForest).At(Up(0.525f)).Sides(10);
        b.Dome({1.08f, 0.25f, 1.08f}, kLime).At(Up(1.04f));
        b.Box({0.3f, 0.12f, 0.1f}, kCharcoal).At(Up(1.32f));
    });
}

MeshPtr Hydrant() {
    return Shared([](MeshBuilder& b) {
        b.Cylinder(0.42f, 0.14f, kCoral.Darker(0.2f)).At(Up(0.07f));
        b.Capsule(0.3f, 1.3f, kCoral).At(Up(0.65f));
        b.Cylinder(0.37f, 0.1f, kSnow).At(Up(1));
        // A single rod through the body makes both outlets, 0.18 beyond it on either side.
        b.Rod({-0.48f, 0.7f, 0}, {0.48f, 0.7f, 0}, 0.14f, kSilver);
    });
}

MeshPtr Suitcase() {
    return Shared([](MeshBuilder& b) {
        b.Box({1.1f, 1, 0.62f}, kPurple).At(Up(0.5f)).Bevel(0.12f);
        b.Box({0.1f, 1.02f, 0.66f}, kLilac).At({0.3f, 0.51f, 0}).Mirrored();
        b.Box({0.4f, 0.16f, 0.1f}, kCharcoal).At(Up(1.07f));
        b.Star(0.16f, 0.65f, kYellow).At(Up(0.55f));
    });
}

MeshPtr PeekingBarrel() {
    return Shared([](MeshBuilder& b) {
        // Calls Shared again from within a model, so the plain barrel is built first if no map has
        // used it yet.
        b.Add(Barrel());
        b.Ellipsoid({0.3f, 0.36f, 0.2f}, kWhite).At({0.17f, 0.72f, 0.5f}).Mirrored();
        // The whites are at x = -0.17 and 0.17, and both pupils are 0.04 further along +x, so that
        // the eyes glance to one side. Mirroring one pupil would turn them apart or together
        // instead.
        for (const float x : {-0.13f, 0.21f}) b.Ball(0.075f, kInk).At({x, 0.72f, 0.57f});
    });
}

}  // namespace kv::prop_art
