/*
 * Lays out the town of the base mode: a street along Z with the conveyor belt in its middle, three
 * plots on either side, hedges that close the gaps, and places kept free for other things.
 * AddBaseMap builds it all below one root, first the street, then the belt, then a base for each
 * plot through BuildBase. The positions derive from a few shared measures, so a change of street
 * width or base pitch moves ground, hedges, bases and most free spots together. The result is
 * handed back as references into the scene.
 */
#include "content/base/base_map.h"

#include "content/art/backdrops.h"
#include "content/art/palette.h"
#include "content/art/scenery.h"
#include "content/base/base_building.h"
#include "content/base/brainrot_prefab.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_view.h"
#include "engine/ui/world_label.h"
#include "game/modes/base/brainrot_spawner_manager.h"
#include "game/modes/base/label_spacing.h"

namespace kv {

using namespace palette;

namespace {

constexpr float kStreetHalfWidth = 13, kStreetHalfLength = 42;
constexpr float kBeltHalfLength = 38, kBeltWidth = 3.6f, kBeltHeight = 0.12f;
constexpr float kBaseX = kStreetHalfWidth + base_size::kFront, kBasePitch = 26;
// This is the half width of the whole town, 22 + 21 = 43. The base's own, which is 9, is written
// base_size::kHalfWidth here.
constexpr float kHalfWidth = kBaseX - base_size::kBack;
constexpr float kNookDepth = 7;  // of the open ground between two bases

struct Plot {
    float side;  ///< of the belt
    float row;
    Color color;
};
// The order counts: AddBaseMap gives the first plot to the player and the others to rivals.
constexpr Plot kPlots[] = {{-1, 0, kBlue},   {1, 0, kCoral}, {-1, -1, kPurple},
                           {1, -1, kOrange}, {-1, 1, kPink}, {1, 1, kTeal}};

/// At that place, turned towards the belt.
Pose Spot(float x, float z) { return {{x, 0, z}, Yaw(x < 0 ? 90 : -90)}; }

void AddHedge(Object& map, Vec3 center, Vec2 size) {
    constexpr float kHeight = 1.5f, kBarrierHeight = 30;
    AddMesh(map, BoxMesh({size.x, kHeight, size.y}, kForest, Pattern::Dots), center + kUp * (kHeight / 2));
    map.Add<BoxCollider>(Vec3{size.x, kHeight, size.y}, center + kUp * (kHeight / 2));
    map.Add<BoxCollider>(Vec3{size.x, kBarrierHeight, size.y}, center + kUp * (kBarrierHeight / 2))
        .SetLayer(PhysicsLayer::Barrier);
}

/// One side of the belt. No ground lies under other ground or under a base: hidden pixels cost as much as seen ones.
void LayGround(Object& map, float side) {
    // The first range is measured outwards from the belt and mirrored by side, the second is plain
    // Z. The slab is 0.2 thick and lowered by 0.1, so its top is at y = 0, level with the collider
    // from AddStreet.
    const auto lay = [&](Vec2 across, Vec2 along, Color color, Pattern pattern, float repeat) {
        MeshBuilder b;
        b.Box({across.y - across.x, 0.2f, along.y - along.x}, color).Bevel(0).Patterned(pattern, repeat);
        AddMesh(map, b.Build(), {side * (across.x + across.y) / 2, -0.1f, (along.x + along.y) / 2}).m_castsShadow =
            false;
    };
    lay({kBeltWidth / 2, kStreetHalfWidth}, {-kStreetHalfLength, kStreetHalfLength}, kSand, Pattern::Tiles, 2);
    for (const float row : {-2.f, -1.f, 0.f, 1.f}) {
        // The strip between the base at this row and the next one: row 0 gives z = 9 to 17. At the
        // ends there is no further base, so the clamp cuts row -2 from -43 to -35 down to -42 to
        // -35.
        const Vec2 gap{row * kBasePitch + base_size::kHalfWidth, (row + 1) * kBasePitch - base_size::kHalfWidth};
        lay({kStreetHalfWidth, kHalfWidth}, glm::clamp(gap, -kStreetHalfLength, kStreetHalfLength), kGrass,
            Pattern::Checker, 4);
    }
}

void AddStreet(Object& map) {
    const Theme& theme = themes::kMeadow;
    // One box, with its top at y = 0, carries everyone on the street and in the yards, since
    // neither the ground slabs nor the yard floors have colliders.
    map.Add<BoxCollider>(Vec3{2 * kHalfWidth, 2, 2 * kStreetHalfLength + 2}, -kUp);
    for (const float side : {-1.f, 1.f}) {
        LayGround(map, side);
        // Here side picks an end of the street, while in the rest of the loop it picks a side of
        // the belt.
        AddHedge(map, {0, 0, side * kStreetHalfLength}, {2 * kStreetHalfWidth + 2, 1.2f});
        for (const float end : {-1.f, 1.f}) {
            const float edge = kBasePitch + base_size::kHalfWidth;
            AddHedge(map, {side * (kStreetHalfWidth + 0.4f), 0, end * (edge + kStreetHalfLength) / 2},
                     {1.2f, kStreetHalfLength - edge});

            // A hedge 7 back from the street closes the gap between two bases, which is 26 - 18 =
            // 8 long. The ground in front of it stays open and is used by FindFreeSpots.
            const Vec3 nook{side * (kStreetHalfWidth + kNookDepth), 0, end * kBasePitch / 2};
            AddHedge(map, nook, {1.2f, kBasePitch - 2 * base_size::kHalfWidth});
            for (int i = 0; i < 2; ++i) {
                AddMesh(map, scenery::Tree(theme, i), nook + Vec3{side * (3.5f + 11 * float(i)), 0, i % 2 ? 1 : -0.6f});
            }
            AddMesh(map, scenery::Tree(theme, 3), {side * (kStreetHalfWidth + 5), 0, end * (edge + 4)});
            AddMesh(map, scenery::Lamp(theme), {side * (kStreetHalfWidth - 0.6f), 0, end * (edge + 0.5f)});
        }
    }
}

/// The hut at either end of the belt, with its mouth towards +Z.
void AddTunnel(Object& hut, Color color) {
    MeshBuilder b;
    b.Box({1.2f, 4, 5}, color).Patterned(Pattern::Bricks, 1.2f).At({2.6f, 2, -1}).Mirrored();
    b.Box({7.2f, 1.2f, 5.6f}, kSnow).Bevel(0.25f).At({0, 4.5f, -1});
    // The dark box fills the hut up to z = 0.8, while the walls reach 1.5, so it looks like a deep
    // mouth.
    b.Box({4.2f, 4, 4}, kInk).At({0, 2, -1.2f});
    b.Dome({5, 2, 4.5f}, color).At({0, 5.1f, -1});
    b.Add(scenery::Balloons(0)).At({4, 0, 1}).Mirrored();
    AddMesh(hut, b.Build());
    hut.Add<BoxCollider>(Vec3{6.4f, 5, 5}, Vec3{0, 2.5f, -1});
    hut.Add<BoxCollider>(Vec3{6.4f, 30, 5}, Vec3{0, 15, -1}).SetLayer(PhysicsLayer::Barrier);
}

/// A gantry over the belt, with the two countdowns on the side that faces down the street.
void AddCountdowns(BrainrotSpawnerManager& conveyor, Vec3 at) {
    Object& gantry = conveyor.Self().AddChild("Countdowns", at);
    MeshBuilder b;
    b.Cylinder(0.2f, 6, kSnow).At({3.6f, 3, 0}).Mirrored();
    b.Box({9.4f, 2.9f, 0.4f}, kGold).Bevel(0.15f).At({0, 7.2f, 0});
    b.Box({9, 2.5f, 0.5f}, kNavy).At({0, 7.2f, 0});
    AddMesh(gantry, b.Build());
    for (const float x : {-3.6f, 3.6f}) gantry.Add<CylinderCollider>(0.2f, 6, Vec3{x, 3, 0});

    // The turn makes the text face +Z, and 0.3 puts it just in front of the navy board, whose face
    // is at 0.25.
    Object& face = gantry.AddChild("Face", {0, 7.2f, 0.3f}, Yaw(180));
    const auto addLine = [&](float y, const char* promise, Color color) -> ui::WorldLabel& {
        ui::AddWorldLabel(face, {-1.3f, y, 0}, promise, {.size = 0.85f, .color = color}, ui::Facing::Fixed);
        return ui::AddWorldLabel(face, {2.9f, y, 0}, "", {.size = 0.85f}, ui::Facing::Fixed);
    };
    // Only the empty label on each line is returned and stored, for the manager to write the time
    // into; the wording beside it does not change.
    conveyor.textLegendary = addLine(0.55f, "Legendary in", kYellow);
    conveyor.textAncient = addLine(-0.55f, "Ancient in", kCoral);
}

BrainrotSpawnerManager& AddConveyor(Object& map) {
    Object& root = map.AddChild("Conveyor");
    // The box is centred on y = 0, so half of its height shows and its top is at kBeltHeight.
    // Scroll counts in pattern repeats, hence the division by the pattern size: the belt then
    // appears to move at the riders' speed.
    AddMesh(root, BoxMesh({kBeltWidth, 2 * kBeltHeight, 2 * kBeltHalfLength}), {}, kNoRotation,
            {.color = kMagenta,
             .pattern = Pattern::Tiles,
             .patternSize = kBeltWidth / 2,
             .scroll = {0, -kBrainrotSpeed / (kBeltWidth / 2)}});
    MeshBuilder rails;
    rails.Box({0.35f, 0.4f, 2 * kBeltHalfLength}, kYellow)
        .Patterned(Pattern::Stripes)
        .At({kBeltWidth / 2 + 0.15f, 0, 0})
        .Mirrored();
    AddMesh(root, rails.Build());
    root.Add<BoxCollider>(Vec3{kBeltWidth + 0.6f, 2 * kBeltHeight, 2 * kBeltHalfLength});
    AddTunnel(root.AddChild("Entrance", {0, 0, -kBeltHalfLength}), kPurple);
    AddTunnel(root.AddChild("Exit", {0, 0, kBeltHalfLength}, Yaw(180)), kTeal);

    auto& conveyor = root.Add<BrainrotSpawnerManager>();
    // Half a metre behind the hut's origin and so inside its dark box, which hides riders as they
    // appear; the end point does the same at the other hut.
    conveyor.startPos = root.AddChild("Start", {0, kBeltHeight, -kBeltHalfLength - 0.5f});
    conveyor.endPos = root.AddChild("End", {0, kBeltHeight, kBeltHalfLength + 0.5f});
    conveyor.brainrotContainer = root.AddChild("Riders");
    AddCountdowns(conveyor, {0, 0, -20});
    return conveyor;
}

FreeSpots FindFreeSpots() {
    // The nook spots lie between the bases, centred on z = 13 and -13. Displays are 3.5 across, so
    // offsets of 1.85 leave 0.2 between two of them and keep the pair within the 8 of the gap.
    constexpr float kNookX = kStreetHalfWidth + 3, kNookZ = kBasePitch / 2, kKerbX = kStreetHalfWidth - 2.4f;
    return {
        .stalls = {Spot(-kNookX, -kNookZ), Spot(-kNookX, kNookZ)},
        .weaponDisplay = {Spot(kNookX - 1, -kNookZ - 1.85f), Spot(kNookX - 1, -kNookZ + 1.85f),
                          Spot(kNookX - 1, kNookZ - 1.85f), Spot(kNookX - 1, kNookZ + 1.85f)},
        .adZones = {Spot(-kKerbX, 7), Spot(kKerbX, -7), Spot(-kKerbX, -19), Spot(kKerbX, 19)},
        .skinPads = {Spot(-9, -38), Spot(9, -38), Spot(-9, 38), Spot(9, 38)},
        .luckyBlocks = {Spot(-6.5f, 15), Spot(6.5f, -13), Spot(-6.5f, -15), Spot(6.5f, 13)},
    };
}

}  // namespace

BaseMap AddBaseMap(Object& scene) {
    Object& root = scene.AddChild("Map");
    AddStreet(root);
    BaseMap map{.root = root, .conveyor = AddConveyor(root), .spots = FindFreeSpots()};
    for (const Plot& plot : kPlots) {
        const Pose pose = Spot(plot.side * kBaseX, plot.row * kBasePitch);
        // Has to be read before the push below, as the empty list is what marks the first plot as
        // the player's.
        const BaseOwner owner = map.bases.empty() ? BaseOwner::Player : BaseOwner::Rival;
        map.bases.push_back(&BuildBase(root.AddChild("Base", pose.position, pose.rotation), plot.color, owner));
        // One spot per base and in the same order, so an index into bases also fits beltSpots.
        map.beltSpots.emplace_back(root.AddChild("Belt Spot", {plot.side * 3.2f, 0, plot.row * kBasePitch}));
    }
    // On the root, so that the street, the belt and all bases are below the surface.
    root.Add<NavSurface>();
    root.AddChild("Label Spacing").Add<LabelSpacing>();
    const Bounds town{{-kHalfWidth, 0, -kStreetHalfLength}, {kHalfWidth, 8, kStreetHalfLength}};
    AddLandBackdrop(scene, themes::kMeadow, town, town);
    return map;
}

}  // namespace kv
