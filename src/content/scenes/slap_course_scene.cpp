/*
 * Lays a jungle course broken up by six market decks, then fills it with runners who can slap each
 * other. Laying the course also collects the places of the glove shelves, which are used once the
 * player has a slap kit. The manager and the screen are made before the runners, since populating
 * the course takes both. The screen parts that come back with the cast then carry the slap HUD,
 * the skip popup and the glove menus.
 */
#include "content/art/backdrops.h"
#include "content/art/scenery.h"
#include "content/courses/course_kit.h"
#include "content/courses/course_scene.h"
#include "content/scenes/mode_scenes.h"
#include "content/slap/glove_art.h"
#include "content/slap/slap_kit.h"
#include "content/slap/slap_screen.h"
#include "engine/render/mesh_view.h"
#include "game/modes/slap_course/slap_course_manager.h"

namespace kv {
namespace {

CourseLook JungleLook() {
    using namespace palette;
    return {.colors = {kOrange, kMagenta, kYellow, kPurple, kSky},
            .deck = kSand,
            .base = kBrown,
            .pattern = Pattern::Planks};
}

/// A wide deck to scuffle on, with two glove shelves and a palm down each side.
void Market(CourseKit& course, std::vector<Pose>& shelves) {
    constexpr float kLength = 9;
    // The slab is centred half its length ahead, so the deck runs from the cursor to 9 ahead. It
    // doesn't move the cursor, and all places below are measured from the same start.
    course.Slab({0, 0, kLength / 2}, {14, CourseKit::kThickness, kLength}, palette::kWood);
    AddMesh(course.Place("Island", {0, -CourseKit::kThickness, kLength / 2}), scenery::Island(themes::kJungle, 4.4f));
    for (const float side : {-1.0f, 1.0f}) {
        for (const float ahead : {2.0f, 5.6f}) {
            // The shelves stand 1.2 in from the edges of the deck. A turn of 110 degrees, not 90,
            // faces them across it and a little back, towards runners coming up. The order is left
            // near, left far, right near, right far.
            shelves.push_back({course.At({side * 5.8f, 0, ahead}), course.Cursor().rotation * Yaw(-side * 110)});
        }
        // The number of shelves so far picks the tree: 3 and 5 in the first market, 7 and 9 in the
        // second, so no two get the same number.
        AddMesh(course.Place("Palm", {side * 6, 0, kLength - 0.9f}),
                scenery::Tree(themes::kJungle, int(shelves.size())));
    }
    course.Waypoint({0, 0, 1.5f}, 1);
    course.Waypoint({0, 0, kLength - 1.2f}, 0.6f);
    // Without this the next piece would be laid over the deck.
    course.Advance({0, 0, kLength});
}

/// The pieces are roomier than on a plain course, since anyone may be slapped on them.
std::vector<Pose> LayCourse(CourseKit& course) {
    // Six markets add four places each, which makes 25 with this one. The first market fills
    // places 1 to 4, so the order of the markets decides which shelf stands where.
    std::vector<Pose> shelves(1);  // the plain glove's, which is never seen
    course.Checkpoint({.size = 10});
    Market(course, shelves);
    course.SteppingStones({.count = 2, .gap = 1.4f, .size = 4, .safetyNet = true}).Checkpoint({.gap = 1.4f});
    course.Stairs({.width = 5}).Walk({.length = 9, .width = 3});
    Market(course, shelves);
    course.Hurdles({.count = 2, .width = 5.5f}).Checkpoint();
    course.Turn(90).SteppingStones({.count = 4, .gap = 1.6f, .rise = 0.5f, .size = 3.8f, .zigzag = 1, .round = true});
    course.Checkpoint({.gap = 1.6f});
    Market(course, shelves);
    course.Turntable({.radius = 5.5f}).Checkpoint();
    course.Turn(-90).Walk({.length = 4}).Ladder(5).Walk({.length = 10, .width = 2}).Checkpoint();
    Market(course, shelves);
    course.FadingTiles({.count = 4}).Checkpoint({.gap = 1.4f});
    course.Turn(-90).Shuttle({.length = 8}).Checkpoint({.gap = 1.8f});
    Market(course, shelves);
    course.Sweeper({.radius = 6, .speed = 65}).Checkpoint();
    course.Turn(90).Slalom(3).SteppingStones({.count = 2, .gap = 2, .rise = 0.6f, .size = 3.2f}).Checkpoint({.gap = 2});
    Market(course, shelves);
    course.GlassBridge({.safeSides = "RLR"}).Checkpoint({.gap = 1.3f});
    course.Turn(90).Walk({.length = 10, .width = 1.8f, .climb = 2}).Landing();
    course.SteppingStones({.count = 3, .gap = 2.1f, .rise = 0.6f, .size = 3, .round = true})
        .Finish({.gap = 2, .size = 10});
    return shelves;
}

}  // namespace

void SlapCourseScene(Object& scene) {
    CourseKit course(scene, JungleLook());
    const std::vector<Pose> places = LayCourse(course);
    AddSkyBackdrop(scene, themes::kJungle, course.Route());

    scene.AddChild("Game").Add<BaseGameManager>();
    auto& screen = scene.AddChild("Screen").Add<EasyParkourSlap_UIManager>();
    auto& manager = scene.AddChild("Manager").Add<EasyParkourSlap_AIManager>();
    const CourseCast cast = PopulateCourse(scene, course, manager, screen);
    for (const Character& bot : cast.bots) AddSlapKit(bot);
    // The player's kit is kept because both the shelves and the glove menus take it; the bots'
    // kits need no further wiring here.
    SlapAction& player = AddSlapKit(cast.player);
    manager.m_shelves = CourseBotShelves(AddGloveShelves(scene, player, {.places = places}));

    const kit::ModeScreen& parts = cast.screen;
    kit::AddSkipPopup(screen, parts);
    SlapHud& slapHud = kit::AddSlapHud(screen.Self(), parts.controlsPanel, parts.popups, AttackStyle::SlapAndAbility);
    kit::AddGloveMenus(slapHud, parts.hud, parts.popups, player);
}

void SlapCoursePicture(Object& model) {
    CourseKit course(model, JungleLook(), {.rotation = Yaw(-90)});
    course.SteppingStones({.count = 3, .gap = 1.2f, .rise = 0.5f, .size = 3.2f});
    // The gloves and the tree stand on the centres of the stones, worked out by hand: 1.2 + 3.2 /
    // 2 = 2.8 along, then 4.4 more each time, and 0.5 higher each time. The course runs towards
    // -X, hence the minus signs. A change to the gap, size or rise above has to be carried over
    // here.
    AddMesh(model, glove_art::Bull(), {-2.8f, 0.5f, 0}, Euler(0, 0, 12)).Self().SetLocalScale(4.6f);
    AddMesh(model, glove_art::Flash(), {-7.2f, 1, 0}, Euler(0, 0, -10)).Self().SetLocalScale(4.6f);
    AddMesh(model, scenery::Tree(themes::kJungle), {-11.6f, 1.5f, 0}).Self().SetLocalScale(0.8f);
}

}  // namespace kv
