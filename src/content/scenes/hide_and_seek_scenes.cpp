/*
 * Builds two hide-and-seek games, one with hammers and one with guns, from a common frame. Each
 * scene makes its own player, pool, HUD and bot manager, then passes them to AddMatch, which links
 * them, builds the maps and adds the overview camera and the backdrop. AddMatch works on the base
 * types, so whatever is particular to one game has to be set before it is called. The two pictures
 * share AddHuntPicture in the same way.
 */
#include "content/art/backdrops.h"
#include "content/art/palette.h"
#include "content/hide_and_seek/hide_cast.h"
#include "content/hide_and_seek/hide_hud.h"
#include "content/hide_and_seek/hideout_kit.h"
#include "content/hide_and_seek/hideouts.h"
#include "content/hide_and_seek/prop_art.h"
#include "content/prefabs/cameras.h"
#include "content/scenes/mode_scenes.h"
#include "engine/animation/animator.h"
#include "engine/camera/orbit_camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_view.h"
#include "game/characters/player_data_setter.h"
#include "game/foundation/scene_components.h"
#include "game/modes/hide_and_seek/gun_screen.h"
#include "game/modes/hide_and_seek/hide_bot_manager.h"
#include "game/modes/hide_and_seek/hide_manager.h"
#include "game/modes/hide_and_seek/hide_map.h"

namespace kv {
namespace {

using MapBuilder = HunterSeeker_MapManager& (*)(Object&);

Character AddPlayer(Object& scene) {
    // The start is a flat point, so its y becomes the scene's z. The player is placed 0.1 above
    // the ground.
    return BuildPlayer(scene.AddChild("Player", {HideoutKit::kSeekerStart.x, 0.1f, HideoutKit::kSeekerStart.y}));
}

/// Shows the whole map for as long as the roulette is on the screen.
void AddOverview(Object& scene, Object& roulette) {
    auto& camera = scene.AddChild("Overview", {0, 24, -27}, Euler(45, 0, 0)).Add<VirtualCamera>();
    camera.m_priority = 1;
    auto& shown = roulette.Add<CallBackEvent>();
    // The camera follows the enabling and disabling of the roulette object, so hiding the roulette
    // by any route also releases the view.
    shown.onEnable.Listen(camera, [&camera] { camera.SetEnabled(true); });
    shown.onDisable.Listen(camera, [&camera] { camera.SetEnabled(false); });
}

/// What both games need beyond their screen, their player and their bots.
void AddMatch(Object& scene, HunterSeeker_BaseGameManager& game, HunterSeeker_BaseUIManager& screen,
              HunterSeeker_Player& player, HunterSeeker_BotManager& bots, const Theme& theme,
              std::initializer_list<MapBuilder> maps) {
    game.uiManager = screen;
    // The game and the bot manager must refer to the same player, so both are set in one step.
    game.m_player = bots.m_player = player;
    game.m_bots = bots;
    // All the maps are built up front and left inactive. Their order in the list is the order in
    // which the scene names them.
    for (const MapBuilder build : maps) game.maps.emplace_back(build(scene.AddChild("Map")))->Self().SetActive(false);
    scene.AddChild("Skins").Add<PlayerDataSetter>();
    // Dereferences uiHome, so the HUD has to be built before AddMatch is called, as both scenes
    // do.
    AddOverview(scene, *screen.uiHome);
    const Vec3 hall{HideoutKit::kHalfSize.x, 0, HideoutKit::kHalfSize.y};
    AddLandBackdrop(scene, theme, {{-21, 0, -30}, {21, 6, 17}}, {-hall, hall});
}

/// A hunter among props, one of which is making off.
void AddHuntPicture(Object& model, MeshPtr weapon, Color floor, std::initializer_list<MeshPtr> props) {
    AddMesh(model, BoxMesh({6.5f, 0.4f, 3.2f}, floor, Pattern::Checker, 2), kUp * -0.2f);
    const CharacterModel hunter = AddCharacterModel(model.AddChild("Hunter", {1.9f, 0, 0.6f}, Yaw(-45)));
    AddMesh(hunter.rightHand, std::move(weapon));
    // The holding layer gets its full weight before the pose is sampled at time 0, which gives the
    // still model an arm that holds the weapon.
    hunter.animator.SetLayerWeight(kHoldingLayer, 1);
    hunter.animator.Sample("Hold", 0);
    float x = 0.5f;
    // The exchange uses the current x and then moves it 1.4 to the left, so three props stand at
    // 0.5, -0.9 and -2.3.
    for (const MeshPtr& prop : props) AddMesh(model, prop, {std::exchange(x, x - 1.4f), 0, -0.8f});
    AddMesh(model, prop_art::PeekingBarrel(), {-1.2f, 0.3f, 0.9f}, Euler(0, 15, 14));
}

}  // namespace

void HammerHideAndSeekScene(Object& scene) {
    AddMainCamera(scene);
    const Character body = AddPlayer(scene);
    AddOrbitCamera(scene, body);
    AddHideAndSeekPool(scene, 0);
    auto& screen = scene.AddChild("Screen").Add<G2_UIManager>();
    // The HUD on the next line is built for this player, so the player component comes first.
    screen.m_player = MakeHammerPlayer(body);
    AddHammerHud(screen, *screen.m_player);
    auto& bots = scene.AddChild("Bots").Add<G2_BotManager>();
    bots.botPlayer = HammerBot;
    AddMatch(scene, scene.AddChild("Game").Add<G2_GameManager>(), screen, *screen.m_player, bots, themes::kAutumn,
             {Farmyard, DollsHouse});
}

void GunHideAndSeekScene(Object& scene) {
    // The camera object is kept here because MakeGunPlayer takes it; the hammer game has no such
    // need.
    Object& camera = AddMainCamera(scene).Self();
    const Character body = AddPlayer(scene);
    AddHideAndSeekPool(scene, 24);
    auto& screen = scene.AddChild("Screen").Add<G11_UIManager>();
    G11_Player& player = MakeGunPlayer(body, camera);
    player.m_camera = AddOrbitCamera(scene, body);
    // Player and screen refer to each other, and both links are in place before the HUD is built.
    player.m_screen = screen;
    screen.m_player = player;
    AddGunHud(screen, player);
    auto& bots = scene.AddChild("Bots").Add<G11_BotManager>();
    bots.botPlayer = GunBot;
    AddMatch(scene, scene.AddChild("Game").Add<G11_GameManager>(), screen, player, bots, themes::kDesert,
             {Bazaar, Depot});
}

void HammerHideAndSeekPicture(Object& model) {
    // Only the weapon, the floor colour and the props differ from the other picture.
    AddHuntPicture(model, MalletMesh(), palette::kGrass,
                   {prop_art::Pumpkin(), prop_art::Beehive(), prop_art::HayBale()});
}

void GunHideAndSeekPicture(Object& model) {
    AddHuntPicture(model, HunterBlasterMesh(), palette::kSand,
                   {prop_art::Jar(), prop_art::Crate(), prop_art::Cactus()});
}

}  // namespace kv
