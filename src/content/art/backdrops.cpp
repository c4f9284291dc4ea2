/*
 * Fills the world outside a level with two random placers: SkyDresser hangs things round a route,
 * and Scatter strews them over an area. Both draw a spot, refuse it if it is too close to
 * something, and stop after a bounded number of tries, so a crowded place gets fewer things.
 * SkyDresser remembers what it has hung from one call to the next, so kinds hung early take their
 * room first. Scatter remembers only its own call. The seeds are fixed, so the same level gets the
 * same scenery.
 */
#include "content/art/backdrops.h"

#include "content/art/palette.h"
#include "content/art/scenery.h"
#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_view.h"
#include "engine/render/sky.h"

namespace kv {
namespace {

constexpr float kToTheHorizon = 1400;  ///< metres across
constexpr int kTries = 12;             ///< at finding room for one thing

// Builds each mesh once, for variants 0 to count - 1. The placers cycle through the list, so many
// copies share few meshes.
template <class Make>
std::vector<MeshPtr> Variants(int count, Make make) {
    std::vector<MeshPtr> meshes;
    for (int variant = 0; variant < count; ++variant) meshes.push_back(make(variant));
    return meshes;
}

MeshView& Place(Object& parent, const MeshPtr& mesh, Vec3 position, float yaw, float scale) {
    MeshView& view = AddMesh(parent, mesh, position, Yaw(yaw));
    view.Self().SetLocalScale(scale);
    return view;
}

/// Hangs things in the air round a route, clear of it and of one another.
class SkyDresser {
public:
    /// How one kind of thing is spread; the ranges are metres.
    struct Spread {
        int always;        ///< round the shortest route
        float perHundred;  ///< more for every hundred metres of it
        Vec2 out;          ///< beyond the clearance
        Vec2 height;       ///< above the route
        Vec2 scale{1, 1};
    };

    SkyDresser(Object& parent, std::span<const Vec3> route, float clearance)
        : m_parent(parent), m_clearance(clearance) {
        // HasRoom measures to points, not to the lines between them, so long stretches are filled
        // in every 6 m. A route from 0 to 20 m is stored as 0, 6, 12 and 18; the last 2 m add no
        // point.
        constexpr float kStep = 6;
        // An empty route becomes a single point, because the code below reads m_path[0] and picks
        // from the list.
        m_path.push_back(route.empty() ? Vec3{} : route.front());
        for (const Vec3& point : route) {
            while (Distance(m_path.back(), point) > kStep) m_path.push_back(MoveTowards(m_path.back(), point, kStep));
        }
        // A route that winds round itself needs no more scenery than the room it takes.
        Bounds extent{m_path[0], m_path[0]};
        for (const Vec3& point : m_path) extent.Include(point);
        // A route of 600 m wound into a box with a 100 m diagonal counts as 130 m. A single point
        // has no extent and counts as 0, which leaves only the `always` share of each Spread.
        m_length = std::min(float(m_path.size()) * kStep, Length(extent.Size()) * 1.3f);
    }

    void Hang(const std::vector<MeshPtr>& meshes, const Spread& spread) {
        // The fraction is dropped: with 8 always, 5 per hundred and 130 m this is 8 + int(6.5) =
        // 14.
        const int count = spread.always + int(spread.perHundred * m_length / 100);
        for (int i = 0; i < count; ++i) {
            const MeshPtr& mesh = meshes[i % meshes.size()];
            const float scale = Within(spread.scale);
            const Bounds& bounds = mesh->LocalBounds();
            // Measured from the mesh's origin, which is the point that gets placed, using the
            // longer reach on each axis. Bounds from (-1, -1, -1) to (1, 2, 1) give a length of
            // 2.45, trimmed to 1.96 at scale 1, so a box's corners can stick out of the sphere.
            const float radius = Length(glm::max(-bounds.min, bounds.max)) * scale * 0.8f;
            // A thing refused kTries times is left out, so count is an upper limit.
            for (int attempt = 0; attempt < kTries; ++attempt) {
                // Steps of the golden angle leave no side bare.
                const float heading = float(i + attempt) * 137.5f + Within({0, 30});
                // The distance out already clears the path point picked below. HasRoom is still
                // needed for the other points, since the route may bend back towards this spot.
                const Vec3 offset{0, Within(spread.height), m_clearance + radius + Within(spread.out)};
                const Vec3 position = m_dice.Pick(m_path) + Yaw(heading) * offset;
                if (!HasRoom(position, radius)) continue;
                m_taken.emplace_back(position, radius);
                Place(m_parent, mesh, position, heading + Within({-25, 25}), scale).m_castsShadow = false;
                break;
            }
        }
    }

private:
    float Within(Vec2 range) { return m_dice.Float(range.x, range.y); }

