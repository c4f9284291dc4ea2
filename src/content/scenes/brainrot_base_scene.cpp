/*
 * Builds the base mode: a map of bases, a player in the first base and a rival in each of the
 * others, then the screen, tutorial, rivals' wiring and shops. Settle arms a character, ties it to
 * its base and enters it in the CharactersManager. The map comes before the characters because
 * they are placed by their bases, and the screen comes after the player it serves. BaseCast then
 * gathers all these pieces for AddRivalsAndShops, so that call stays last.
 */
#include "content/art/effects.h"
#include "content/art/palette.h"
#include "content/base/base_map.h"
#include "content/base/base_screen.h"
#include "content/base/creatures.h"
#include "content/base/rivals_and_shops.h"
#include "content/prefabs/cameras.h"
#include "content/scenes/mode_scenes.h"
#include "content/weapons/armed_character.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_view.h"
#include "engine/ui/world_label.h"
#include "game/characters/player_data_setter.h"
#include "game/foundation/trigger_relays.h"
#include "game/modes/base/brainrot_game_manager.h"
#include "game/modes/base/brainrot_steal_component.h"
#include "game/modes/base/characters_manager.h"
#include "game/modes/base/game_pool.h"
#include "game/modes/base/label_spacing.h"
#include "game/modes/base/player.h"
#include "game/weapons/weapon_controller.h"

namespace kv {

namespace {

constexpr float kRivalSpeed = 6;  // metres a second: the player can catch one, and easily one that carries

/// Makes the character the owner of that base.
template <class Status>
Status& Settle(const Character& character, BaseManager& base, CharactersManager& registry) {
    // Arming comes first, because the WeaponController is looked up on this same root a few lines
    // down.
    Object& root = character.object;
    ArmCharacter(character);
    auto& status = root.Add<Status>();
    status.m_base = base;
    status.m_weaponController = root.Get<WeaponController>();
    // The hit points straight up, so it lifts its victim without pushing it to a side.
    status.m_onTeleportHitInfo = {.m_hitDir = kUp, .m_hitForce = 5, .m_stunTime = 0.8f};
    status.stealComponent = root.Add<BrainrotStealComponent>();
    status.stealComponent->m_stealTransform = character.parts.carryPoint;

    // These three lists grow together, so one index stands for the same character, root and base.
    // The player is settled first and takes index 0.
    registry.characters.emplace_back(status);
    registry.m_players.emplace_back(root);
    registry.m_bases.emplace_back(base);
    return status;
}

void AddReach(Player& player) {
    Object& root = player.Self();
    Object& reach = root.AddChild("Reach");
    // A sphere of 1.3 centred 0.3 ahead reaches 1.6 m in front of the player but only 1 m behind.
    reach.Add<SphereCollider>(1.3f, Vec3{0, 0.9f, 0.3f}).SetTrigger().SetLayer(PhysicsLayer::Sensor);
    player.interactTriggerBox = reach.Add<TriggerBox>();
    player.lockPos = root.AddChild("Eyes", {0, 1.4f, 0});
    player.hittable = root.Get<SlapHittable>();
    player.buySuccessParticle.emplace_back(AddParticles(root, effects::Confetti(), kUp));
}

Object& AddAtDoor(Object& scene, const char* name, const BaseManager& base, float outwards) {
    // The new object takes the base's rotation. A negative distance goes against the base's
    // forward: with -3 the character stands 3 m behind the collect point and looks towards it.
    return scene.AddChild(name, base.GetBaseCollectPos() + base.Self().Forward() * outwards, base.Self().Rotation());
}

}  // namespace

void BrainrotBaseScene(Object& scene) {
    scene.AddChild("Brainrots").Add<GamePool>();
    const BaseMap map = AddBaseMap(scene);
    auto& registry = scene.AddChild("Characters").Add<CharactersManager>();
    registry.m_brainrotSpots = map.beltSpots;

    AddMainCamera(scene);
    const Character hero = BuildPlayer(AddAtDoor(scene, "Player", *map.bases[0], -3));
    Player& player = Settle<Player>(hero, *map.bases[0], registry);
    AddReach(player);
    FreeLookCamera& camera = AddFreeLookCamera(scene, hero);

    std::vector<Character> rivals;
    // Skips the player's base, so there is one rival for each remaining base; the map needs at
    // least one base.
    for (BaseManager* base : std::span(map.bases).subspan(1)) {
        // The reference points into the vector and may dangle after the next emplace_back, so use
        // it only within this turn of the loop.
        const Character& rival =
            rivals.emplace_back(BuildBot(AddAtDoor(scene, "Rival", *base, -3), {.runSpeed = kRivalSpeed}));
        ui::WorldLabel& name = ui::AddWorldLabel(rival.object, {0, 2.4f, 0}, "", {.size = 0.34f});
        name.m_range = 24;
        LabelSpacing::Space(name);
        // The label was made with empty text; the status keeps a handle to it.
        Settle<CharacterStatus>(rival, *base, registry).m_text = name;
    }
    scene.AddChild("Skins").Add<PlayerDataSetter>();

    const BaseScreen screen = AddBaseScreen(scene, player);
    AddBaseTutorial(scene, screen, map.bases[0]->GetBaseLock());
    scene.AddChild("Game").Add<BrainrotGameManager>();

    const BaseCast cast{.map = map.root,
                        .player = hero,
                        .rivals = rivals,
                        .bases = map.bases,
                        .conveyor = map.conveyor,
                        .camera = camera,
                        .screen = screen.controller,
                        .hud = screen.hud,
                        .popups = screen.popups,
                        .attackButton = screen.attack,
                        .swapButton = screen.swap,
                        .spots = map.spots};
    AddRivalsAndShops(scene, cast);
}

void BrainrotBasePicture(Object& model) {
    // 0.3 thick and centred at -0.15, so its top lies at height 0, where the creatures stand.
    AddMesh(model, BoxMesh({7, 0.3f, 2.4f}, palette::kMagenta, Pattern::Checker, 2.4f), {0, -0.15f, 0});
    AddMesh(model, creatures::CrumbHopper(), {2.3f, 0, 0}, Yaw(10));
    AddMesh(model, creatures::Wheezybox(), {0, 0, 0.1f}, Yaw(5)).Self().SetLocalScale(1.25f);
    AddMesh(model, creatures::TheBigThink(), {-2.4f, 0, 0}, Yaw(30));
}

}  // namespace kv
