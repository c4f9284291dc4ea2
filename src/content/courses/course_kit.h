#pragma once

#include <optional>
#include <vector>

#include "content/art/palette.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "game/bots/waypoint.h"
#include "game/courses/checkpoint.h"

namespace kv {

struct CourseLook {
    /// Each stretch between two checkpoints takes the next.
    std::vector<Color> colors{palette::kOrange, palette::kPurple, palette::kYellow, palette::kPink, palette::kMagenta};
    Color deck = palette::kSnow;   ///< checkpoints and landings
    Color base = palette::kLilac;  ///< whatever holds things up
    Pattern pattern = Pattern::Tiles;
    bool islands = true;  ///< checkpoints float on a cone of rock
    /// Landings, stepping stones and stairs reach down to this height.
    std::optional<float> groundLevel = {};
    float tallestPillar = 20;  ///< what is higher up floats
};

// The pieces' settings, in metres and seconds. A `gap` and a `rise` lie before a piece, or before each of a row.

struct DeckPiece {
    float gap = 0, rise = 0;
    float size = 7;
    bool round = false;
};
struct WalkPiece {
    float length = 8, width = 4;
    float climb = 0;  ///< makes it a ramp
    float gap = 0, rise = 0;
};
struct StairsPiece {
    int count = 6;
    float width = 4, step = 0.4f, tread = 1;
};
struct StonesPiece {
    int count = 4;
    float gap = 2, rise = 0;
    float size = 2.8f;
    float zigzag = 0;  ///< to alternate sides
    bool round = false;
    bool safetyNet = false;  ///< a floor below, from which one can jump back up
};
struct HurdlesPiece {
    int count = 3;
    float spacing = 6.5f, width = 4.5f;
    bool deadly = true;
};
struct TilesPiece {
    int count = 4;
    float gap = 1.4f, rise = 0;
    float zigzag = 0;
    float fadeTime = 1.8f;
};
struct GlassPiece {
    const char* safeSides = "LRL";  ///< a letter a row; the other pane is cracked, and breaks
};
struct ShuttlePiece {
    float length = 9, climb = 0, sideways = 0;  ///< how far it travels
    float speed = 3.5f;
};
struct TurningPiece {
    float radius = 5;
    float speed = 40;  ///< degrees a second
};

/// Lays a course as a walk through it. Each piece begins where the last one ended and brings its colliders and the
/// waypoints that lead over it:
///
///     course.Checkpoint().SteppingStones({.count = 5, .gap = 2.2f, .rise = 0.4f}).Checkpoint({.gap = 2});
///     course.Turn(90).Shuttle({.length = 9});
///
/// A mode adds pieces of its own with the second group of operations. For use while building only.
class CourseKit {
public:
    static constexpr float kThickness = 0.8f;

    CourseKit(Object& parent, CourseLook look = {}, Pose start = {});

    CourseKit& Checkpoint(const DeckPiece& piece = {});
    /// The last checkpoint, under an arch.
    CourseKit& Finish(const DeckPiece& piece = {.size = 10});
    /// A plain square to rest or turn on.
    CourseKit& Landing(const DeckPiece& piece = {.size = 4});
    /// Goes on from the last piece's middle, that many degrees to the right. It must be a checkpoint, a landing or a
    /// turning piece; a square one takes right angles.
    CourseKit& Turn(float degrees);
    /// For wall walkers: 90 goes up a wall that stands here, -90 over the brink and down its face.
    CourseKit& Bend(float degrees);

    CourseKit& Walk(const WalkPiece& piece = {});
    CourseKit& Stairs(const StairsPiece& piece = {});
    CourseKit& SteppingStones(const StonesPiece& piece = {});
    CourseKit& Hurdles(const HurdlesPiece& piece = {});
    /// A runway that winds between deadly blocks.
    CourseKit& Slalom(int count);
    CourseKit& FadingTiles(const TilesPiece& piece = {});
    CourseKit& GlassBridge(const GlassPiece& piece = {});
    /// A ladder up a pillar, with a landing on top.
    CourseKit& Ladder(float height);

    // Bots wait for these on the piece before, which must stand still. Each of the first two ends in a landing.
    CourseKit& Shuttle(const ShuttlePiece& piece = {});
    CourseKit& SpinningBridge(const TurningPiece& piece = {});
    CourseKit& Turntable(const TurningPiece& piece = {});
    /// A round floor swept by a deadly bar.
    CourseKit& Sweeper(const TurningPiece& piece = {.speed = 70});

    // For pieces of a mode's own. Positions are right, up and ahead of the cursor: the middle of the last piece's far
    // edge, level with its top.

    const Pose& Cursor() const { return m_cursor; }
    Vec3 At(Vec3 local) const { return m_cursor.position + m_cursor.rotation * local; }
    void Advance(Vec3 local) { m_cursor.position = At(local); }
    /// The colour of this stretch.
    Color StretchColor() const;
    /// An empty object there, facing along the course.
    Object& Place(std::string name, Vec3 local);
    /// A solid box whose top has its middle there.
    Object& Slab(Vec3 top, Vec3 size, Color color);
    Object& Disc(Vec3 top, float radius, Color color);
    /// A glowing box that stands there and kills.
    Object& KillBlock(Vec3 foot, Vec3 size);
    /// The next point of the route. Bots aim within `spread` of it. With a `carrier` it rides on that.
    template <class T = WaypointScript>
    T& Waypoint(Vec3 local, float spread = 0.4f, Object* carrier = nullptr) {
        T& waypoint = PlaceWaypoint(local, carrier).Add<T>();
        Link(waypoint, spread);
        return waypoint;
    }
    /// A point just short of the cursor, where bots wait for what comes next.
    WaypointScript& BrinkWaypoint() { return Waypoint({0, 0, -0.9f}, 0.3f); }

    // What has been laid

    Object& Root() const { return m_root; }
    const std::vector<Ref<CheckPoint>>& Checkpoints() const { return m_checkpoints; }
    const std::vector<Ref<WaypointScript>>& Waypoints() const { return m_waypoints; }
    /// Where the waypoints are, in order.
    std::vector<Vec3> Route() const;
    /// Round the whole route.
    Bounds Extent() const;

private:
    Object& PlaceWaypoint(Vec3 local, Object* carrier);
    Object& Deck(const DeckPiece& piece);
    /// From the underside of a piece with its top there to the ground; 0 where it floats.
    float PillarHeight(Vec3 top) const;
    void AddPillar(Vec3 top, float radius);
    void Link(WaypointScript& waypoint, float spread);
    /// Moves over the gap. Bots that walk on walls would follow the brink round, so it is marked for them to jump.
    void Cross(float gap, float rise);
    /// Moves past a piece that can be turned on.
    void PassOver(float length);
    void LayCheckpoint(CheckPoint& checkpoint, const DeckPiece& piece);
    Object& PlaceCheckpoint(const DeckPiece& piece);

    Object& m_root;
    CourseLook m_look;
    Pose m_cursor;
    float m_turnRadius = 0;
    Ref<Object> m_lastPad;  ///< of the newest checkpoint
    bool m_onWalls = false;
    std::vector<Ref<WaypointScript>> m_openEnds;  ///< waiting for the next waypoint
    std::vector<Ref<WaypointScript>> m_waypoints;
    std::vector<Ref<CheckPoint>> m_checkpoints;
};

}  // namespace kv
