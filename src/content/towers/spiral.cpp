/*
 * Winds a course upwards round a central keep, one polygon side at a time. A caller lays pieces on
 * the course, then ends the side with Landing, Checkpoint or Finish; these use Approach to fill
 * the remaining distance and TurnCorner to add a strut and face the next side. The corner kept in
 * m_corner and the kit's cursor must move on together, so both steps run once per side. Finish
 * raises the keep from the height reached, and AddSurroundings should follow it, since it reads
 * that height too. PopulateTower then adds the characters and the tower's own rules for falling.
 */
#include "content/towers/spiral.h"

#include "content/art/backdrops.h"
#include "content/art/scenery.h"
#include "content/maps/map_parts.h"
#include "engine/navigation/navigation.h"
#include "engine/render/mesh_builder.h"
#include "game/bots/follow_waypoints.h"
#include "game/courses/stuck_death.h"

namespace kv {
namespace {

constexpr float kFirstDeckHeight = 0.4f;
// A shortfall up to this is left as a jump; anything longer gets a walkway.
constexpr float kLongestGap = 2.4f;
constexpr float kStoreyHeight = 9;

CourseLook TowerLook(const Theme& theme) {
    // Warm and strong, to stand out from the pale keep and the country far below.
    return {.deck = palette::kSand,
            .base = theme.trim,
            .pattern = theme.pattern,
            .islands = false,
            .groundLevel = 0,
            .tallestPillar = 4.5f};
}

/// The course leaves the first corner, which lies towards -Z, with the keep on its left.
Pose StartOf(const Spiral::Shape& shape) {
    // Starts half a checkpoint before the corner, so that the first deck is centred on it. With 4
    // sides the heading is 45 degrees, straight at the next corner, (radius, 0, 0).
    const Quat heading = Yaw(90 - 180.0f / float(shape.sides));
    return {Vec3{0, kFirstDeckHeight, -shape.radius} - heading * kForward * (shape.checkpointSize / 2), heading};
}

MeshPtr Storey(const Theme& theme, float radius, int number) {
    MeshBuilder b;
    // Halving the number gives each pair of storeys one colour.
    const Color wall = Lerp(theme.Surface(number / 2), palette::kSnow, 0.55f);
    b.Cylinder(radius, kStoreyHeight, wall).Sides(16).At(kUp * (kStoreyHeight / 2)).Patterned(Pattern::Bricks, 2.2f);
    b.Cylinder(radius + 0.5f, 0.7f, theme.trim).Sides(16).At(kUp * kStoreyHeight);
    for (int window = 0; window < 8; ++window) {
        // Odd storeys shift their windows by 22.5 degrees, which is one facet of the 16-sided
        // wall, so the windows are staggered but still meet the facets alike.
        const float turn = 45 * float(window) + 22.5f * float(number % 2);
        b.Box({1.3f, 2.4f, 0.5f}, palette::kYellow)
            .At(Yaw(turn) * Vec3{0, kStoreyHeight / 2, radius - 0.1f})
            .Turned({0, turn, 0})
            .Glow(0.9f);
    }
    return b.Build();
}

MeshPtr Roof(const Theme& theme, float radius) {
    MeshBuilder b;
    b.Cone(radius + 1.5f, radius * 1.7f, theme.Surface(1))
        .Sides(16)
        .At(kUp * (radius * 0.85f))
        .Patterned(Pattern::Tiles, 2);
    b.Star(2.6f, 0.8f, palette::kGold).At(kUp * (radius * 1.7f + 1.6f)).Glow(0.7f);
    return b.Build();
}

// Turns the lose menu into the fall popup and gives the screen its timer ring, seconds and two
// buttons.
void AddFallPopup(Tower_UIManager& screen, const kit::EndMenu& menu) {
    using namespace ui;
    menu.title.SetText("OOPS!");
    menu.detail.SetText("Go back up to your checkpoint?");
    Panel& dial = AddPanel(menu.root, "Dial", At(kCenter, {250, 40}, {140, 140}),
                           {.color = kit::kNight, .radius = kRound, .outline = 4});
    screen.m_fillImageTimer = AddPanel(dial, "Ring", Stretch(10),
                                       {.color = kClear, .radius = kRound, .outline = 16, .outlineColor = kit::kGold});
    screen.m_fillImageTimer->m_fillMode = FillMode::Radial;
    screen.m_timerText = AddLabel(dial, "Seconds", Stretch(30), "", {.size = 60});
    screen.m_closeBtn =
        kit::EndButton(menu.buttons, "Close", {.color = kit::kSlate, .label = "NO THANKS", .key = input::Key::Escape});
    screen.m_returnBtn =
        kit::EndButton(menu.buttons, "Return", {.color = kit::kOrange, .icon = "flag", .label = "GO BACK", .ad = true});
}

}  // namespace

// The course is initialised before the other members, so its arguments come from the parameters.
// The theme is kept by reference and must outlive the spiral.
Spiral::Spiral(Object& root, const Theme& theme, const Shape& shape)
    : course(root, TowerLook(theme), StartOf(shape)), m_theme(theme), m_shape(shape), m_corner(0, 0, -shape.radius) {
    course.Checkpoint({.size = shape.checkpointSize, .round = shape.sides != 4});
}

DeckPiece Spiral::Approach(float size, float rise) {
    m_corner = Yaw(-360.0f / float(m_shape.sides)) * m_corner;
    const float missing = Dot(m_corner - course.Cursor().position, course.Cursor().rotation * kForward) - size / 2;
    const bool round = m_shape.sides != 4;
    // The rise is spent once, either on the jump or on the walkway's climb; after a walkway the
    // deck follows level and without a gap.
    if (missing <= kLongestGap) return {.gap = missing, .rise = rise, .size = size, .round = round};
    course.Walk({.length = missing, .width = 3.2f, .climb = rise});
    return {.size = size, .round = round};
}

// Call it after the deck is laid: the strut takes its height from the cursor. It runs down 5 m to
// a point 1 m inside the keep's wall, so no end shows.
void Spiral::TurnCorner() {
    const Vec3 underDeck = m_corner + kUp * (course.Cursor().position.y - 0.9f);
    MeshBuilder b;
    b.Rod(underDeck, Normalized(m_corner) * (m_shape.keepRadius - 1) + kUp * (underDeck.y - 5), 0.45f, m_theme.trim);
    b.Taper(0.6f, 2, 1.2f, m_theme.trim).At(underDeck - kUp * 0.45f);
    AddMesh(course.Root(), b.Build());
    course.Turn(-360.0f / float(m_shape.sides));
}

void Spiral::Landing(float rise) {
    course.Landing(Approach(m_shape.landingSize, rise));
    TurnCorner();
}

void Spiral::Checkpoint(float rise) {
    course.Checkpoint(Approach(m_shape.checkpointSize, rise));
    TurnCorner();
}

void Spiral::Finish(float rise) {
    DeckPiece deck = Approach(m_shape.checkpointSize, rise);
    // Enlarged after the approach was measured for the usual size, so the gap stays right and the
    // extra length goes beyond the corner.
    deck.size = 10;
    deck.round = false;
    course.Finish(deck);
    TurnCorner();

    // Rounds up past the top deck: at 30 m, 3 + 1 = 4 storeys make 36 m. A deck at exactly 27 m
    // also gets 4.
    const int storeys = int(course.Cursor().position.y / kStoreyHeight) + 1;
    const float height = float(storeys) * kStoreyHeight;
    Object& keep = course.Root().AddChild("Keep");
    // One cylinder serves as collider for all storeys, whose meshes have none. It is kept out of
    // navigation.
    keep.Add<CylinderCollider>(m_shape.keepRadius, height, kUp * (height / 2)).m_navigable = false;
    for (int storey = 0; storey < storeys; ++storey) {
        AddMesh(keep, Storey(m_theme, m_shape.keepRadius, storey), kUp * (float(storey) * kStoreyHeight));
    }
    AddMesh(keep, Roof(m_theme, m_shape.keepRadius), kUp * height);
}

void Spiral::AddSurroundings() {
    const float reach = m_shape.radius + 14, top = course.Cursor().position.y;
    Object& country = NewObject("Country");
    AddYard(country, m_theme, {{-reach, 0, -reach}, {reach, 0, reach}}, *course.Waypoints().front());
    const Color cloud = Lerp(kWhite, m_theme.environment.horizon, 0.25f);
    Scatter(country,
            {scenery::Cloud(cloud, 0), scenery::Cloud(cloud, 1), scenery::HotAirBalloon(0), scenery::Cloud(cloud, 2)},
            {.count = 44,
             .area = {{-130, 24, -130}, {130, top + 15, 130}},
             .keepClear = {Bounds::Around({}, Vec3{2 * reach + 30})},
             .scale = {1, 2},
             .spacing = 16});
    // Added last, once the course and keep stand.
    course.Root().Add<NavSurface>();
}

CourseCast PopulateTower(Object& scene, const Spiral& tower, Tower_AIManager& manager, Tower_UIManager& screen,
                         CourseSetup setup) {
    // Overrides whatever gravity the caller chose; setup is a copy, so the caller's own is
    // untouched.
    setup.gravity = Gravity::DownSafe;
    CourseCast cast = PopulateCourse(scene, tower.course, manager, screen, setup);
    // Taken straight after the cast is placed, while the player still stands at the start.
    manager.m_ogSpawnPos = cast.player.object.Position();
    for (const Ref<AIRespawn>& bot : manager.m_aiList) {
        bot->m_followAI->m_spawnWaypoint = tower.course.Waypoints().front();
        // Less than a lap, so that a bot never goes on from the level below.
        bot->Self().Add<FallDeath_RespawnAddon>().m_maximumFallDistance = 4;
        bot->Self().Add<StuckDeath_Addon>();
    }
    cast.screen.end.win.detail.SetText("You made it to the top!");
    AddFallPopup(screen, cast.screen.end.lose);
    return cast;
}

}  // namespace kv
