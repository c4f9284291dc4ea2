/*
 * Builds the lava mode as two halves that take turns: a map list, and a "Game" object with the
 * player, six bots and the screen, which starts switched off and is handed to the list. The
 * manager sits between them and is given the player, bots, shelves, screen and intro as each is
 * made. The player's slap kit has to exist before the shelves, and the screen before the intro. A
 * second function poses a small still model of the mode's pieces.
 */
#include "content/art/character_model.h"
#include "content/maps/lava_maps.h"
#include "content/maps/map_parts.h"
#include "content/prefabs/cameras.h"
#include "content/prefabs/racers.h"
#include "content/scenes/mode_scenes.h"
#include "content/screens/map_screens.h"
#include "content/slap/slap_kit.h"
#include "content/slap/slap_screen.h"
#include "game/characters/player_data_setter.h"
#include "game/foundation/pref_data.h"
#include "game/foundation/timer.h"
#include "game/modes/lava/lava_manager.h"
#include "game/modes/lava/lava_screen.h"

namespace kv {
namespace {

// Sideways start of each bot, one bot for each entry. The gap between -3 and 3 leaves the middle
// to the player, who starts at 0.
constexpr float kLanes[] = {-7, -5, -3, 3, 5, 7};

kit::ModeScreen AddHud(G4_UIManager& screen) {
    using namespace ui;
    // The clock comes up over the warning.
    const kit::ModeScreen parts =
        kit::AddCountdownScreen(screen, At(kTop, {0, -28}, {700, 50}), 38, At(kTop, {0, -16}, {760, 80}), kit::kRed);
    // This dereferences m_panelCD, so it has to stay below the call that builds the countdown
    // screen.
    screen.Self().Add<Timer>().m_txt = AddLabel(*screen.m_panelCD, "Clock", Stretch(12), "", {.size = 36});

    parts.end.win.detail.SetText("You beat the lava!");
    kit::ReplayButton(parts.end.win, true);
    ButtonEffectLogic& next = kit::NextButton(parts.end.win);
    next.Self().Add<NextGameMenu>().m_nextButton = next;
    parts.end.lose.detail.SetText("Too hot! Climb to the green flags.");
    kit::ReplayButton(parts.end.lose, false);
    screen.m_reviveButton = kit::ReviveButton(parts.end.lose);
    return parts;
}

}  // namespace

void FloorIsLavaScene(Object& scene) {
    CameraBrain& brain = AddMainCamera(scene);
    scene.AddChild("Mode").Add<G4_GameManager>();
    auto& manager = scene.AddChild("Manager").Add<G4_AIManager>();
    Object& game = scene.AddChild("Game");

    const Character player = BuildPlayer(game.AddChild("Player", {0, 0, -1}));
    manager.m_player = AddRespawn<PlayerRespawn>(player);
    player.object.Add<LavaDeathEvent>();
    AddFreeLookCamera(scene, player);
    ShelfSetup shelves;
    // Seven places, from -9.6 to 9.6. The bound is 10 and not 9.6 so that rounding in the repeated
    // sum can't drop the last one.
    for (float x = -9.6f; x < 10; x += 3.2f) shelves.places.push_back({{x, 0, -12}});
    manager.m_shelves = CourseBotShelves(AddGloveShelves(scene, AddSlapKit(player), shelves));
    for (int number = 0; number < std::ssize(kLanes); ++number) {
        const Character bot = AddCourseBot(game, number);
        bot.object.SetPosition({kLanes[number], 0, -2});
        AddSlapKit(bot);
        // Everyone crowds onto one narrow way here, and a fall is final.
        bot.object.Get<AIFollowWaypointBehaviour>().ratePlus = -0.11f;
        bot.object.SetActive(true);
        manager.m_aiList.emplace_back(bot.object.Get<AIRespawn>());
    }
    scene.AddChild("Skins").Add<PlayerDataSetter>();

    auto& screen = game.AddChild("Screen").Add<G4_UIManager>();
    const kit::ModeScreen parts = AddHud(screen);
    kit::AddSlapHud(screen.Self(), parts.controlsPanel, parts.popups, AttackStyle::SlapAndAbility);
    manager.uiManager = screen;
    manager.m_intro = AddMapIntro(scene, brain, screen, {-10, 10, -14});

    auto& list = scene.AddChild("Map Choice").Add<G4_UIHome>();
    list.m_mapDataSO = LavaMaps();
    list.m_game = game;
    kit::AddMapList(list, "FLOOR IS LAVA", kit::kRed, PrefData::LavaMapProgress);
    game.SetActive(false);
}

void FloorIsLavaPicture(Object& model) {
    AddMesh(model, LavaMesh({15, 8}), {0, -1, 0});
    CourseKit course(model, {.base = palette::kSlate, .groundLevel = 0},
                     {.position = {7, 0.4f, 0}, .rotation = Yaw(-90)});
    course.SteppingStones({.count = 3, .gap = 1.2f, .rise = 1, .size = 3, .round = true});
    // The cursor is now at the end of the third stone, 3 * (1.2 + 3) = 12.6 along. Going back 5.7
    // gives 6.9, the centre of the second stone.
    Object& climber = course.Place("Climber", {0, 0, -5.7f});
    // Each stone rises by 1 and the cursor is at the height of the third, so one unit down stands
    // the climber on the second. Dropping the course's rotation turns the face to +Z, where the
    // picture is taken from.
    climber.SetPose(climber.Position() - kUp, kNoRotation);
    climber.SetLocalScale(1.8f);
    AddCharacterModel(climber);
}

}  // namespace kv
