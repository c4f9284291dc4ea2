/*
 * Builds a race between the player and five bots, who start side by side on one line. The map list
 * holds the game object, which stays off at first, along with the manager and the screen. The
 * manager in turn holds the racers, the camera's input, the checkpoint arrow, the screen and the
 * intro. When the race ends it sends the player's place to a listener set up with the HUD, which
 * writes the texts of both end panels.
 */
#include "content/art/character_model.h"
#include "content/courses/course_scene.h"
#include "content/maps/map_parts.h"
#include "content/maps/race_maps.h"
#include "content/prefabs/cameras.h"
#include "content/prefabs/racers.h"
#include "content/scenes/mode_scenes.h"
#include "content/screens/map_screens.h"
#include "engine/core/format.h"
#include "game/characters/player_data_setter.h"
#include "game/foundation/pref_data.h"
#include "game/modes/race/race_manager.h"
#include "game/modes/race/race_screen.h"

namespace kv {
namespace {

constexpr float kLanes[] = {-4.5f, -3, -1.5f, 1.5f, 3};
constexpr int kBots = std::size(kLanes);
constexpr float kStartLine = -1.5f;

/// The player's is the last, and stands out.
void FaceMarker(Object& root) {
    using namespace ui;
    // The parent's children include this marker, so the first five see counts of 1 to 5 and the
    // sixth sees 6, which is more than kBots. This holds only while the markers are the parent's
    // only children and the player's is made last.
    const bool isPlayer = std::ssize(root.Parent()->Children()) > kBots;
    const float size = isPlayer ? 66 : 46;
    root.Add<Panel>(Box{kMidLeft, kMidLeft, {}, Vec2(size)},
                    PanelStyle{.color = isPlayer ? kit::kGold : kWhite, .radius = kRound, .outline = 3});
    AddPicture(root, "Face", Stretch(4));
    if (isPlayer) AddLabel(root, "You", At(kBottom, {0, -20}, {70, 26}), "YOU", {.size = 22, .color = kit::kGold});
}

void AddHud(G10_UIManager& screen, G10_AIManager& race) {
    using namespace ui;
    // The last box gets no size and a clear colour, so nothing of it shows; the lava mode makes it
    // a red band.
    const kit::ModeScreen parts =
        kit::AddCountdownScreen(screen, At(kCenter, {0, 130}, {600, 220}), 190, Sized({0, 0}), kClear);
    const kit::BarParts track = kit::Bar(parts.hud, "Track", At(kTop, {0, -42}, {680, 24}));
    AddIcon(track.root, At(kMidRight, {56, 8}, {64, 64}), "sports_score", kit::kGold);
    screen.m_raceProgressBar = AddBox(track.root, "Racers").Add<RaceProgressBar>();
    screen.m_raceProgressBar->m_marker = FaceMarker;

    kit::NextButton(parts.end.win);
    kit::ReplayButton(parts.end.lose, false);
    // Both texts are written whichever panel is shown, so "Second place!" is also set for fourth
    // place, where the losing text reads "Place 4 of 6".
    race.finished.Listen(screen, [&won = parts.end.win.detail, &lost = parts.end.lose.detail](int place) {
        won.SetText(place == 1 ? "First place!" : "Second place!");
        lost.SetText(Format("Place {} of {}. Come first or second to win!", place, kBots + 1));
    });
}

}  // namespace

void RaceScene(Object& scene) {
    CameraBrain& brain = AddMainCamera(scene);
    scene.AddChild("Mode").Add<BaseGameManager>();
    auto& race = scene.AddChild("Manager").Add<G10_AIManager>();
    race.m_enableSkin = false;
    Object& game = scene.AddChild("Game");

    const Character player = BuildPlayer(game.AddChild("Player", {0, 0, kStartLine}));
    race.m_player = AddRespawn<PlayerRespawn>(player);
    race.m_inputSetter = AddFreeLookCamera(scene, player).Get<FreeLookInputSetter>();
    for (int number = 0; number < kBots; ++number) {
        const Character bot = AddCourseBot(game, number);
        bot.object.SetPosition({kLanes[number], 0, kStartLine});
        bot.object.SetActive(true);
        race.m_aiList.emplace_back(bot.object.Get<AIRespawn>());
    }
    auto& skins = scene.AddChild("Skins").Add<PlayerDataSetter>();
    skins.m_assignAtStart = false;
    skins.m_playerMesh = player.parts.body;
    race.m_arrow = AddCheckpointArrow(game);

    auto& screen = game.AddChild("Screen").Add<G10_UIManager>();
    AddHud(screen, race);
    race.m_screen = screen;
    race.m_intro = AddMapIntro(scene, brain, screen);

    auto& list = scene.AddChild("Map Choice").Add<G10_UIHome>();
    list.m_mapDataSO = RaceMaps();
    list.m_game = game;
    list.m_race = race;
    list.m_screen = screen;
    kit::AddMapList(list, "RACE", kit::kGreen, PrefData::RaceMapProgress);
    game.SetActive(false);
}

void RacePicture(Object& model) {
    CourseKit course(model, {.islands = false}, {.rotation = Yaw(180)});
    course.Walk({.length = 4, .width = 7}).Finish({.size = 8});
    for (int racer = 0; racer < 3; ++racer) {
        // Places are measured back from the end of the finish. The racers stand at -2.4, 0 and
        // 2.4, with the middle one a unit further back along the course, which is nearer to the
        // viewer.
        Object& place = course.Place("Racer", {2.4f * float(racer - 1), 0, -9.5f - float(racer % 2)});
        // The course runs away from the viewer, so the racers are turned round to show their
        // faces.
        place.Rotate(kUp, 180);
        place.SetLocalScale(1.8f);
        AddCharacterModel(place, racer * 2);
    }
}

}  // namespace kv
