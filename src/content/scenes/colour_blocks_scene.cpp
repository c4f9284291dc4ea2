/*
 * Builds the colour-blocks mode: a square floor of coloured blocks on a candy stand, a player,
 * nine bots and a countdown screen. The floor's generator gets the Block builder, the sizes and
 * the colour table, and the stand is drawn from the same size constants so that it fits round the
 * floor. The manager holds the start position, the player and the parent of the bots. The picture
 * function reuses Block and Colors to make a small model of the same game.
 */
#include "content/art/backdrops.h"
#include "content/art/character_model.h"
#include "content/art/palette.h"
#include "content/art/scenery.h"
#include "content/courses/course_scene.h"
#include "content/prefabs/cameras.h"
#include "content/prefabs/racers.h"
#include "content/scenes/mode_scenes.h"
#include "content/screens/map_screens.h"
#include "engine/core/format.h"
#include "engine/render/mesh_builder.h"
#include "game/characters/player_data_setter.h"
#include "game/foundation/timer.h"
#include "game/modes/colour_block/colour_deaths.h"
#include "game/modes/colour_block/colour_manager.h"

namespace kv {
namespace {

constexpr int kBots = 9;
constexpr int kSide = 10;
constexpr float kBlockSize = 3;
// Ten blocks of 3 m make a floor 30 m wide, so it ends 15 m from the middle. The stand, the pool
// and the backdrop all derive from this.
constexpr float kHalfFloor = kSide * kBlockSize / 2;
/// The floor stands this high over a pool of strawberry milk, in a candy country; a fall ends well before the pool.
constexpr float kPoolDepth = 15;
// The lower limit of the bounds given to AddDeadZones, 6 m above the pool's depth of -15.
constexpr float kDeadBelow = -9;

/// Mostly self-lit, so that a block looks like the HUD's swatch from every side.
ColorPair Paint(const char* name, uint32_t rgb) {
    // One value feeds both the flat colour and the material, so the two cannot drift apart.
    return {Color::Hex(rgb), name, {.color = Color::Hex(rgb), .glow = 0.7f}};
}

/// In the order of `ColorEnum`.
SO_G6_ColorData Colors() {
    // A colour is found by its position, counted from 0: index 5 is yellow and 8 is orange.
    // Inserting or moving an entry shifts the meaning of the numbers in ColourBlocksPicture.
    return {{
        Paint("WHITE", 0xffffff),
        Paint("PINK", 0xff8ad0),
        Paint("BLACK", 0x1c1a26),
        Paint("RED", 0xe8202c),
        Paint("DARK BLUE", 0x1a23b8),
        Paint("YELLOW", 0xffe81f),
        Paint("BROWN", 0x80481f),
        Paint("GREY", 0x8c8f99),
        Paint("ORANGE", 0xff8a10),
        Paint("PURPLE", 0x9a30e0),
        Paint("LIGHT BLUE", 0x8ceeff),
        Paint("BLUE", 0x1f8aff),
        Paint("LIME", 0xa8f540),
        Paint("GREEN", 0x16b848),
        Paint("DARK GREEN", 0x0a5a30),
    }};
}

void Block(Object& block) {
    // Half the height of 0.8 below the origin, so that a block's top is at 0 and characters can be
    // placed at height 0.
    constexpr Vec3 kCenter{0, -0.4f, 0};
    static const MeshPtr kMesh = [&] {
        MeshBuilder b;
        // The mesh is 0.08 narrower than the block, which shows a thin joint between neighbours,
        // while the collider below keeps the full width so that there is no gap to catch on. It is
        // white because the colour comes from the material set later.
        b.Box({kBlockSize - 0.08f, 0.8f, kBlockSize - 0.08f}, kWhite).Bevel(0.14f).At(kCenter);
        return b.Build();
    }();
    block.Add<MeshView>(kMesh).m_castsShadow = false;
    block.Add<BoxCollider>(Vec3{kBlockSize, 0.8f, kBlockSize}, kCenter);
}

/// The stand round the floor: striped posts on the corners, a tray under its edge, and the pool far below.
MeshPtr Stand() {
    using namespace palette;
    // The 1 m wide tray is centred at 15.5, so it begins exactly where the floor ends at 15. Its
    // top, at -0.9, lies 0.1 under the bottom of the blocks.
    constexpr float kEdge = kHalfFloor + 0.5f, kTop = -0.9f;
    MeshBuilder b;
    for (const float side : {-1.f, 1.f}) {
        // This pair is 32 long and covers the corners; the other pair is 30 long and fits between
        // them, so the boxes meet without overlapping.
        b.Box({kEdge * 2 + 1, 0.7f, 1}, kSnow).Patterned(Pattern::Stripes, 1.5f).At({0, kTop - 0.35f, side * kEdge});
        b.Box({1, 0.7f, kEdge * 2 - 1}, kSnow).Patterned(Pattern::Stripes, 1.5f).At({side * kEdge, kTop - 0.35f, 0});
    }
    int corner = 0;
    for (const Vec2& at : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
        const Vec3 foot{at.x * (kEdge + 0.6f), -kPoolDepth, at.y * (kEdge + 0.6f)};
        // Takes every second colour of the rainbow: 0, 2, 4, 6. The remainder keeps the index
        // within the palette if it is shorter.
        const Color flavour = kRainbow[size_t(corner++ * 2) % kRainbow.size()];
        // A post is 17.5 long and its centre is 8.75 above the foot, so it runs from the pool at
        // -15 up to 2.5 above the floor. The ball and ring are then set on its top.
        b.Cylinder(1.1f, kPoolDepth + 2.5f, kSnow)
            .Patterned(Pattern::Stripes, 1.2f)
            .At(foot + kUp * (kPoolDepth / 2 + 1.25f));
        b.Ball(1.6f, flavour).At(foot + kUp * (kPoolDepth + 3.2f));
        b.Torus(1.4f, 0.35f, kSnow).At(foot + kUp * (kPoolDepth + 2.6f));
    }
    // Under the middle, where only a dropped block lets it be seen; they stop under the blocks.
    constexpr float kLeg = kPoolDepth + kTop;
    // The remainder picks the side in x and the quotient the side in z, so 0 to 3 visit the four
    // corners of a square, 6.75 from the middle on each axis.
    for (int leg = 0; leg < 4; ++leg) {
        const Vec3 at = Vec3{leg % 2 ? 1.f : -1.f, 0, leg / 2 ? 1.f : -1.f} * (kHalfFloor * 0.45f);
        b.Cylinder(0.7f, kLeg, kPink.Darker(0.1f))
            .Patterned(Pattern::Stripes, 1.2f)
            .At(at + kUp * (-kPoolDepth + kLeg / 2));
    }
    // The pool's rim.
    const float rim = kEdge + 4;
    for (const float side : {-1.f, 1.f}) {
        b.Box({rim * 2 + 2, 1.4f, 2}, kCream).Patterned(Pattern::Dots, 1).At({0, -kPoolDepth + 0.2f, side * rim});
        b.Box({2, 1.4f, rim * 2 - 2}, kCream).Patterned(Pattern::Dots, 1).At({side * rim, -kPoolDepth + 0.2f, 0});
    }
    return b.Build();
}

void AddStand(Object& scene) {
    Object& stand = scene.AddChild("Stand");
    AddMesh(stand, Stand());
    // The water reaches 19.5 from the middle, which is the centre line of the rim, so the rim
    // hides its edge. Change this together with the rim in Stand.
    const float pool = (kHalfFloor + 4.5f) * 2;
    const Material ripples{.scroll = {0.04f, 0.02f}};
    AddMesh(stand, BoxMesh({pool, 1, pool}, themes::kCandy.water, Pattern::Waves, 4), kUp * -(kPoolDepth + 0.3f),
            kNoRotation, ripples)
        .m_castsShadow = false;
    // One metre beyond the outer side of the rim at 20.5, so the land starts clear of it.
    const float outside = kHalfFloor + 6.5f;
    AddLandBackdrop(scene, themes::kCandy, Bounds{Vec3{-outside, -kPoolDepth, -outside}, Vec3{outside, 0, outside}},
                    Bounds{Vec3{-outside, -kPoolDepth, -outside}, Vec3{outside, 0, outside}});
}

void AddBot(Object& parent, int number) {
    // Nine bots stand 40 degrees apart on a circle of 6 m; the half turn added to their rotation
    // makes them face the middle.
    const Quat side = Yaw(360.0f * float(number) / kBots);
    const Character bot = BuildBot(parent.AddChild(Format("Bot {}", number), side * kForward * 6.0f, side * Yaw(180)));
    auto& mind = bot.object.Add<AIColorBlockBehaviour>();
    mind.m_normalMovement = bot.movement;
    bot.brain.SetAIBehaviour(mind);
    AddRespawn<BaseAIRespawn>(bot);
    bot.object.Add<AIColorDeathEvent>().m_aiColor = mind;
    Object& detector = bot.object.AddChild("Detector");
    // Centred 1.1 ahead with a radius of 0.6, it covers from 0.5 to 1.7 m in front of the bot and
    // leaves out the bot's own middle.
    detector.Add<SphereCollider>(0.6f, Vec3{0, 0.9f, 1.1f}).SetTrigger().SetLayer(PhysicsLayer::Sensor);
    detector.Add<PlayerDetector>().m_ai = mind;
}

void AddHud(G6_UIManager& screen) {
    using namespace ui;
    const kit::ModeScreen parts = kit::AddCountdownScreen(screen, At(kTop, {0, -40}, {700, 70}), 52,
                                                          At(kTop, {0, -14}, {560, 116}), kit::kWindow);
    // Read only after AddCountdownScreen has been given the screen, since nothing else in this
    // function sets the panel.
    Object& panel = *screen.m_panelCD;
    screen.m_colorImage = AddPanel(panel, "Swatch", At(kMidLeft, {14, 3}, {130, 88}),
                                   {.radius = 16, .outline = 5, .outlineColor = kWhite});
    AddLabel(panel, "Order", At(kTop, {16, -10}, {260, 28}), "Stand on", {.size = 26});
    screen.m_colorText = AddLabel(panel, "Colour", At(kCenter, {16, -12}, {270, 56}), "", {.size = 50});
    screen.Self().Add<Timer>().m_txt =
        AddLabel(panel, "Clock", At(kMidRight, {-14, 2}, {104, 70}), "", {.size = 60, .color = kit::kGold});

    parts.end.win.detail.SetText("You outlasted them all!");
    kit::ReplayButton(parts.end.win, true);
    parts.end.lose.detail.SetText("Wrong colour!");
    kit::ReplayButton(parts.end.lose, false);
    // Offered on the losing panel alone.
    screen.m_reviveButton = kit::ReviveButton(parts.end.lose);
}

}  // namespace

void ColourBlocksScene(Object& scene) {
    AddMainCamera(scene);
    scene.AddChild("Mode").Add<G6_GameManager>();
    // The object sits on the floor's corner, at -15 on both axes, so that the floor is centred on
    // the scene.
    auto& floor = scene.AddChild("Floor", {-kHalfFloor, 0, -kHalfFloor}).Add<LevelGenerator>();
    floor.m_block = Block;
    floor.m_blockSize = kBlockSize;
    floor.m_size = kSide;
    floor.m_colorData = Colors();
    AddStand(scene);
    AddDeadZones(scene, {{-80, kDeadBelow, -80}, Vec3{80}});

    auto& manager = scene.AddChild("Manager").Add<G6_AIManager>();
    // The middle of the floor is a joint, since five blocks lie on each side. Half a block along
    // both axes puts the start on the middle of a block instead.
    manager.m_spawnPos = {kBlockSize / 2, 0, -kBlockSize / 2};
    const Character player = BuildPlayer(scene.AddChild("Player", manager.m_spawnPos));
    manager.m_player = AddRespawn<PlayerRespawn>(player);
    player.object.Add<ColorDeathAddon>();
    // High up, to see the whole floor.
    AddFreeLookCamera(scene, player).m_middle = {.pitch = 36, .distance = 13};

    // Set before the loop, which dereferences it to place the bots.
    manager.m_aiParent = scene.AddChild("Bots");
    for (int number = 0; number < kBots; ++number) AddBot(*manager.m_aiParent, number);
    scene.AddChild("Skins").Add<PlayerDataSetter>();
    AddHud(scene.AddChild("Screen").Add<G6_UIManager>());
}

void ColourBlocksPicture(Object& model) {
    constexpr int kColumns = 4;
    const SO_G6_ColorData colors = Colors();
    int place = 0;
    for (int color : {5, 9, 12, 3, 11, 1, 8, 10, 3, 13, 0, 5}) {
        // Integer division fills rows of four: place 6 becomes column 2, row 1. That is the orange
        // block, and the player's model is put on the same spot below.
        const Vec3 at = Vec3(place % kColumns, 0, place / kColumns) * kBlockSize;
        model.Spawn(Block, at).Get<MeshView>().m_material = colors.m_colorDict[color].m_mat;
        ++place;
    }
    Object& standing = model.AddChild("Player", Vec3{2, 0, 1} * kBlockSize);
    standing.SetLocalScale(2);
    AddCharacterModel(standing, 3);
}

}  // namespace kv
