/*
 * Lays four hide-and-seek maps with a HideoutKit, in one order: floors, walls, furniture, heaps of
 * props, then strewn ones. The order matters, because props look for room among what already
 * stands, and the strewn ones repeat the kinds heaped before. The helpers hand a piece's mesh to
 * Fixture with a size for its collider, which is often plainer than the mesh. That size also
 * decides whether characters may get on top: the kit bars it above 1.3.
 */
#include "content/hide_and_seek/hideouts.h"

#include "content/art/palette.h"
#include "content/art/scenery.h"
#include "content/hide_and_seek/hideout_kit.h"
#include "content/hide_and_seek/prop_art.h"
#include "engine/render/mesh_builder.h"

namespace kv {
namespace {

using namespace palette;
using namespace prop_art;

// Solid over 0.7 by 0.7 whatever the crown's width, so characters can walk and props can lie
// beneath the branches.
void AddTree(HideoutKit& map, Vec2 at, const Theme& theme, int variant) {
    map.Fixture(scenery::Tree(theme, variant), at, {0.7f, 3, 0.7f});
}

// The collider stops at the basin's rim, 0.8 up, which leaves the fountain low enough to get onto.
// The column and the dome above have no collision.
void AddFountain(HideoutKit& map, Vec2 at, Color stone) {
    MeshBuilder b;
    b.Box({4, 0.8f, 4}, stone).At(kUp * 0.4f).Bevel(0.2f).Patterned(Pattern::Bricks, 1.2f);
    b.Box({3.2f, 0.1f, 3.2f}, kWater).At(kUp * 0.78f).Patterned(Pattern::Waves, 1);
    b.Taper(0.45f, 0.25f, 1.2f, stone).At(kUp * 1.3f);
    b.Taper(0.3f, 1, 0.4f, stone).At(kUp * 2.f);
    b.Dome({1.7f, 0.6f, 1.7f}, kIce).At(kUp * 2.2f);
    map.Fixture(b.Build(), at, {4, 0.8f, 4});
}

// Solid from the ground to the top at 1.2, the space between the legs included, so nobody hides
// beneath it.
void AddTable(HideoutKit& map, Vec2 at, Color cloth, float yaw = 0) {
    MeshBuilder b;
    b.Box({4, 0.3f, 2}, cloth).At(kUp * 1.05f).Patterned(Pattern::Checker, 0.8f);
    for (const float z : {-0.75f, 0.75f}) b.Box({0.25f, 1, 0.25f}, kBrown).At({1.7f, 0.5f, z}).Mirrored();
    map.Fixture(b.Build(), at, {4, 1.2f, 2}, yaw);
}

// At 1.25 the collider stays just under the kit's limit of 1.3, so the cart can be climbed; a
// little more height would put a barrier over it.
void AddCart(HideoutKit& map, Vec2 at, float yaw) {
    MeshBuilder b;
    b.Box({2, 0.7f, 3.6f}, kTeal).At(kUp * 0.85f).Patterned(Pattern::Planks, 1.2f);
    b.Dome({1.8f, 0.5f, 3.3f}, kYellow).At(kUp * 1.15f);
    for (const float z : {-1.1f, 1.1f}) {
        b.Cylinder(0.55f, 0.2f, kBrown).At({1.08f, 0.55f, z}).Turned({0, 0, 90}).Mirrored();
    }
    map.Fixture(b.Build(), at, {2.2f, 1.25f, 3.6f}, yaw);
}

void AddSofa(HideoutKit& map, Vec2 at, Color color, float yaw) {
    MeshBuilder b;
    b.Box({4.6f, 0.7f, 1.8f}, color).At(kUp * 0.35f).Bevel(0.15f);
    b.Box({4.6f, 1.5f, 0.5f}, color).At({0, 0.75f, -0.7f}).Bevel(0.2f);
    b.Box({0.5f, 1.1f, 1.9f}, color.Darker(0.12f)).At({2.2f, 0.55f, 0}).Bevel(0.2f).Mirrored();
    b.Box({1.85f, 0.25f, 1.3f}, color.Lighter(0.4f)).At({0.97f, 0.78f, 0.2f}).Bevel(0.1f).Mirrored();
    map.Fixture(b.Build(), at, {4.8f, 0.9f, 1.9f}, yaw);
}

// The headboard is at +z and there is no yaw, so a bed belongs against a north wall: placed at z =
// 13.2 it ends at 15.625, just short of the wall's face at 15.7.
void AddBed(HideoutKit& map, Vec2 at) {
    MeshBuilder b;
    b.Box({3.2f, 0.8f, 4.6f}, kSnow).At(kUp * 0.4f).Bevel(0.15f);
    b.Box({3.3f, 0.7f, 3.2f}, kPurple).At({0, 0.55f, -0.75f}).Bevel(0.15f).Patterned(Pattern::Dots, 0.9f);
    b.Box({3.4f, 1.8f, 0.25f}, kWood).At({0, 0.9f, 2.3f});
    b.Ellipsoid({2, 0.5f, 1}, kCream).At({0, 0.9f, 1.5f});
    map.Fixture(b.Build(), at, {3.3f, 0.9f, 4.7f});
}

void AddShelves(HideoutKit& map, Vec2 at, float yaw) {
    MeshBuilder b;
    b.Box({4, 2.4f, 0.8f}, kBrown).At(kUp * 1.2f);
    // Three shelves of seven books: i % 7 gives the place along the shelf and i / 7 the shelf, so
    // book 9 is third from the left on the second. The i * 5 % 3 varies the heights as 0.45, 0.57,
    // 0.51.
    for (int i = 0; i < 21; ++i) {
        b.Box({0.42f, 0.45f + 0.06f * float(i * 5 % 3), 0.2f}, kRainbow[size_t(i * 3) % kRainbow.size()])
            .At({float(i % 7 - 3) * 0.5f, 0.45f + 0.75f * float(i / 7), 0.36f})
            .Bevel(0);
    }
    map.Fixture(b.Build(), at, {4, 2.4f, 0.9f}, yaw);
}

// The counter's 1.4 is above the kit's limit of 1.3, so nobody can stand on it under the awning.
// Posts and awning have no collision.
void AddStall(HideoutKit& map, Vec2 at, Color awning, float yaw) {
    MeshBuilder b;
    b.Box({4, 1.4f, 1.8f}, kWood).At(kUp * 0.7f).Patterned(Pattern::Planks, 1.5f);
    for (const float z : {-0.8f, 0.8f}) b.Box({0.16f, 3, 0.16f}, kBrown).At({1.9f, 1.5f, z}).Mirrored();
    for (int i = 0; i < 5; ++i) {
        const float x = float(i - 2) * 0.9f;
        // The turn lays the prism's length along x, so five strips of 0.9 join into an awning 4.5
        // wide with its ridge along the counter.
        b.Prism({{-1.4f, 0}, {1.4f, 0}, {0, 0.7f}}, 0.9f, i % 2 ? kSnow : awning).At({x, 3, 0}).Turned({0, 90, 0});
        // Drawn in to 0.8 of the strips' spacing, the outer wares end at x = 1.74, within the
        // counter's edge at 2.
        b.Dome({0.6f, 0.35f, 1.1f}, kRainbow[size_t(i)]).At({x * 0.8f, 1.4f, 0});
    }
    map.Fixture(b.Build(), at, {4, 1.4f, 1.8f}, yaw);
}

void AddContainer(HideoutKit& map, Vec2 at, Color color, float yaw) {
    const Vec3 size{7, 2.8f, 2.8f};
    MeshBuilder b;
    b.Box(size, color).At(kUp * 1.4f);
    // Seven ribs from x = -3.24 to 3.24, a little taller and deeper than the box so that they
    // stand out 0.06 on its long sides.
    for (int rib = -3; rib <= 3; ++rib) {
        b.Box({0.3f, 2.84f, 2.92f}, color.Darker(0.14f)).At({float(rib) * 1.08f, 1.42f, 0}).Bevel(0);
    }
    for (const float z : {-0.25f, 0.25f}) b.Box({7.1f, 2.3f, 0.08f}, kSilver).At({0, 1.4f, z}).Bevel(0);
    map.Fixture(b.Build(), at, size, yaw);
}

}  // namespace

HunterSeeker_MapManager& Farmyard(Object& root) {
    const Finishing barn{kCoral, Pattern::Planks, 2.5f}, hedge{kForest, Pattern::Dots, 0.9f};
    HideoutKit map(root, {.floor = {kGrass, Pattern::Checker, 4}, .walls = {kWood, Pattern::Planks}, .trim = kCream},
                   PropKind::Sturdy);
    map.Floor({-2.5f, -16}, {2.5f, 12}, {kSand, Pattern::Dots, 1.5f});
    map.Floor({-20, 2}, {-7, 16}, {kWood, Pattern::Planks, 3});
    map.Floor({8, 4}, {20, 16}, {kSoil, Pattern::Stripes, 2});
    // The barn uses the yard's own walls for its west and north sides. Its two doorways are gaps
    // of 5 between wall ends, 4.4 once the walls' thickness is taken off.
    map.Wall({-20, 2}, {-16, 2}, barn);
    map.Wall({-11, 2}, {-7, 2}, barn);
    map.Wall({-7, 2}, {-7, 7}, barn);
    map.Wall({-7, 12}, {-7, 16}, barn);
    map.Wall({8, 4}, {13, 4}, hedge, 1);
    map.Wall({8, 4}, {8, 10}, hedge, 1);
    map.Wall({9, -9}, {14, -9}, hedge, 1);
    AddFountain(map, {0, 7}, kStone);
    AddCart(map, {-10, -8}, 70);
    AddTree(map, {-16, -4}, themes::kAutumn, 0);
    AddTree(map, {16, -3}, themes::kAutumn, 1);
    AddTree(map, {4.5f, 14}, themes::kAutumn, 2);

    // Heaps share one random stream, so changing a count or a place here also moves the props laid
    // after it. This centre is near the wall on purpose of its number: the wall's face is at z =
    // 15.7, so no prop lies beyond 14.85.
    map.Heap(HayBale(), {-15.5f, 14.5f}, 5);
    map.Heap(MilkChurn(), {-18.5f, 5}, 3);
    map.Heap(Sack(), {-10, 14.5f}, 4);
    map.Heap(Pumpkin(), {16, 12}, 5);
    map.Heap(PottedPlant(), {10.5f, 6.5f}, 3);
    map.Heap(Beehive(), {18, -14}, 4);
    map.Heap(Toadstool(), {11, -6.5f}, 3);
    map.Heap(Stump(), {-18, -7}, 3);
    map.Heap(Barrel(), {-16, -14.5f}, 4);
    map.Heap(Crate(), {-3.5f, 14.5f}, 4);
    map.Strew(20);
    // The kit ends here, but the manager that it refers to was added to the root and stays with
    // it.
    return map.Map();
}

HunterSeeker_MapManager& DollsHouse(Object& root) {
    const Finishing paper{kMint, Pattern::Stripes, 1.4f}, rose{kPink, Pattern::Dots, 1.2f};
    HideoutKit map(root, {.floor = {kWood, Pattern::Planks, 3}, .walls = {kSky, Pattern::Dots, 1.4f}, .trim = kSnow},
                   PropKind::Sturdy);
    map.Floor({-20, 0}, {-6, 16}, {kLilac, Pattern::Dots, 2});
    map.Floor({6, 0}, {20, 16}, {kCream, Pattern::Checker, 3});
    map.Floor({-17, -13}, {-9, -4}, {kCoral, Pattern::Waves, 2});
    map.Floor({9, -13}, {17, -4}, {kLime, Pattern::Tiles, 2});
    map.Floor({-2, -16}, {2, 13}, {kPurple, Pattern::Stripes, 2});
    // Both halves of the house mirror each other. A doorway from z = 6 to 11 joins each back room
    // to the hall, and the front rooms are open to it south of z = -4.
    for (const float side : {-1.f, 1.f}) {
        map.Wall({side * 6, 16}, {side * 6, 11}, rose);
        map.Wall({side * 6, 6}, {side * 6, -4}, rose);
        map.Wall({side * 6, 0}, {side * 11, 0}, paper);
        map.Wall({side * 16, 0}, {side * 20, 0}, paper);
    }
    AddBed(map, {-13, 13.2f});
    AddSofa(map, {-18.5f, -8.5f}, kBlue, 90);
    AddTable(map, {13, 8}, kCoral);
    AddShelves(map, {0, 15.2f}, 180);
    AddShelves(map, {19.2f, -8}, -90);
    // Decor has no collider and takes no room, so characters pass through and props may lie below.
    map.Decor(scenery::Balloons(), {19, 0, -1.2f});

    map.Heap(Teddy(), {-9, 14.5f}, 4);
    map.Heap(FloorLamp(), {-8, 2}, 3);
    map.Heap(Books(), {-4, 14}, 3);
    map.Heap(Stool(), {13, 10.5f}, 4);
    map.Heap(PottedPlant(), {18.5f, 14.5f}, 3);
    map.Heap(GiftBox(), {18, -14}, 5);
    map.Heap(ToyBlock(), {8.5f, -2}, 4);
    map.Heap(BeachBall(), {11, -14.5f}, 3);
    map.Heap(Armchair(), {-15, -14}, 3);
    map.Heap(Television(), {-8, -2}, 2);
    map.Heap(Suitcase(), {-18.5f, 4}, 3);
    // Eleven kinds are heaped above, so 22 gives two of each if they all find room.
    map.Strew(22);
    return map.Map();
}

HunterSeeker_MapManager& Bazaar(Object& root) {
    const Finishing clay{kCoral, Pattern::Bricks}, plaster{kCream, Pattern::Bricks};
    HideoutKit map(root, {.floor = {kSand, Pattern::Tiles, 3}, .walls = plaster, .trim = kTeal}, PropKind::Shootable);
    map.Floor({-20, 5}, {-8, 16}, {kMint, Pattern::Checker, 2});
    map.Floor({9, 3}, {20, 16}, {kLilac, Pattern::Tiles, 2});
    map.Floor({-4.5f, 1.5f}, {4.5f, 10.5f}, {kSky, Pattern::Checker, 2});
    map.Wall({-20, 5}, {-17, 5}, clay);
    map.Wall({-12, 5}, {-8, 5}, clay);
    map.Wall({-8, 5}, {-8, 11}, clay);
    map.Wall({9, 3}, {15, 3}, clay);
    map.Wall({9, 3}, {9, 7}, clay);
    map.Wall({9, 12}, {9, 16}, clay);
    // Runs from the greater z to the smaller, which Wall accepts, as it takes the absolute
    // difference.
    map.Wall({-14, -7}, {-14, -11}, plaster);
    map.Wall({14, -9}, {20, -9}, plaster);
    AddFountain(map, {0, 6}, kCream);
    AddStall(map, {-8, -3}, kPurple, 90);
    AddStall(map, {8, -5}, kBlue, 90);
    AddStall(map, {0, 14}, kMagenta, 0);
    AddTree(map, {-18, -1}, themes::kBeach, 0);
    AddTree(map, {17, -4}, themes::kBeach, 1);

    map.Heap(Jar(), {-14.5f, 14.5f}, 5);
    map.Heap(PottedPlant(), {-10, 7}, 3);
    map.Heap(Cactus(), {18, 14}, 4);
    map.Heap(Stool(), {12, 5.5f}, 3);
    map.Heap(MelonBasket(), {10.5f, -5}, 4);
    map.Heap(Sack(), {-10.5f, -3}, 4);
    map.Heap(Barrel(), {18, -14}, 4);
    map.Heap(Crate(), {-18, -14}, 4);
    map.Heap(Pumpkin(), {4.5f, 14.5f}, 3);
    map.Heap(Suitcase(), {-9, -14.5f}, 3);
    map.Strew(20);
    return map.Map();
}

HunterSeeker_MapManager& Depot(Object& root) {
    const Finishing shed{kSky, Pattern::Planks, 2.5f};
    HideoutKit map(root, {.floor = {kSilver, Pattern::Tiles, 4}, .walls = {kSoil, Pattern::Bricks}, .trim = kSlate},
                   PropKind::Shootable);
    map.Floor({-3, -16}, {3, 16}, {kStone, Pattern::Dots, 2});
    map.Floor({7, 4}, {20, 16}, {kCream, Pattern::Checker, 3});
    // Dashes 2 long with gaps of 5, starting at z = -14, -7, 0, 7 and 14; the last ends at the
    // yard's edge. Laid after the road, they lie on top of it.
    for (float z = -14; z < 15; z += 7) map.Floor({-0.2f, z}, {0.2f, z + 2}, {kYellow});
    map.Wall({7, 4}, {11, 4}, shed);
    map.Wall({16, 4}, {20, 4}, shed);
    map.Wall({7, 4}, {7, 10}, shed);
    AddContainer(map, {-11, 9}, kOrange, 0);
    AddContainer(map, {-16, 1}, kTeal, 0);
    AddContainer(map, {-8.5f, -7}, kPurple, 90);
    AddContainer(map, {11, -6}, kBlue, 0);
    // Stands in the middle of the road and splits it: turned by 90, it covers x = -1.4 to 1.4 and
    // z = 4.5 to 11.5, with a lane on either side.
    AddContainer(map, {0, 8}, kLime, 90);
    AddTable(map, {14, 14.4f}, kStone);
    for (const Vec2& at : {Vec2{-4, 14.8f}, Vec2{19, -1}, Vec2{-19, -8}}) {
        map.Fixture(scenery::Lamp(themes::kDesert), at, {0.3f, 3, 0.3f});
    }

    map.Heap(OilDrum(), {-15, 14.6f}, 5);
    map.Heap(Crate(), {-9, 11.5f}, 3);
    map.Heap(Tyres(), {18, 8}, 4);
    map.Heap(Stool(), {10, 6.5f}, 3);
    map.Heap(TrafficCone(), {5, -1}, 4);
    map.Heap(Dustbin(), {18, -14}, 4);
    map.Heap(Hydrant(), {-17, -2}, 3);
    map.Heap(Suitcase(), {11, -9}, 3);
    map.Heap(Barrel(), {-17, -14}, 4);
    map.Heap(Cactus(), {3.5f, 14.5f}, 3);
    map.Strew(20);
    return map.Map();
}

}  // namespace kv
