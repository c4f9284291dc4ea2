/*
 * Makes the shapes of the course out of primitives and hands each back as a finished mesh. Each
 * function fills a MeshBuilder of its own, where the calls chained to a shape place, turn or
 * finish that shape, and Build joins the lot. Bodies that are stood on are moved down by half
 * their thickness, which the course kit's colliders have to match. The checkpoint pad and the flag
 * take no settings, so they are built once and shared; the rest are built anew at each call.
 */
#include "content/courses/course_art.h"

#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"

namespace kv::course_art {

using namespace palette;

MeshPtr Disc(float radius, float thickness, Color color) {
    MeshBuilder b;
    b.Cylinder(radius, thickness, color).Bevel(0.1f).At({0, -thickness / 2, 0}).Patterned(Pattern::Dots, 1.1f);
    return b.Build();
}

MeshPtr Wheel(float radius, float thickness, Color color) {
    MeshBuilder b;
    b.Cylinder(radius, thickness, color).Bevel(0.1f).At({0, -thickness / 2, 0});
    // Six spokes, at 0 to 300 degrees. Each is a triangle with its tip on the axle, tipped by 90
    // to lie flat. For a radius of 5 it is 2.4 wide at its outer end and reaches 4.6, short of the
    // rim.
    for (float turn = 0; turn < 360; turn += 60) {
        const float half = radius * 0.24f;
        b.Prism({{0, 0}, {half, radius * 0.92f}, {-half, radius * 0.92f}}, 0.04f, kSnow).Turned({90, turn, 0});
    }
    b.Cylinder(0.7f, 0.08f, color.Darker(0.2f));
    return b.Build();
}

MeshPtr Shuttle(float size, float thickness, Color color) {
    MeshBuilder b;
    b.Box({size, thickness, size}, color).At({0, -thickness / 2, 0}).Patterned(Pattern::Stripes, 1.2f);
    b.Box({size - 1.2f, 0.06f, size - 1.2f}, kSnow).Bevel(0.02f);
    b.Prism(
         {{0, 0.9f}, {0.9f, -0.1f}, {0.35f, -0.1f}, {0.35f, -0.8f}, {-0.35f, -0.8f}, {-0.35f, -0.1f}, {-0.9f, -0.1f}},
         0.1f, color)
        .Turned({90, 0, 0});
    b.Taper(0.5f, 1.2f, 0.5f, kSlate).At({0, -thickness - 0.25f, 0});
    return b.Build();
}

MeshPtr Track(Vec3 travel, Color color) {
    MeshBuilder b;
    const int beads = int(Length(travel) / 1.2f);
    // The <= puts a ball at both ends. A travel of 9 gives int(7.5) = 7 steps and so 8 balls, 9 /
    // 7 or about 1.29 apart: the spacing stretches beyond 1.2 to fit the length.
    for (int i = 0; i <= beads; ++i) b.Ball(0.16f, color).At(travel * (float(i) / float(beads))).Glow(0.5f);
    return b.Build();
}

MeshPtr FadingTile(float size, float thickness) {
    MeshBuilder b;
    b.Box({size, thickness, size}, kWhite).At({0, -thickness / 2, 0}).Patterned(Pattern::Checker, size / 2).Glow(0.3f);
    // An hourglass.
    for (float turn : {0.0f, 180.0f}) {
        b.Prism({{0, 0}, {0.5f, 0.7f}, {-0.5f, 0.7f}}, 0.04f, kCharcoal).Turned({90, turn, 0});
    }
    return b.Build();
}

MeshPtr Pane(float size, float thickness, bool cracked) {
    MeshBuilder b;
    b.Box({size, thickness, size}, kIce).At({0, -thickness / 2, 0}).Glow(0.4f);
    if (!cracked) return b.Build();
    for (float turn : {10.0f, 75.0f, 160.0f, 215.0f, 290.0f}) {
        // A crack runs 0.55 out from the middle, then bends by 20 degrees. It ends at 0.47 of the
        // size, less than the half at which the nearest edge lies, so it stays on the pane.
        const Vec3 kink = Yaw(turn) * kForward * 0.55f;
        b.Rod({}, kink, 0.04f, kNavy);
        b.Rod(kink, Yaw(turn + 20) * kForward * (size * 0.47f), 0.03f, kNavy);
    }
    return b.Build();
}

MeshPtr Rails(float width, float length, Color color) {
    MeshBuilder b;
    b.Box({0.2f, 0.25f, length}, color).At({width / 2, 0, 0}).Mirrored();
    return b.Build();
}

MeshPtr Ladder(float width, float height) {
    MeshBuilder b;
    // The sides are 0.6 longer than the height and raised by 0.3, so their foot stays at -height /
    // 2 and the whole extra length stands out above the top.
    b.Box({0.25f, height + 0.6f, 0.3f}, kYellow).At({width / 2, 0.3f, 0}).Mirrored();
    for (float y = 0.45f - height / 2; y < height / 2; y += 0.55f)
        b.Rod({-width / 2, y, 0}, {width / 2, y, 0}, 0.09f, kSnow);
    return b.Build();
}

MeshPtr Deadly(Vec3 size) {
    MeshBuilder b;
    b.Box(size, kDanger).Patterned(Pattern::Stripes, 0.7f).Glow(0.85f);
    return b.Build();
}

MeshPtr Post() {
    MeshBuilder b;
    b.Cylinder(0.55f, 1.1f, kSlate).Bevel(0.08f).At({0, 0.55f, 0});
    b.Dome({0.9f, 0.4f, 0.9f}, kSnow).At({0, 1.1f, 0});
    return b.Build();
}

MeshPtr Island(float size, Color color) {
    MeshBuilder b;
    b.Box({size - 0.6f, 0.7f, size - 0.6f}, color).At({0, -0.35f, 0});
    // Starts at the underside of the box and is half as deep as the deck is wide: for a size of 7
    // it goes from -0.7 down to -4.2.
    b.Taper(size * 0.1f, size * 0.46f, size * 0.5f, color.Darker(0.12f)).Sides(7).At({0, -0.7f - size * 0.25f, 0});
    return b.Build();
}

MeshPtr CheckpointPad() {
    static const MeshPtr kMesh = [] {
        MeshBuilder b;
        b.Cylinder(1.9f, 0.08f, kCheckpoint).Glow(0.5f);
        b.Torus(1.5f, 0.09f, kSnow).Scaled({1, 0.5f, 1}).At({0, 0.02f, 0}).Glow(0.6f);
        b.Star(0.9f, 0.12f, kSnow).Turned({90, 0, 0}).Glow(0.6f);
        return b.Build();
    }();
    return kMesh;
}

MeshPtr Flag() {
    static const MeshPtr kMesh = [] {
        MeshBuilder b;
        b.Cylinder(0.28f, 0.2f, kSlate).At({0, 0.1f, 0});
        b.Cylinder(0.07f, 3.2f, kSnow).At({0, 1.6f, 0});
        b.Ball(0.16f, kGold).At({0, 3.25f, 0});
        // CourseKit::Checkpoint writes its number on this cloth, at the same height of 2.6, so the
        // two must be moved together.
        b.Prism({{0, 0.5f}, {-1.8f, 0.5f}, {-1.5f, 0}, {-1.8f, -0.5f}, {0, -0.5f}}, 0.08f, kCheckpoint)
            .At({0, 2.6f, 0})
            .Glow(0.4f);
        return b.Build();
    }();
    return kMesh;
}

MeshPtr Goal(float size) {
    const float front = -size / 2 + 0.7f, side = size / 2 - 0.6f;
    MeshBuilder b;
    b.Box({0.8f, 5, 0.8f}, kSnow).At({side, 2.5f, front}).Patterned(Pattern::Stripes).Mirrored();
    b.Box({size, 1.7f, 0.7f}, kCheckpoint).At({0, 5.6f, front});
    b.Star(0.9f, 0.35f, kGold).At({side, 7.1f, front}).Glow(0.4f).Mirrored();
    // Two rows of squares centred across the deck, with i / 2 as the column and i % 2 as the row.
    // A size of 10 gives 16 squares, in 8 columns from -3.5 to 3.5.
    for (int i = 0; i < int(size - 2) * 2; ++i) {
        const Vec3 square{float(i / 2) - (size - 3) / 2, 0, front + float(i % 2)};
        // i is odd just where its row is, so i / 2 + i has the parity of column plus row, and the
        // colours alternate both ways.
        b.Box({1, 0.05f, 1}, (i / 2 + i) % 2 ? kInk : kSnow).Bevel(0).At(square);
    }
    const Vec3 cup{0, 0, size / 2 - 1.3f};
    b.Box({1.8f, 0.7f, 1.8f}, kNavy).At(cup + kUp * 0.35f);
    b.Taper(0.6f, 0.15f, 0.9f, kGold).At(cup + kUp * 1.15f).Glow(0.3f);
    b.Taper(0.3f, 1, 1.4f, kGold).Bevel(0.1f).At(cup + kUp * 2.2f).Glow(0.3f);
    b.Torus(0.4f, 0.1f, kGold).Turned({90, 0, 0}).At(cup + Vec3{0.95f, 2.3f, 0}).Glow(0.3f).Mirrored();
    return b.Build();
}

MeshPtr Arrow() {
    MeshBuilder b;
    b.Spike({0, 0, 0.3f}, {0, 0, -0.8f}, 0.75f, kCheckpoint).Glow(0.6f);
    b.Rod({0, 0, 0.3f}, {0, 0, 1.3f}, 0.3f, kCheckpoint).Glow(0.6f);
    return b.Build();
}

}  // namespace kv::course_art
