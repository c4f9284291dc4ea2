/*
 * Builds the slap arena at the scene's origin and a separate lobby far behind it, both as round
 * floors with scenery and colliders. `BuildArenaMap` puts the pieces together and returns what the
 * game needs afterwards: spawn points, waiting place, teleporter, shelves, skin pads and bounds.
 * Nearly everything is placed by `OnCircle`, with angles measured from forward. Places in the
 * returned map are in scene space, so those in the lobby include `kLobby`.
 */
#include "content/slap/arena_map.h"

#include "content/art/backdrops.h"
#include "content/art/effects.h"
#include "content/art/palette.h"
#include "content/art/scenery.h"
#include "content/slap/glove_art.h"
#include "engine/navigation/navigation.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_view.h"
#include "engine/ui/world_label.h"
#include "game/modes/arena/tutorial.h"

namespace kv {

using namespace palette;

namespace {

constexpr float kArenaRadius = 17;
constexpr float kLobbyRadius = 15;
/// Too far for a bot in the arena to take any interest in who is there.
constexpr Vec3 kLobby{0, 5, -58};
constexpr Vec3 kPortal{0, 0, 11.5f};  ///< in the lobby

Vec3 OnCircle(float degrees, float radius) { return Yaw(degrees) * kForward * radius; }

/// A solid round floor on a cone of rock. Each ring is a share of the radius and a colour, the innermost first.
/// They lie side by side: stacked discs would have most of the screen painted several times over.
void AddRoundFloor(Object& root, float radius, std::initializer_list<std::pair<float, Color>> rings) {
    constexpr int kHalfSides = 24;
    MeshBuilder b;
    float inner = 0;
    for (const auto& [share, color] : rings) {
        // Half a ring as one outline: along the outer arc, then back along the inner one, and
        // `Mirrored` adds the other half. The first ring has no inner arc and is a half disc.
        // Shares must therefore rise and end at 1, where the collider ends. With a radius of 17,
        // shares of 0.2 and 0.5 give a disc to 3.4 and a ring from there to 8.5.
        std::vector<Vec2> half;
        const auto addCorner = [&](int i, float distance) {
            half.push_back(Vec2{std::sin(kPi * float(i) / kHalfSides), std::cos(kPi * float(i) / kHalfSides)} *
                           distance);
        };
        for (int i = 0; i <= kHalfSides; ++i) addCorner(i, radius * share);
        for (int i = kHalfSides; inner > 0 && i >= 0; --i) addCorner(i, radius * inner);
        b.Prism(half, 1, color).Turned({90, 0, 0}).At({0, -0.5f, 0}).Patterned(Pattern::Checker, 2).Mirrored();
        inner = share;
    }
    b.Add(scenery::Island(themes::kSunset, radius * 0.88f)).At({0, -1, 0});
    AddMesh(root, b.Build());
    // One thick and centred at -0.5, like the rings, so characters stand at height 0.
    root.Add<CylinderCollider>(radius, 1.0f, kUp * -0.5f);
}

/// Something to be slapped into.
void AddBumper(Object& root, Vec3 foot, Color color) {
    MeshBuilder b;
    b.Cylinder(0.9f, 1.3f, kSnow).At({0, 0.65f, 0});
    b.Torus(0.9f, 0.22f, color).At({0, 0.7f, 0});
    b.Dome({2.1f, 0.45f, 2.1f}, color).At({0, 1.25f, 0}).Patterned(Pattern::Dots, 0.6f);
    AddMesh(root, b.Build(), foot).Self().Add<CylinderCollider>(1.05f, 1.6f, kUp * 0.8f);
}

/// Giant gloves on islets, cheering from all round.
void AddStatues(Object& arena) {
    const MeshPtr gloves[] = {glove_art::Plain(), glove_art::Bull(), glove_art::Flash(), glove_art::SuperJump(),
                              glove_art::Frost()};
    for (int i = 0; i < int(std::size(gloves)); ++i) {
        // Five statues at -116, -58, 0, 58 and 116 degrees leave the back open, where the lobby
        // is.
        const float angle = float(i - 2) * 58;
        // Odd ones are at height 0, even ones 2 lower; the extra 180 degrees turn them to face the
        // arena.
        Object& islet = arena.AddChild("Statue", OnCircle(angle, 38) + kUp * float(i % 2 * 2 - 2), Yaw(angle + 180));
        AddMesh(islet, scenery::Island(themes::kSunset, 4.5f, i));
        AddMesh(islet, gloves[i]).Self().SetLocalScale(11);
    }
}

void AddFence(Object& lobby) {
    constexpr int kSides = 24;
    constexpr float kStep = 360.0f / kSides, kRadius = kLobbyRadius - 0.4f, kWallHeight = 40;
    for (int i = 0; i < kSides; ++i) {
        const float angle = kStep * float(i);
        AddMesh(lobby,
                scenery::Fence(kSnow, OnCircle(angle - kStep / 2, kRadius), OnCircle(angle + kStep / 2, kRadius)));
        // Flat walls stand in for a circle. At 14.9 from the middle, 24 of them need about 3.9
        // each to meet, so 4.4 makes them overlap and leaves no gap at the corners. The height
        // keeps players from being thrown over.
        lobby.AddChild("Wall", OnCircle(angle, kRadius + 0.3f), Yaw(angle))
            .Add<BoxCollider>(Vec3{4.4f, kWallHeight, 1}, kUp * (kWallHeight / 2))
            .SetLayer(PhysicsLayer::Barrier);
    }
}

PlayerTeleporter& AddPortal(Object& lobby) {
    constexpr Vec3 kMiddle{0, 1.9f, 0};
    Object& portal = lobby.AddChild("Teleporter", kPortal);
    MeshBuilder frame;
    frame.Torus(2.3f, 0.34f, kPurple).Turned({90, 0, 0}).At(kMiddle);
    for (int i = -3; i <= 3; ++i) {
        // Seven lamps from -108 to 108 degrees, over the top and down the sides, set 0.3 towards
        // the lobby so that they stand out from the frame.
        frame.Ball(0.26f, kYellow).At(kMiddle + AngleAxis(float(i) * 36, kForward) * Vec3{0, 2.3f, -0.3f}).Glow();
    }
    frame.Box({5.6f, 0.12f, 2.6f}, kLilac).At({0, 0.06f, 0});
    // A carpet from the middle of the lobby: centred at -7.75 and 13.5 long, it ends 1 short of
    // the portal.
    frame.Box({3, 0.06f, kPortal.z + 2}, kBlue).At({0, 0.04f, -kPortal.z / 2 - 2}).Patterned(Pattern::Stripes);
    AddMesh(portal, frame.Build());
    MeshBuilder veil;
    veil.Cylinder(2.2f, 0.1f, kCyan).Turned({90, 0, 0}).At(kMiddle);
    // A mesh of its own, since its glow and scrolling waves must not spread to the frame.
    AddMesh(portal, veil.Build(), {}, kNoRotation, {.glow = 0.85f, .pattern = Pattern::Waves, .scroll = {0, 0.6f}});
    AddParticles(portal, effects::Sparkles(kWhite, {4, 3.5f, 1}, 14), kMiddle);
    ui::AddWorldLabel(portal, kUp * 5.2f, "ARENA", {.size = 1, .color = kYellow}, ui::Facing::Fixed);
    for (const float side : {-1.0f, 1.0f}) AddMesh(portal, scenery::Balloons(side > 0), {side * 3.4f, 0, 1});

    portal.Add<BoxCollider>(Vec3{3.6f, 4, 1}, kUp * 2.0f).SetTrigger();
    return portal.Add<PlayerTeleporter>();
}

/// Left and right in turn, from beside the portal round to the back. The plain glove's shelf is never seen.
std::vector<Pose> ShelfPlaces() {
    constexpr int kForSale = 21;
    std::vector<Pose> places{{.position = kLobby}};
    for (int i = 0; i < kForSale; ++i) {
        // Even indices go left and odd ones right, and each pair is 14.4 degrees further on: -29,
        // 29, -43.4, 43.4 and so to -173. The first 29 degrees on either side stay free for the
        // portal.
        const float angle = (i % 2 ? 1.0f : -1.0f) * (29 + float(i / 2) * 14.4f);
        places.push_back({kLobby + OnCircle(angle, kLobbyRadius - 1.8f), Yaw(angle + 180)});
    }
    return places;
}

void AddArenaIsland(Object& root, float radius) {
    AddRoundFloor(root, radius, {{0.2f, kPurple}, {0.5f, kSky}, {0.56f, kCream}, {0.92f, kTeal}, {1, kOrange}});
    MeshBuilder star;
    star.Star(radius * 0.16f, 0.1f, kYellow).Turned({90, 0, 0});
    AddMesh(root, star.Build());
}

}  // namespace

ArenaMap BuildArenaMap(Object& scene) {
    Object& arena = scene.AddChild("Arena");
    // Only the arena gets a surface for navigation; the lobby has none.
    arena.Add<NavSurface>().m_agentRadius = 0.9f;
    AddArenaIsland(arena, kArenaRadius);
    for (int i = 0; i < 4; ++i) AddBumper(arena, OnCircle(45 + 90 * float(i), 11), i % 2 ? kMagenta : kBlue);
    for (int i = 0; i < 12; ++i) {
        AddMesh(arena, scenery::Flag(kRainbow[i % kRainbow.size()]), OnCircle(15 + 30 * float(i), kArenaRadius - 0.4f));
    }
    AddStatues(arena);
    std::vector<Vec3> spawns;
    // Spawns are at 6.5, inside the bumpers at 11, so nobody starts in one.
    for (int i = 0; i < 8; ++i) spawns.push_back(OnCircle(45 * float(i), 6.5f));

    Object& lobby = scene.AddChild("Waiting Area", kLobby);
    AddRoundFloor(lobby, kLobbyRadius, {{0.66f, kCream}, {1, kLilac}});
    AddFence(lobby);
    // Centred on the arena, the lobby and the point half way, so that both places and the way
    // between have a backdrop.
    AddSkyBackdrop(scene, themes::kSunset, std::array{Vec3{0}, kLobby / 2.0f, kLobby}, 44);

    return {.arenaSpawns = std::move(spawns),
            .waitingArea = kLobby - kForward * 1.0f,
            .teleporter = AddPortal(lobby),
            .shelves = ShelfPlaces(),
            .skinPads = {kLobby + Vec3{-5, 0, 1}, kLobby + Vec3{5, 0, 1}, kLobby + Vec3{0, 0, -6.5f}},
            .bounds = {{-120, -12, -170}, {120, 140, 120}}};
}

}  // namespace kv
