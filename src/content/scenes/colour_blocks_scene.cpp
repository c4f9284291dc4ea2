#include "content/art/backdrops.h"
#include "content/art/character_model.h"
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
constexpr float kHalfFloor = kSide * kBlockSize / 2;

/// Mostly self-lit, so that a block looks like the HUD's swatch from every side.
ColorPair Paint(const char* name, uint32_t rgb) {
    return {Color::Hex(rgb), name, {.color = Color::Hex(rgb), .glow = 0.7f}};
}

/// In the order of `ColorEnum`.
SO_G6_ColorData Colors() {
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
    constexpr Vec3 kCenter{0, -0.4f, 0};
    static const MeshPtr kMesh = [&] {
        MeshBuilder b;
        b.Box({kBlockSize - 0.08f, 0.8f, kBlockSize - 0.08f}, kWhite).Bevel(0.14f).At(kCenter);
        return b.Build();
    }();
    block.Add<MeshView>(kMesh).m_castsShadow = false;
    block.Add<BoxCollider>(Vec3{kBlockSize, 0.8f, kBlockSize}, kCenter);
}

void AddBot(Object& parent, int number) {
    const Quat side = Yaw(360.0f * float(number) / kBots);
    const Character bot = BuildBot(parent.AddChild(Format("Bot {}", number), side * kForward * 6.0f, side * Yaw(180)));
    auto& mind = bot.object.Add<AIColorBlockBehaviour>();
    mind.m_normalMovement = bot.movement;
    bot.brain.SetAIBehaviour(mind);
    AddRespawn<BaseAIRespawn>(bot);
    bot.object.Add<AIColorDeathEvent>().m_aiColor = mind;
    Object& detector = bot.object.AddChild("Detector");
    detector.Add<SphereCollider>(0.6f, Vec3{0, 0.9f, 1.1f}).SetTrigger().SetLayer(PhysicsLayer::Sensor);
    detector.Add<PlayerDetector>().m_ai = mind;
}

void AddHud(G6_UIManager& screen) {
    using namespace ui;
    const kit::ModeScreen parts = kit::AddCountdownScreen(screen, At(kTop, {0, -40}, {700, 70}), 52,
                                                          At(kTop, {0, -14}, {560, 116}), kit::kWindow);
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
    screen.m_reviveButton = kit::ReviveButton(parts.end.lose);
}

}  // namespace

void ColourBlocksScene(Object& scene) {
    AddMainCamera(scene);
    scene.AddChild("Mode").Add<G6_GameManager>();
    auto& floor = scene.AddChild("Floor", {-kHalfFloor, 0, -kHalfFloor}).Add<LevelGenerator>();
    floor.m_block = Block;
    floor.m_blockSize = kBlockSize;
    floor.m_size = kSide;
    floor.m_colorData = Colors();
    AddSkyBackdrop(scene, themes::kCandy, std::array{Vec3{0}}, kHalfFloor + 20);
    AddDeadZones(scene, {{-80, -9, -80}, Vec3{80}});

    auto& manager = scene.AddChild("Manager").Add<G6_AIManager>();
    manager.m_spawnPos = {kBlockSize / 2, 0, -kBlockSize / 2};
    const Character player = BuildPlayer(scene.AddChild("Player", manager.m_spawnPos));
    manager.m_player = AddRespawn<PlayerRespawn>(player);
    player.object.Add<ColorDeathAddon>();
    // High up, to see the whole floor.
    AddFreeLookCamera(scene, player).m_middle = {.pitch = 36, .distance = 13};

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
        const Vec3 at = Vec3(place % kColumns, 0, place / kColumns) * kBlockSize;
        model.Spawn(Block, at).Get<MeshView>().m_material = colors.m_colorDict[color].m_mat;
        ++place;
    }
    Object& standing = model.AddChild("Player", Vec3{2, 0, 1} * kBlockSize);
    standing.SetLocalScale(2);
    AddCharacterModel(standing, 3);
}

}  // namespace kv
