/*
 * Lays a course by moving a cursor through it and placing objects, colliders and waypoints
 * relative to that cursor. A piece first crosses its gap, then puts down its deck and waypoint,
 * and last moves the cursor to its far edge; what is already placed stays where it is. Each new
 * waypoint is tied to the open ends left by the one before, so the order of calls is the route.
 * The number of checkpoints so far picks the colour of a stretch, and the radius left by the last
 * deck tells Turn how far to step back.
 */
#include "content/courses/course_kit.h"

#include "content/art/effects.h"
#include "content/courses/course_art.h"
#include "engine/core/format.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_view.h"
#include "engine/ui/world_label.h"
#include "game/foundation/tags.h"

namespace kv {

CourseKit::CourseKit(Object& parent, CourseLook look, Pose start)
    : m_root(parent.AddChild("Course")), m_look(std::move(look)), m_cursor(start) {}

Color CourseKit::StretchColor() const {
    // Adding the size before taking off 1 keeps the unsigned sum from wrapping before the first
    // checkpoint. With five colours, one checkpoint gives (1 + 5 - 1) % 5 = 0, the first colour,
    // and the sixth gives 0 again. The list must hold at least one colour.
    return m_look.colors[(m_checkpoints.size() + m_look.colors.size() - 1) % m_look.colors.size()];
}

std::vector<Vec3> CourseKit::Route() const {
    std::vector<Vec3> route;
    for (const Ref<WaypointScript>& waypoint : m_waypoints) route.push_back(waypoint->Position());
    return route;
}

Bounds CourseKit::Extent() const {
    // Starts from the cursor so that the box is valid with no waypoints. It holds points, not the
    // decks round them, so users have to add a margin.
    Bounds bounds{m_cursor.position, m_cursor.position};
    for (const Ref<WaypointScript>& waypoint : m_waypoints) bounds.Include(waypoint->Position());
    return bounds;
}

Object& CourseKit::Place(std::string name, Vec3 local) {
    Object& object = m_root.AddChild(std::move(name));
    object.SetPose(At(local), m_cursor.rotation);
    return object;
}

Object& CourseKit::Slab(Vec3 top, Vec3 size, Color color) {
    Object& slab = Place("Slab", top);
    const Vec3 center{0, -size.y / 2, 0};
    MeshBuilder b;
    b.Box(size, color).At(center).Patterned(m_look.pattern, 1.4f);
    slab.Add<MeshView>(b.Build());
    slab.Add<BoxCollider>(size, center);
    return slab;
}

Object& CourseKit::Disc(Vec3 top, float radius, Color color) {
    Object& disc = Place("Disc", top);
    disc.Add<MeshView>(course_art::Disc(radius, kThickness, color));
    // The mesh already hangs below its origin; the collider needs the same shift to line up with
    // it.
    disc.Add<CylinderCollider>(radius, kThickness, Vec3{0, -kThickness / 2, 0});
    return disc;
}

float CourseKit::PillarHeight(Vec3 top) const {
    // With the ground at 0, a top at 5 gives 5 - 0.8 = 4.2. A top at 21 gives 20.2, over the
    // default limit of 20, so it floats, as does a piece whose underside is at or below the
    // ground.
    const float height = m_look.groundLevel ? At(top).y - kThickness - *m_look.groundLevel : 0;
    return height > 0 && height <= m_look.tallestPillar ? height : 0;
}

void CourseKit::AddPillar(Vec3 top, float radius) {
    const float height = PillarHeight(top);
    if (height <= 0) return;
    Object& pillar = Place("Pillar", top - kUp * (kThickness + height / 2));
    MeshBuilder b;
    b.Cylinder(radius, height, m_look.base).Sides(10).Patterned(Pattern::Bricks);
    pillar.Add<MeshView>(b.Build());
    pillar.Add<CylinderCollider>(radius, height);
}

Object& CourseKit::KillBlock(Vec3 foot, Vec3 size) {
    Object& block = Place("Kill Block", foot + kUp * (size.y / 2));
    block.tag = tags::kKillBlock;
    block.Add<MeshView>(course_art::Deadly(size));
    block.Add<BoxCollider>(size);
    return block;
}

Object& CourseKit::PlaceWaypoint(Vec3 local, Object* carrier) {
    Object& object = Place("Waypoint", local);
    if (carrier) object.SetParent(carrier);
    return object;
}

void CourseKit::Link(WaypointScript& waypoint, float spread) {
    waypoint.m_overrideRandomOffset = spread;
    // Every open end leads to the new waypoint, which then becomes the only one. Several ends left
    // open by a fork would thus join again here.
    for (const Ref<WaypointScript>& end : m_openEnds) end->AddNextWaypoint(waypoint);
    m_openEnds = {waypoint};
    m_waypoints.emplace_back(waypoint);
}

void CourseKit::Cross(float gap, float rise) {
    if (gap > 0 && m_onWalls) {
        // Placed before the cursor moves, so that it is measured from the brink being left and not
        // from the far side.
        Object& mark = Place("Jump Mark", {0, 0.4f, 1.2f});
        mark.tag = tags::kJumpBlock;
        mark.Add<BoxCollider>(Vec3{6, 0.6f, 0.2f}).SetTrigger();
    }
    Advance({0, rise, gap});
}

void CourseKit::PassOver(float length) {
    Advance({0, 0, length});
    // Lets Turn find the middle of this piece again, so it has to be set by the piece that is
    // turned on.
    m_turnRadius = length / 2;
}

CourseKit& CourseKit::Turn(float degrees) {
    // Back to the middle, round, and out again by the same distance. On a deck of 7, Turn(90)
    // steps back 3.5 and ends at the middle of the right-hand edge.
    Advance({0, 0, -m_turnRadius});
    m_cursor.rotation = m_cursor.rotation * Yaw(degrees);
    // Whoever comes back at a checkpoint on a corner faces the way on.
    if (m_lastPad && Distance(m_lastPad->Position(), m_cursor.position) < 0.01f) {
        m_lastPad->SetRotation(m_cursor.rotation);
        // The checkpoint object stands with its forward axis up, so turning it about kForward
        // matches the yaw given to the pad.
        m_checkpoints.back()->Self().Rotate(kForward, degrees);
    }
    Advance({0, 0, m_turnRadius});
    return *this;
}

CourseKit& CourseKit::Bend(float degrees) {
    m_onWalls = true;
    // Into a corner, a block fills the notch behind it; over a brink, the end of the last slab is the first stretch.
    if (degrees > 0) Slab({0, 0, kThickness / 2}, {4, kThickness, kThickness}, m_look.base);
    // Aiming just past the bend carries a walker round it.
    Waypoint({0, 0, -1.5f}, 0.3f);
    // Multiplied on the right, so it tilts about the cursor's own right-hand axis, whatever way
    // the course faces by now.
    m_cursor.rotation = m_cursor.rotation * AngleAxis(-degrees, kRight);
    if (degrees < 0) Advance({0, 0, kThickness});
    // Measured in the tilted frame, where up points away from the new face: 0.3 behind the surface
    // when going up a wall, 1.3 out from it when going over a brink.
    Waypoint({0, degrees > 0 ? -0.3f : 1.3f, 2.8f}, 0).m_overrideMargins = 0.35f;
    return *this;
}

Object& CourseKit::Deck(const DeckPiece& piece) {
    const Vec3 middle{0, 0, piece.size / 2};
    // A hair higher, since a straight piece that meets a round one overlaps it.
    if (piece.round) return Disc(middle + kUp * 0.02f, piece.size / 2 + 0.35f, m_look.deck);
    return Slab(middle, {piece.size, kThickness, piece.size}, m_look.deck);
}

CourseKit& CourseKit::Landing(const DeckPiece& piece) {
    Cross(piece.gap, piece.rise);
    Deck(piece);
    AddPillar({0, 0, piece.size / 2}, piece.size * 0.3f);
    Waypoint({0, 0, piece.size / 2});
    PassOver(piece.size);
    return *this;
}

Object& CourseKit::PlaceCheckpoint(const DeckPiece& piece) {
    Cross(piece.gap, piece.rise);
    Object& object = Place(Format("Checkpoint {}", m_checkpoints.size()), {0, 0, piece.size / 2});
    // Stands the object up: its z is height above the deck and its y points back along the course.
    // The collider, the skin points and the player's first facing in PopulateCourse rely on this.
    object.SetRotation(m_cursor.rotation * LookRotation(kUp, -kForward));
    // Taller than a jump, so that hopping about on it does not reach it again.
    object.Add<BoxCollider>(Vec3{piece.size - 0.8f, piece.size - 0.8f, 4}, Vec3{0, 0, 2}).SetTrigger();
    return object;
}

void CourseKit::LayCheckpoint(CheckPoint& checkpoint, const DeckPiece& piece) {
    const Vec3 middle{0, 0, piece.size / 2};
    Object& deck = Deck(piece);
    if (m_look.islands) AddMesh(deck, course_art::Island(piece.size, m_look.base), {0, -kThickness, 0});
    checkpoint.m_wp = Waypoint(middle, 1);
    // From here on StretchColor gives the next colour. Checkpoint reads the count before this for
    // its number and after it to know the first one.
    m_checkpoints.emplace_back(checkpoint);
    PassOver(piece.size);
}

CourseKit& CourseKit::Checkpoint(const DeckPiece& piece) {
    auto& checkpoint = PlaceCheckpoint(piece).Add<CheckPoint>();
    const float corner = piece.size / 2 - (piece.round ? 1.5f : 1.1f);
    // In the checkpoint's frame a negative y lies ahead, so these are the two far corners, at deck
    // height. The flag goes to the near left one.
    checkpoint.m_skinPoints = {{{-corner, -corner, 0}, 1}, {{corner, -corner, 0}, 1}};

    Object& pad = Place("Pad", {0, 0, piece.size / 2});
    m_lastPad = pad;
    pad.Add<MeshView>(course_art::CheckpointPad());
    Object& flag = AddMesh(pad, course_art::Flag(), {-corner - 0.5f, 0, -corner - 0.5f}).Self();
    const std::string number = m_checkpoints.empty() ? "GO" : Format("{}", m_checkpoints.size());
    ui::AddWorldLabel(flag, {-0.75f, 2.6f, -0.08f}, number, {.size = 0.75f}, ui::Facing::Fixed);

    LayCheckpoint(checkpoint, piece);
    if (m_checkpoints.size() == 1) checkpoint.m_wp->m_waypointType = WaypointType::SPAWN;
    return *this;
}

CourseKit& CourseKit::Finish(const DeckPiece& piece) {
    auto& checkpoint = PlaceCheckpoint(piece).Add<FinalCheckpoint>();
    Object& goal = Place("Goal", {0, 0, piece.size / 2});
    goal.Add<MeshView>(course_art::Goal(piece.size));
    // The front of the arch's bar is at -size / 2 + 0.35, so the label sits 0.05 before it, at the
    // bar's own height.
    ui::AddWorldLabel(goal, {0, 5.6f, -piece.size / 2 + 0.3f}, "FINISH", {.size = 1.3f}, ui::Facing::Fixed);
    AddParticles(goal, effects::Sparkles(palette::kGold, {piece.size, 5, piece.size}, 20), {0, 3, 0});
    LayCheckpoint(checkpoint, piece);
    return *this;
}

}  // namespace kv
