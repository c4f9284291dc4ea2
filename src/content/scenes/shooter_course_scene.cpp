/*
 * Lays a canyon course piece by piece, each piece starting where the last one ended, then adds the
 * runners and a boss fight on the last stretch. The drawbridge and the gate each hand back a
 * callback that opens them, which is tied to places the player passes. The backdrop and the later
 * triggers read the course's route and checkpoints, so they come after the finish.
 */
#include "content/art/backdrops.h"
#include "content/art/blaster.h"
#include "content/maps/map_parts.h"
#include "content/scenes/mode_scenes.h"
#include "content/shooter/boss_fight.h"
#include "content/shooter/shooter_art.h"
#include "content/shooter/shooter_pieces.h"
#include "game/courses/stuck_death.h"
#include "game/slap/slap_reactor.h"

namespace kv {
namespace {

/// A player who starts further on never comes by, yet the bots behind must get through.
void OpenForLaterStarts(const CourseKit& course, size_t firstCheckpoint, const Callback<>& open) {
    // A player who goes on to the end passes several of these, so open must bear being called
    // again.
    for (size_t i = firstCheckpoint; i < course.Checkpoints().size(); ++i) {
        WhenPlayerIsIn(course.Checkpoints()[i]->Self(), Vec3(5), open);
    }
}

}  // namespace

void ShooterCourseScene(Object& scene) {
    CourseKit course(scene, LookOf(themes::kCanyon));
    course.Checkpoint({.size = 10}).Hurdles({.count = 1, .deadly = false}).Landing({.size = 5});
    const Callback<> lowerBridge = LayDrawbridge(course);
    course.Checkpoint();

    LayCrosswinds(course, 3);
    course.Checkpoint().Turn(90);

    LayBrawlerRing(course, 2);
    course.Checkpoint().Turn(-90);

    LayBallRamp(course);
    course.Checkpoint();

    course.Walk({.length = 5});
    Object& doorstep = course.Place("Doorstep", {});
    const Callback<> openGate = LayGate(course);
    WhenPlayerIsIn(doorstep, {7, 8, 8}, openGate);
    LayUpdraught(course);
    LayUpdraught(course);
    course.Checkpoint({.gap = 2}).Turn(-90);

    course.SteppingStones({.count = 3, .gap = 2, .rise = 0.5f, .round = true}).Landing({.gap = 2, .size = 4});
    LayBrawlerRing(course, 3);
    course.Checkpoint().Turn(90);

    const BossStretch lastStretch = LayBossStretch(course);
    course.Finish();
    // Checkpoints count from 0 in the order they are laid. The bridge lies between 0 and 1 and the
    // gate between 4 and 5, so each number is the first checkpoint beyond its obstacle. Adding or
    // removing a checkpoint before one of them shifts its number.
    OpenForLaterStarts(course, 1, lowerBridge);
    OpenForLaterStarts(course, 5, openGate);
    AddSkyBackdrop(scene, themes::kCanyon, course.Route(), 24);

    const CourseCast cast = PopulatePlainCourse(scene, course, {.bots = 5});
    cast.player.object.Add<SlapReactor>();
    for (const Character& bot : cast.bots) {
        bot.object.Add<SlapReactor>();
        // Only the bots get this; the player can still choose to stand still.
        bot.object.Add<StuckDeath_Addon>();
    }
    AddBossFight(scene, lastStretch, cast);
}

void ShooterCoursePicture(Object& model) {
    CourseKit(model, LookOf(themes::kCanyon)).Disc({0, 0, 0}, 7, palette::kSand);
    AddMesh(model, shooter_art::Boss(), {-1.5f, 0, -1}, Yaw(35));
    Object& hero = model.AddChild("Hero", {4.5f, 0, 3.5f}, Yaw(-70));
    hero.SetLocalScale(2);
    // The blaster hangs from the hand, so it moves with the hero and takes on the hero's scale.
    AddMesh(AddCharacterModel(hero).rightHand, BlasterMesh(palette::kOrange));
}

}  // namespace kv
