/*
 * Builds the slap arena: a waiting area with glove shelves and skin pads, a portal, and an arena
 * with eight bots. The map is built first because it supplies the places for nearly all the rest.
 * The manager then collects the player, the bots, the spawn points, the teleporter and the
 * shelves. The tutorial comes last, as it reads the player, the teleporter and the waiting area
 * back from the manager; its steps each tell one shared guide what to say and where to point.
 */
#include "content/art/palette.h"
#include "content/courses/course_scene.h"
#include "content/prefabs/cameras.h"
#include "content/prefabs/racers.h"
#include "content/prefabs/skin_pad.h"
#include "content/scenes/mode_scenes.h"
#include "content/screens/hub_popups.h"
#include "content/screens/play_controls.h"
#include "content/slap/arena_map.h"
#include "content/slap/glove_art.h"
#include "content/slap/slap_kit.h"
#include "content/slap/slap_screen.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/render/flat_views.h"
#include "engine/render/mesh_builder.h"
#include "engine/ui/flourishes.h"
#include "game/bots/waypoint.h"
#include "game/characters/camera_setters.h"
#include "game/characters/death_addons.h"
#include "game/characters/player_data_setter.h"
#include "game/courses/guidance_line.h"
#include "game/home/cheat_popup.h"
#include "game/modes/arena/arena_manager.h"

namespace kv {
namespace {

constexpr int kBots = 8;

/// Here the dead stay in view, and fall to pieces.
template <class Respawn, class DeathAddon>
Respawn& AddMortality(const Character& character) {
    // The same wiring serves both sides: the player comes with PlayerRespawn and
    // ExplodeDeathAddon, a bot with SlapAIRespawn and JointDeathAddon.
    auto& respawn = character.object.Add<Respawn>();
    respawn.character = character.actor;
    respawn.brain = character.brain;
    respawn.m_graphicComponent = character.model;
    character.object.Add<DeathAddon>();
    character.object.Add<BlobDisableRespawnAddon>();
    return respawn;
}

// Speeds run 4.6, 4.9, 5.2 and 5.5 and then repeat, so the eight bots make two of each. Hunting
// and wandering drive the same movement component.
SlapAIRespawn& AddArenaBot(Object& scene, int number) {
    const Character bot =
        BuildBot(scene.AddChild(Format("Bot {}", number)), {.runSpeed = 4.6f + 0.3f * float(number % 4)});
    auto& hunt = bot.object.Add<AISlapBehaviour>();
    hunt.m_slapAction = AddSlapKit(bot);
    hunt.m_normalMovement = bot.movement;
    hunt.m_interval = 0.35f;
    hunt.m_scanRadius = 26;
    bot.object.Add<AISlapWanderBehaviour>().m_normalMovement = bot.movement;
    // The bot is handed over switched off, so whoever starts the round has to switch it on.
    bot.object.SetActive(false);
    return AddMortality<SlapAIRespawn, JointDeathAddon>(bot);
}

/// Returns the HUD.
Object& AddScreen(Object& scene) {
    using namespace ui;
    auto& screen = scene.AddChild("Screen").Add<G5_UIManager>();
    Object& canvas = AddCanvas(screen, "Hud", kit::kHudOrder);
    Object& controls = AddBox(canvas, "Controls");
    kit::AddPlayControls(controls);
    Object& hud = AddBox(canvas, "Gameplay");
    // The controls and the gameplay box are kept apart so that each can be shown or hidden without
    // the other. The manager and the layer toggler both hold the same pair.
    screen.uiDeep = controls;
    screen.uiGamePlay = hud;
    CheatToggler& layers = AddLayerToggler(canvas);
    layers.m_topUI = hud.Add<Group>();
    layers.m_deepUI = controls.Add<Group>();
    screen.buttonPause = kit::PauseButton(hud);
    screen.m_slapText = kit::Chip(hud, "Slaps", At(kTopRight, {-112, -24}, {200, 64}), "back_hand", "0");
    kit::AddSlapHud(screen.Self(), controls, AddCanvas(screen, "Popups", kit::kPopupOrder), AttackStyle::Slap);
    return hud;
}

/// What the tutorial shows: a line of text, and a trail and an arrow to where it means.
class TutorialGuide : public Component {
public:
    Ref<ui::Label> m_text;
    Ref<GuidanceLine> m_line;
    Ref<HellLine> m_arrow;

