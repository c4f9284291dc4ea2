/*
 * Builds the course pieces that stay in place, from plain walks and stairs to tiles that fade and
 * panes that break. The methods share one cursor: a piece is laid in front of it, waypoints are
 * dropped along the way for bots, and the cursor advances to where the next piece begins. Order
 * matters throughout, because positions are relative to the cursor at the time of the call and new
 * waypoints join on to the ends left open by earlier ones.
 */
#include "content/courses/course_art.h"
#include "content/courses/course_kit.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_view.h"
#include "game/characters/truss_climbing.h"
#include "game/courses/obstacles.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/tags.h"

namespace kv {
namespace {

float Side(int index) { return index % 2 == 0 ? -1.0f : 1.0f; }

/// A thin trigger on top of a slab, which notices whoever steps on it.
void AddTouchZone(Object& slab, float size) {
    // The zone reaches from 0.05 below the object's origin to 0.25 above it, and stays 0.1 in from
    // each edge, so brushing the side does not count as stepping on.
    slab.Add<BoxCollider>(Vec3{size - 0.2f, 0.3f, size - 0.2f}, Vec3{0, 0.1f, 0}).SetTrigger();
}

}  // namespace

CourseKit& CourseKit::Walk(const WalkPiece& piece) {
    Cross(piece.gap, piece.rise);
    const Vec3 way{0, piece.climb, piece.length};
    // The slab is as long as the slope, not its footprint: a climb of 3 over a length of 4 needs a
    // slab of 5. Only the slab is tilted; the cursor keeps its rotation, so what follows is level
    // again.
    Slab(way / 2.0f, {piece.width, kThickness, Length(way)}, StretchColor())
        .SetRotation(m_cursor.rotation * LookRotation(way));
    // Bots scatter less on narrow walks: a width of 2 allows 0.1, and 1.8 or less keeps them on
    // the centre line.
    const float spread = std::clamp(piece.width / 2 - 0.9f, 0.0f, 0.8f);
    // Whoever comes from a wide piece or over a gap must line up first.
    if (piece.gap > 0 || piece.width < 3) Waypoint(way * std::min(1.2f / piece.length, 0.5f), spread);
    // This is 1.2 short of the far end, or 0.8 of the way along a length of 6. A short, wide walk
    // with no gap gets neither of these two waypoints.
    if (piece.length > 4) Waypoint(way * (1 - 1.2f / piece.length), spread);
    Advance(way);
    return *this;
}

CourseKit& CourseKit::Stairs(const StairsPiece& piece) {
    for (int i = 0; i < piece.count; ++i) {
        // The cursor moves first, so each step lies behind it and its top is already at the new
        // height. Adding the pillar height makes the step reach down like a solid block.
        Advance({0, piece.step, piece.tread});
        Slab({0, 0, -piece.tread / 2}, {piece.width, kThickness + PillarHeight({}), piece.tread},
             StretchColor().Lighter(0.25f * float(i % 2)));
    }
    Waypoint({0, 0, -piece.tread}, 0.3f);
    return *this;
}

CourseKit& CourseKit::SteppingStones(const StonesPiece& piece) {
    constexpr float kNetDepth = 1.3f;
    Ref<WaypointReseter> net;
    if (piece.safetyNet) {
        // Five stones of 1.5 with gaps of 2 give 5 * 3.5 + 2 = 19.5, so the net also covers the
        // gap after the last stone. Sideways it reaches 2 beyond the outermost stones.
        const float length = float(piece.count) * (piece.gap + piece.size) + piece.gap;
        const Vec3 size{piece.size + 2 * piece.zigzag + 4, 0.4f, length};
        Object& floor = Slab({0, -kNetDepth, length / 2}, size, m_look.base);
        floor.Add<BoxCollider>(size).SetTrigger();
        net = floor.Add<WaypointReseter>();
    }
    for (int i = 0; i < piece.count; ++i) {
        Cross(piece.gap, piece.rise);
        const Vec3 top{piece.zigzag * Side(i), 0, piece.size / 2};
        const Color color = StretchColor().Lighter(0.25f * float(i % 2));
        if (piece.round) {
            Disc(top, piece.size / 2, color);
        } else {
            // Over a net, square stones stand on it. The net stays level while the stones climb,
            // so with a rise of 0.2 the third one is 1.3 + 0.6 = 1.9 tall.
            Slab(top, {piece.size, net ? kNetDepth + piece.rise * float(i + 1) : kThickness, piece.size}, color);
        }
        AddPillar(top, piece.size * 0.3f);
        WaypointScript& stone = Waypoint(top, piece.size * 0.12f);
        // The net is linked to the first stone alone, so a bot that lands in it starts the row
        // again.
        if (net && i == 0) net->AddNextWaypoint(stone);
        Advance({0, 0, piece.size});
    }
    return *this;
}

CourseKit& CourseKit::Hurdles(const HurdlesPiece& piece) {
    constexpr float kRunUp = 4;
    // Three hurdles 5 apart give 18, with hurdles at 4, 9 and 14 and the same run of 4 before the
    // first as after the last. The sum assumes at least one hurdle.
    const float length = 2 * kRunUp + piece.spacing * float(piece.count - 1);
    Slab({0, 0, length / 2}, {piece.width, kThickness, length}, StretchColor());
    Waypoint({0, 0, 0.5f});
    for (int i = 0; i < piece.count; ++i) {
        const Vec3 foot{0, 0, kRunUp + piece.spacing * float(i)};
        if (piece.deadly) {
            KillBlock(foot, {piece.width, 0.45f, 0.5f});
        } else {
            Slab(foot + kUp * 0.8f, {piece.width, 0.8f, 0.5f}, m_look.deck).tag = tags::kJumpBlock;
        }
    }
    Waypoint({0, 0, length - 0.7f}, 0.2f);
    Advance({0, 0, length});
    return *this;
}

CourseKit& CourseKit::Slalom(int count) {
    constexpr float kWidth = 7, kSpacing = 6, kBlock = 3.4f;
    const float length = kSpacing * float(count) + 1;
    Slab({0, 0, length / 2}, {kWidth, kThickness, length}, StretchColor());
    for (int i = 0; i < count; ++i) {
        const float ahead = 3.5f + kSpacing * float(i);
        // The block hugs one edge, from 0.1 to 3.5 off the centre line, which leaves a lane 3.6
        // wide on the other side.
        KillBlock({Side(i) * (kWidth - kBlock) / 2, 0, ahead}, {kBlock, 1.6f, 0.6f});
        // One waypoint before the block and one behind it keep bots straight in the free lane, so
        // that they do not cut across into the block's corner.
        for (float past : {-1.4f, 1.6f}) Waypoint({-Side(i) * 1.8f, 0, ahead + past}, 0.2f);
    }
    Waypoint({0, 0, length - 0.6f}, 0.1f);
    Advance({0, 0, length});
    return *this;
}

CourseKit& CourseKit::FadingTiles(const TilesPiece& piece) {
    constexpr float kSize = 2.8f, kHeight = 0.4f;
    static const MeshPtr kTile = course_art::FadingTile(kSize, kHeight);
    for (int i = 0; i < piece.count; ++i) {
        Cross(piece.gap, piece.rise);
        const Vec3 top{piece.zigzag * Side(i), 0, kSize / 2};
        Object& tile = Place("Fading Tile", top);
        tile.Add<MeshView>(kTile, Material{.color = StretchColor().Lighter(0.3f)}).m_castsShadow = false;
        auto& fade = tile.Add<CustomFade>();
        // The tile has two boxes: this solid one, which the fade is given to control, and the
        // touch zone added below, which must stay a separate trigger.
        fade.m_collider = tile.Add<BoxCollider>(Vec3{kSize, kHeight, kSize}, Vec3{0, -kHeight / 2, 0});
        fade.m_fadeDuration = piece.fadeTime;
        fade.m_restoreDuration = 1.2f;
        if (AudioManager::Instance) fade.m_fadeAudio = AudioManager::Instance->clips.m_diamondDisappear;
        AddTouchZone(tile, kSize);
        Waypoint(top, 0.3f);
        Advance({0, 0, kSize});
    }
    return *this;
}

CourseKit& CourseKit::GlassBridge(const GlassPiece& piece) {
    constexpr float kSize = 2.6f, kGap = 1.3f, kLane = 1.6f, kHeight = 0.25f;
    constexpr int kSafeChoices = 5;  // for each time that a bot tries the cracked pane
    static const MeshPtr kWhole = course_art::Pane(kSize, kHeight, false),
                         kCracked = course_art::Pane(kSize, kHeight, true);
    const std::string_view rows = piece.safeSides;
    // Three rows give 3 * 3.9 + 1.3 = 13. The rails include a gap after the last row, whereas the
    // cursor stops at that row's far edge.
    const float length = float(rows.size()) * (kSize + kGap) + kGap;
    Place("Rails", {0, -0.2f, length / 2})
        .Add<MeshView>(course_art::Rails(2 * kLane + kSize + 0.3f, length, StretchColor()));

    for (const char safeSide : rows) {
        Cross(kGap, 0);
        // Any letter other than L puts the safe pane on the right. The two panes mirror each other
        // and never coincide, so comparing positions is enough to tell them apart below.
        const Vec3 safe{safeSide == 'L' ? -kLane : kLane, 0, kSize / 2}, cracked{-safe.x, 0, safe.z};
        for (const Vec3& top : {safe, cracked}) {
            Object& pane = Place("Pane", top);
            pane.Add<MeshView>(top == safe ? kWhole : kCracked, Material{.color = kWhite.WithAlpha(0.8f)});
            auto& solid = pane.Add<BoxCollider>(Vec3{kSize, kHeight, kSize}, Vec3{0, -kHeight / 2, 0});
            if (top == safe) continue;
            pane.Add<CustomBreak>().m_collider = solid;
            AddTouchZone(pane, kSize);
        }
        // The waypoint before the row ends up with five links to the safe pane and one to the
        // cracked pane. Reopening only that waypoint keeps the safe pane from leading sideways to
        // the cracked one. Putting the safe pane first among the open ends makes it the `before`
        // of the next row, so the front entry must exist when the bridge begins.
        const Ref<WaypointScript> before = m_openEnds.front();
        const Ref<WaypointScript> right = Waypoint(safe, 0.3f);
        before->m_nextWaypoints.resize(kSafeChoices, right);
        m_openEnds = {before};
        Waypoint(cracked, 0.3f);
        m_openEnds.insert(m_openEnds.begin(), right);
        Advance({0, 0, kSize});
    }
    return *this;
}

CourseKit& CourseKit::Ladder(float height) {
    constexpr float kSize = 4, kLadderWidth = 2.4f, kLadderDepth = 0.3f;
    BrinkWaypoint();
    Object& ladder = Place("Ladder", {0, height / 2, kLadderDepth / 2});
    ladder.Add<MeshView>(course_art::Ladder(kLadderWidth, height));
    ladder.Add<BoxCollider>(Vec3{kLadderWidth, height, kLadderDepth});
    ladder.Add<Truss>();
    // A sill, so that nobody slips down beside the ladder.
    Slab({0, 0, kLadderDepth / 2}, {kSize, kThickness, kLadderDepth}, StretchColor());
    Advance({0, height, kLadderDepth});
    // This fills the space under the landing and forms the wall behind the ladder. It starts one
    // slab thickness lower, so that its top does not share a plane with the landing's.
    Slab({0, -kThickness, kSize / 2}, {kSize, height, kSize}, StretchColor());
    return Landing({.size = kSize});
}

}  // namespace kv
