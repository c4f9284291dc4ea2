/*
 * Lists the game modes and derives from that one list both the home screen's data and the scene
 * registrations. A mode's position in kModes is its game id and also selects its theme, so the
 * order is shared with themes::All(). MiniGameTable marks a mode without a scene as locked, and
 * RegisterModeScenes skips it by the same test. The scene name in the table is the one registered,
 * so an entry that isn't locked leads to a scene of that name once RegisterModeScenes has run.
 */
#include "content/tables/mini_games.h"

#include "content/art/palette.h"
#include "content/art/themes.h"
#include "content/scenes/mode_scenes.h"
#include "engine/core/scenes.h"
#include "engine/render/icon.h"

namespace kv {
namespace {

// A new mode needs a theme at the same position in themes::All(). Inserting one in the middle
// changes the game id of every mode after it. Fields left out take the defaults of ModeEntry, as
// pictureZoom does in these rows, at 1.3.
constexpr ModeEntry kModes[] = {
    {
        .name = "Brainrot Base",
        .sceneName = "BrainrotBase",
        .maxCheckPoint = 0,
        .scene = BrainrotBaseScene,
        .picture = BrainrotBasePicture,
        .color = palette::kPurple,
        .icon = "savings",
        .hint = "Buy brainrots, earn cash, and steal from your rivals!",
    },
    {
        .name = "Sky Course",
        .sceneName = "SkyCourse",
        .maxCheckPoint = 20,
        .scene = SkyCourseScene,
        .picture = SkyCoursePicture,
        .color = palette::kBlue,
        .icon = "cloud",
        .hint = "Jump from checkpoint to checkpoint. Red means ouch!",
    },
    {
        .name = "Slap Arena",
        .sceneName = "SlapArena",
        .maxCheckPoint = 0,
        .scene = SlapArenaScene,
        .picture = SlapArenaPicture,
        .color = palette::kCoral,
        .icon = "back_hand",
        .hint = "Pick a glove and slap everyone off the island!",
    },
    {
        .name = "Kelvaro Tower",
        .sceneName = "KelvaroTower",
        .maxCheckPoint = 11,
        .scene = KelvaroTowerScene,
        .picture = KelvaroTowerPicture,
        .color = palette::kOrange,
        .icon = "castle",
        .hint = "Race to the top, and freeze when the light is red!",
    },
    {
        .name = "Hammer Hide & Seek",
        .sceneName = "HammerHideAndSeek",
        .maxCheckPoint = 0,
        .scene = HammerHideAndSeekScene,
        .picture = HammerHideAndSeekPicture,
        .color = palette::kTeal,
        .icon = "gavel",
        .hint = "Hide as a prop, or bonk whatever looks suspicious!",
    },
    {
        .name = "Floor Is Lava",
        .sceneName = "FloorIsLava",
        .maxCheckPoint = 4,
        .scene = FloorIsLavaScene,
        .picture = FloorIsLavaPicture,
        .color = palette::kRed,
        .icon = "local_fire_department",
        .hint = "Climb! The lava is rising.",
    },
    {
        .name = "Race",
        .sceneName = "Race",
        .maxCheckPoint = 4,
        .scene = RaceScene,
        .picture = RacePicture,
        .color = palette::kGreen,
        .icon = "sports_score",
        .hint = "Be the first across the finish line!",
    },
    {
        .name = "Colour Blocks",
        .sceneName = "ColourBlocks",
        .maxCheckPoint = 0,
        .scene = ColourBlocksScene,
        .picture = ColourBlocksPicture,
        .color = palette::kMagenta,
        .icon = "palette",
        .hint = "Stand on the right colour before the rest drops away!",
    },
    {
        .name = "Tower Climb",
        .sceneName = "TowerClimb",
        .maxCheckPoint = 8,
        .scene = TowerClimbScene,
        .picture = TowerClimbPicture,
        .color = palette::kBlue,
        .icon = "stairs",
        .hint = "Round and round, all the way up!",
    },
    {
        .name = "Slap Course",
        .sceneName = "SlapCourse",
        .maxCheckPoint = 12,
        .scene = SlapCourseScene,
        .picture = SlapCoursePicture,
        .color = palette::kOrange,
        .icon = "front_hand",
        .hint = "Reach the goal, and slap anyone in your way!",
    },
    {
        .name = "Gun Hide & Seek",
        .sceneName = "GunHideAndSeek",
        .maxCheckPoint = 0,
        .scene = GunHideAndSeekScene,
        .picture = GunHideAndSeekPicture,
        .color = palette::kForest,
        .icon = "visibility",
        .hint = "Blend in with the props, or blast the ones that move!",
    },
    {
        .name = "Shooter Course",
        .sceneName = "ShooterCourse",
        .maxCheckPoint = 8,
        .scene = ShooterCourseScene,
        .picture = ShooterCoursePicture,
        .color = palette::kCoral,
        .icon = "gps_fixed",
        .hint = "Get through the course, grab the gun, beat the boss!",
    },
    {
        .name = "Wall Walk",
        .sceneName = "WallWalk",
        .maxCheckPoint = 10,
        .scene = WallWalkScene,
        .picture = WallWalkPicture,
        .color = palette::kPurple,
        .icon = "flip_camera_android",
        .hint = "Walls and ceilings are floors too!",
    },
};

// Renders the mode's model against the sky of its own theme. The argument must be an element of
// kModes itself, not a copy, because its address is used to work out its index.
Sprite TilePicture(const ModeEntry& mode) {
    // A mode without a model gets an empty sprite, and its theme is not looked up.
    if (!mode.picture) return nullptr;
    // Subtracting the start of the array from the element's address gives its index: Slap Arena is
    // the third entry, so it takes theme 2.
    const Theme& theme = *themes::All()[size_t(&mode - kModes)];
    return RenderIcon(mode.picture,
                      {.size = {384, 228}, .pitch = 20, .zoom = mode.pictureZoom, .sky = theme.environment});
}

}  // namespace

// Views the static array directly, so the span and the entries in it stay valid for the whole run.
// An index into it is a game id.
std::span<const ModeEntry> ModeEntries() { return kModes; }

// Keeps the order of kModes, so that an index into miniGameList is the same game id. It renders a
// tile for each mode that has a picture, so the result is worth keeping rather than building
// again.
SO_MiniGameData MiniGameTable() {
    SO_MiniGameData table;
    for (const ModeEntry& mode : kModes) {
        // The loop variable is a reference, as TilePicture requires. The lock follows from the
        // missing scene function instead of being a setting of its own, so giving an entry a scene
        // is enough to unlock it.
        table.miniGameList.push_back({.name = mode.name,
                                      .sceneName = mode.sceneName,
                                      .gameIcon = TilePicture(mode),
                                      .maxCheckPoint = mode.maxCheckPoint,
                                      .isLocked = !mode.scene});
    }
    return table;
}

void RegisterModeScenes() {
    for (const ModeEntry& mode : kModes) {
        // Skips locked modes, which have no function to register. The name passed here is the same
        // field that goes into the table, so the two can't drift apart.
        if (mode.scene) Scenes::Register(mode.sceneName, mode.scene);
    }
}

}  // namespace kv