    // Both pointers share one end point, which is moved to just above the goal. The position is
    // taken once, so a goal that moves later isn't followed until the next call.
    void Ask(std::string_view text, Object& goal) {
        Say(text);
        m_line->endPoint->SetPosition(goal.Position() + kUp * 0.3f);
        m_arrow->target = m_line->endPoint;
        m_line->Self().SetActive(true);
        m_arrow->Self().SetActive(true);
    }

    // The pointers go at once and the banner after 4 seconds. That timer isn't cancelled, so a
    // text shown in the meantime would vanish with it; nothing should be asked after the goodbye.
    void SayGoodbye(std::string_view text) {
        m_saidGoodbye = true;
        Say(text);
        m_line->Self().SetActive(false);
        m_arrow->Self().SetActive(false);
        After(4, [this] { Banner().SetActive(false); });
    }

    // This relies on the label being a direct child of the card, as AddGuide makes it.
    Object& Banner() const { return *m_text->Self().Parent(); }
    bool SaidGoodbye() const { return m_saidGoodbye; }

private:
    void Say(std::string_view text) {
        m_text->SetText(text);
        Banner().SetActive(false);  // so that it pops in again
        Banner().SetActive(true);
    }

    bool m_saidGoodbye = false;
};

// The manager must already have its player, teleporter and waiting area. The banner, the trail and
// the arrow are all left switched off until the first call of Ask.
TutorialGuide& AddGuide(Object& root, Object& hud, G5_AIManager& arena) {
    using namespace ui;
    auto& guide = root.Add<TutorialGuide>();
    Panel& banner = kit::Card(hud, "Tutorial", At(kTop, {0, -20}, {620, 72}), kit::kPurple);
    banner.Self().Add<PopIn>();
    banner.Self().SetActive(false);
    guide.m_text = AddLabel(banner, "Instruction", Stretch({18, 6, 18, 12}), "", {.size = 32});

    Object& trail = root.AddChild("Guide Line");
    auto& view = trail.Add<LineView>();
    view.m_marks = Speck::Chevron;
    view.m_color = palette::kYellow;
    guide.m_line = trail.Add<GuidanceLine>();
    guide.m_line->lineWidth = 0.7f;
    guide.m_line->checkpointDistanceThreshold = -1;  // the steps end it, not arriving
    // As a child of the player, the start moves along with them, while the end stays where Ask
    // last put it.
    guide.m_line->startPoint = arena.m_player->Self().AddChild("Guide Start", kUp * 0.3f);
    guide.m_line->endPoint = root.AddChild("Goal");
    auto& modifier = trail.Add<TutorialLineModifier>();
    modifier.m_teleporter = arena.m_teleporter;
    modifier.m_player = arena.m_player;
    trail.SetActive(false);

    MeshBuilder b;
    // The outline is drawn upright with its tip at the top, and the quarter turn lays it flat,
    // pointing ahead.
    b.Prism({{0, 1}, {-0.7f, 0.2f}, {-0.28f, 0.2f}, {-0.28f, -0.5f}, {0.28f, -0.5f}, {0.28f, 0.2f}, {0.7f, 0.2f}},
            0.14f, palette::kYellow)
        .Turned({90, 0, 0})
        .Glow(0.7f);
    guide.m_arrow = root.AddChild("Guide Arrow", arena.m_waitingArea + kUp * 0.3f).Add<HellLine>();
    guide.m_arrow->player = arena.m_player->Self();
    // The mesh sits 3.2 ahead of its pivot, so turning the pivot swings the arrow round at that
    // distance.
    guide.m_arrow->arrow = AddMesh(guide.m_arrow->Self(), b.Build(), kForward * 3.2f).Self();
    guide.m_arrow->arrow->SetLocalScale(2);  // large enough to show past the player
    guide.m_arrow->arrow->SetActive(false);
    guide.m_arrow->Self().SetActive(false);
    // It lies at the height of the waiting area, and would hang in the air over the arena.
    auto& pointer = guide.m_arrow->arrow->Get<MeshView>();
    // Only the view is disabled, not the object, so this doesn't disturb the switching on and off
    // done elsewhere. The event names whoever went through, and others than the player are
    // ignored. The player's respawn brings the arrow back.
    arena.m_teleporter->m_teleportEvent.Listen(pointer,
                                               [&pointer, &player = arena.m_player->Self()](CharacterActor& actor) {
                                                   if (&actor.Self() == &player) pointer.SetEnabled(false);
                                               });
    arena.m_player->m_playerRespawnEvent.Listen(pointer, [&pointer] { pointer.SetEnabled(true); });
    return guide;
}

void AddTutorial(Object& scene, Object& hud, G5_AIManager& arena, ShelfManager& shelves) {
    Object& root = scene.AddChild("Tutorial");
    TutorialGuide& guide = AddGuide(root, hud, arena);
    Object& portal = arena.m_teleporter->Self();
    // These functions are kept and run after this one has returned. What they capture are
    // references to objects in the scene, which outlast the call; a plain local variable captured
    // the same way would not.
    const auto enter = [&] { guide.Ask("Run into the portal!", portal); };
    const auto slap = [&] { guide.Ask("SLAP 3 rivals, then jump off the edge!", portal); };
    const auto shop = [&] {
        // Only plates that are active now count. If there are none, there is nowhere to point, and
        // the tutorial says goodbye a step early.
        auto* plate = shelves.Self().FindInChildren<GloveSelectorPlate>(Search::Active);
        plate ? guide.Ask("Step on a plate to get a new glove!", plate->Self())
              : guide.SayGoodbye("Go and slap them all!");
    };
    // Without a glove left to pick, the shop step has said goodbye already.
    const auto finish = [&] {
        if (!guide.SaidGoodbye()) guide.SayGoodbye("Nice glove! Go and slap them all!");
    };
    // The entries follow the player's way: portal, slaps, shelves, farewell. The last has no
    // second part, as it only speaks.
    root.Add<TutorialManager>().m_tutorStepInfos = {
        {{guide, enter}, portal.Add<TeleporterTutorialAddon>()},
        {{guide, slap}, arena},
        {{guide, shop}, shelves},
        {{guide, finish}},
    };
}

}  // namespace

void SlapArenaScene(Object& scene) {
    const ArenaMap map = BuildArenaMap(scene);
    AddDeadZones(scene, map.bounds);
    AddMainCamera(scene);
    scene.AddChild("Game").Add<G5_GameManager>();
    scene.AddChild("Music").Add<WaypointManager>();
    Object& hud = AddScreen(scene);

    // One air jump gives the player a second jump before landing.
    const Character player = BuildPlayer(scene.AddChild("Player", map.waitingArea), {.airJumps = 1});
    player.object.Add<CustomJumpAnimation>();
    ShelfManager& shelves = AddGloveShelves(scene, AddSlapKit(player), {.places = map.shelves, .describe = true});

    auto& arena = scene.AddChild("Manager").Add<G5_AIManager>();
    arena.m_player = AddMortality<PlayerRespawn, ExplodeDeathAddon>(player);
    arena.m_inputSetter = AddFreeLookCamera(scene, player).Get<FreeLookInputSetter>();
    arena.m_respawnPos = map.arenaSpawns;
    arena.m_waitingArea = map.waitingArea;
    arena.m_teleporter = map.teleporter;
    arena.m_shelves = shelves.m_shelves;
    for (int number = 0; number < kBots; ++number) arena.m_aiList.emplace_back(AddArenaBot(scene, number));
    for (const Vec3& place : map.skinPads) arena.m_skinZones.emplace_back(AddSkinPad(scene, place));
    scene.AddChild("Skins").Add<PlayerDataSetter>();
    AddTutorial(scene, hud, arena, shelves);
}

void SlapArenaPicture(Object& model) {
    MeshBuilder b;
    // The orange disc is 0.3 wider and its top 0.02 lower than the teal one's, so it shows as a
    // rim and the two surfaces don't flicker.
    b.Cylinder(3.2f, 0.4f, palette::kOrange).At({0, -0.22f, 0});
    b.Cylinder(2.9f, 0.4f, palette::kTeal).At({0, -0.2f, 0}).Patterned(Pattern::Checker);
    b.Add(glove_art::Plain()).Scaled(3.4f).Turned({0, 15, 24}).At({1.9f, 0, 0});
    b.Star(0.9f, 0.1f, palette::kYellow, 8).At({-0.3f, 1.7f, -0.4f}).Glow();
    AddMesh(model, b.Build());
    // The pose is frozen and the body raised and tipped, with the star between it and the glove,
    // so that the still picture reads as a hit.
    AddCharacterModel(model.AddChild("Slapped", {-1.1f, 0.7f, 0.4f}, Euler(0, 20, 38)), 1).animator.Sample("Fall", 1);
}

}  // namespace kv