    /// Nothing goes right above or below the route either, where it would look like somewhere to land.
    bool HasRoom(Vec3 position, float radius) const {
        // Path points are compared without height, so each keeps a whole column empty: with a
        // clearance of 16 and a radius of 4, nothing is hung within 20 m of it on the map. Hung
        // things are compared in all three dimensions and may float above one another.
        return std::ranges::none_of(
                   m_path, [&](const Vec3& point) { return Length(Flat(point - position)) < m_clearance + radius; }) &&
               std::ranges::none_of(
                   m_taken, [&](const Vec4& other) { return Distance(Vec3(other), position) < other.w + radius; });
    }

    Object& m_parent;
    float m_clearance;
    float m_length = 0;
    std::vector<Vec3> m_path;
    std::vector<Vec4> m_taken;  // centre and radius
    // One stream serves all the Hang calls, so adding or reordering a call changes everything hung
    // after it.
    RandomStream m_dice{3};
};

Object& AddBackdrop(Object& scene, const Theme& theme) {
    Object& backdrop = scene.AddChild("Backdrop");
    backdrop.Add<Sky>(theme.environment);
    return backdrop;
}

// Variants 0, 3, 6 and so on are yellow, the others cream.
MeshPtr Twinkle(int variant) {
    MeshBuilder b;
    b.Star(1, 0.2f, variant % 3 ? palette::kCream : palette::kYellow, 4).Glow();
    return b.Build();
}

}  // namespace

void AddSkyBackdrop(Object& scene, const Theme& theme, std::span<const Vec3> route, float clearance) {
    using namespace scenery;
    SkyDresser sky(AddBackdrop(scene, theme), route, clearance);
    const Color cloudColor = theme.environment.clouds;
    sky.Hang(Variants(6, [&](int i) { return GardenIsland(theme, 3.5f + float(i) * 1.1f, i); }),
             {.always = 8, .perHundred = 5, .out = {0, 18}, .height = {-14, 3}});
    sky.Hang(Variants(4, [&](int i) { return GardenIsland(theme, 9 + float(i), i * 2); }),
             {.always = 6, .perHundred = 2, .out = {35, 80}, .height = {-22, 16}, .scale = {1.2f, 1.8f}});
    // A theme whose clouds have no opacity gets planets and twinkles in place of clouds, a rainbow
    // and balloons.
    if (cloudColor.a <= 0) {
        sky.Hang(Variants(6, [](int i) { return Planet(9, i); }),
                 {.always = 8, .perHundred = 1.5f, .out = {30, 90}, .height = {-50, 55}, .scale = {0.6f, 1.8f}});
        sky.Hang(Variants(3, Twinkle),
                 {.always = 160, .perHundred = 60, .out = {15, 100}, .height = {-90, 90}, .scale = {0.4f, 1.3f}});
        return;
    }
    const std::vector<MeshPtr> clouds = Variants(4, [&](int i) { return Cloud(cloudColor, i); });
    sky.Hang({Rainbow(26)}, {.always = 1, .perHundred = 0.4f, .out = {30, 90}, .height = {2, 14}});
    sky.Hang(Variants(5, HotAirBalloon), {.always = 4, .perHundred = 1.5f, .out = {8, 55}, .height = {2, 20}});
    // The same four meshes make a dense bank below the route and, in the next call, a thinner one
    // around its height.
    sky.Hang(clouds, {.always = 12, .perHundred = 6, .out = {0, 45}, .height = {-42, -16}, .scale = {1.2f, 2.6f}});
    sky.Hang(clouds, {.always = 5, .perHundred = 3, .out = {5, 60}, .height = {-6, 22}, .scale = {0.7f, 1.5f}});
}

MeshView& AddLandBackdrop(Object& scene, const Theme& theme, const Bounds& level, const Bounds& floored) {
    using namespace scenery;
    Object& land = AddBackdrop(scene, theme);
    // The 5 cm keep the ground out of the plane of a level floor that lies at level.min.y.
    const float floor = level.min.y - 0.05f;
    const Vec3 middle = Flat(level.Center()) + kUp * floor;
    MeshBuilder ground;
    const auto lay = [&](Vec2 size, Vec2 center) {
        ground.Box({size.x, 2, size.y}, theme.ground)
            .Bevel(0)
            .Patterned(Pattern::Checker, 4)
            .At({center.x, 0, center.y});
    };
    const Vec2 hole{floored.Size().x, floored.Size().z};
    // Four slabs make a frame round the hole. For a hole of 40 by 20 the margins are 680 and 690
    // and the centres 360 and 355, so the slabs reach from the hole's edges, 20 and 10, out to
    // 700.
    const Vec2 margin = (kToTheHorizon - hole) / 2.0f, out = (hole + margin) / 2.0f;
    for (const float side : {-1.f, 1.f}) {
        // The slabs at the sides run the full depth, and those in front and behind are only as
        // wide as the hole, so none overlap.
        lay({margin.x, kToTheHorizon}, {side * out.x, 0});
        lay({hole.x, margin.y}, {0, side * out.y});
    }
    // The slabs are 2 m thick about their middle, so lowering them by 1 puts their tops at
    // `floor`.
    MeshView& groundView = AddMesh(land, ground.Build(), Flat(floored.Center()) + kUp * (floor - 1));
    groundView.m_castsShadow = false;

    uint64_t seed = 0;
    // Adds `by` on each side and has no height, so what is scattered in it stands on the ground.
    const auto grown = [&](float by) { return Bounds::Around(middle, Flat(level.Size() + by * 2)); };
    // One thing for every `every` metres round the level, in a belt between two distances from it.
    const auto belt = [&](const std::vector<MeshPtr>& meshes, float every, Vec2 out, Vec2 scale, float spacing) {
        // The count follows the outline halfway through the belt. A level of 40 by 20 with a belt
        // from 2 to 9 gives 51 by 31, and one thing every 6 m makes int(164 / 6) = 27.
        const Vec3 size = grown((out.x + out.y) / 2).Size();
        Scatter(land, meshes,
                {.count = int((size.x + size.z) * 2 / every),
                 .area = grown(out.y),
                 .keepClear = {grown(out.x)},
                 .scale = scale,
                 .spacing = spacing,
                 .seed = ++seed});
    };
    belt(
        Variants(6,
                 [&](int i) {
                     // Variants 0 and 1 are rocks, 2 and 3 bushes; 4 and 5 are flowers where the
                     // flora is leafy and more bushes elsewhere.
                     return i < 2 ? Rock(theme, i) : i < 4 || theme.flora != Flora::Leafy ? Bush(theme, i) : Flowers(i);
                 }),
        6, {2, 9}, {0.8f, 1.5f}, 2.5f);
    belt(Variants(6, [&](int i) { return Tree(theme, i); }), 6.5f, {5, 20}, {1, 1.7f}, 5);
    belt(Variants(4, [&](int i) { return i == 0 ? Tower(theme, 13, i) : House(theme, i); }), 40, {24, 32}, {1.2f, 1.7f},
         16);
    belt(Variants(3, [&](int i) { return Hill(theme, 20, 8 + float(i) * 3, i); }), 30, {58, 80}, {0.8f, 1.3f}, 22);
    belt(Variants(4, [&](int i) { return Mountain(theme, 48, i); }), 75, {125, 150}, {0.8f, 1.4f}, 50);
    // Unlike the belts this area has height, 22 to 36 m above the ground, while the space up to 30
    // m outside the level stays free at any height.
    Scatter(land, Variants(4, HotAirBalloon),
            {.count = 5,
             .area = {grown(70).min + kUp * 22.f, grown(70).max + kUp * 36.f},
             .keepClear = {grown(30)},
             .spacing = 40});
    return groundView;
}

void AddSea(Object& scene, const Theme& theme, Vec3 center) {
    // The water's colour doubles as the test for lava: a theme using exactly kLava glows.
    const Material ripples{.glow = theme.water == palette::kLava ? 1.f : 0.f, .scroll = {0.06f, 0.03f}};
    AddMesh(scene, BoxMesh({kToTheHorizon, 1, kToTheHorizon}, theme.water, Pattern::Waves, 5), center - kUp * 0.5f,
            kNoRotation, ripples);
}

void Scatter(Object& parent, const std::vector<MeshPtr>& meshes, const Scattering& how) {
    RandomStream dice(how.seed);
    std::vector<Vec3> placed;
    // The tries are pooled, 24 for each thing wanted: a count of 10 allows 240, and those an easy
    // start saves are left for the crowded end.
    for (int attempt = 0; attempt < how.count * kTries * 2 && int(placed.size()) < how.count; ++attempt) {
        const Vec3 position = how.area.min + how.area.Size() * Vec3{dice.Float(), dice.Float(), dice.Float()};
        // Testing at the box's own lowest height makes its height irrelevant.
        const auto covers = [&](const Bounds& clear) { return clear.Contains({position.x, clear.min.y, position.z}); };
        const auto crowds = [&](const Vec3& other) { return Distance(other, position) < how.spacing; };
        if (std::ranges::any_of(how.keepClear, covers) || std::ranges::any_of(placed, crowds)) continue;
        const float yaw = dice.Float(0, 360), scale = dice.Float(how.scale.x, how.scale.y);
        // Indexing by what has been placed keeps refused spots from skipping a mesh. The list must
        // not be empty.
        Place(parent, meshes[placed.size() % meshes.size()], position, yaw, scale);
        placed.push_back(position);
    }
}

}  // namespace kv
