/*
 * Builds the course pieces with moving parts: a shuttle, a spinning plank, a turntable and a
 * sweeping bar. Each method first leaves a waypoint at the brink, lays its parts relative to the
 * cursor, adds waypoints on or beside the moving part, and finally moves the cursor past the
 * ground it used, so that the next piece starts clear of this one.
 */
#include "content/courses/course_art.h"
#include "content/courses/course_kit.h"
#include "engine/render/mesh_view.h"
#include "game/courses/waypoint_gates.h"

namespace kv {
namespace {

/// Left between a moving piece and its neighbours: too narrow to fall through.
constexpr float kClearance = 0.25f;

CustomDoRotate& Spin(Object& object, float speed) {
    auto& rotation = object.Add<CustomDoRotate>();
    rotation.m_rotateSpeed = speed;
    return rotation;
}

/// Bots set off for the waypoint while the piece is that many seconds from coming full circle.
void WaitForAngle(WaypointScript& waypoint, CustomDoRotate& rotation, float earliest, float latest) {
    waypoint.m_waypointType = WaypointType::WAIT;
    auto& gate = waypoint.Self().Add<RotateWPCM_Addon>();
    gate.m_customRotate = rotation;
    // At 90 degrees a second, 0.45 and 0.15 seconds before a full turn are 319.5 and 346.5
    // degrees. A negative speed gives 40.5 and 13.5, hence the min and max. Both times must lie
    // within one turn and above zero, or the range would cover the wrong part of the circle.
    const float a = Wrap(-earliest * rotation.m_rotateSpeed, 360), b = Wrap(-latest * rotation.m_rotateSpeed, 360);
    gate.m_minRot = std::min(a, b);
    gate.m_maxRot = std::max(a, b);
}

}  // namespace

CourseKit& CourseKit::Shuttle(const ShuttlePiece& piece) {
    constexpr float kSize = 4;
    const Vec3 travel{piece.sideways, piece.climb, piece.length};
    const Vec3 top{0, 0, kClearance + kSize / 2};
    BrinkWaypoint();
    Place("Track", top - kUp * 1.1f).Add<MeshView>(course_art::Track(travel, m_look.base));

    Object& platform = Place("Shuttle", top);
    platform.Add<MeshView>(course_art::Shuttle(kSize, kThickness, StretchColor()));
    platform.Add<BoxCollider>(Vec3{kSize, kThickness, kSize}, Vec3{0, -kThickness / 2, 0});
    auto& mover = platform.Add<CustomDoMove>();
    mover.m_offset = m_cursor.rotation * travel;
    mover.m_moveSpeed = piece.speed;
    mover.m_waitTime = 1.2f;
    mover.m_percentStart = 1;

    Waypoint<SpecialWaypointScript>(top, 0.8f, &platform).m_waypointType = WaypointType::WAIT;
    // It stands 0.6 ahead of the platform's centre, so once docked it is 4 + 0.25 - 0.6 = 3.65
    // from the middle of the landing. The limit of 3.7 below therefore passes only near the end of
    // the ride.
    WaypointScript& aboard = Waypoint(top + kForward * 0.6f, 0.6f, &platform);
    aboard.m_waypointType = WaypointType::SELF_WAIT;
    aboard.m_overrideMargins = 1.2f;
    // Only just more than the way to the landing once it has docked.
    aboard.Self().Add<DistanceWPCM_Addon>().m_maxDis = kSize + kClearance - 0.6f + 0.05f;

    // One platform length plus a clearance at either end, on top of the travel.
    Advance(travel + kForward * (kSize + 2 * kClearance));
    return Landing({.size = kSize});
}

CourseKit& CourseKit::SpinningBridge(const TurningPiece& piece) {
    constexpr float kWidth = 3, kHubRadius = 2.1f;
    // The plank's corners swing wider than its ends.
    const float reach = std::hypot(piece.radius, kWidth / 2) + 0.05f;
    // For a radius of 4 the reach is about 4.32, and the cursor later moves on by twice that, so
    // the corners clear both neighbours.
    const Vec3 hub{0, 0, reach};
    BrinkWaypoint();
    Disc(hub + kUp * 0.04f, kHubRadius, m_look.deck);
    CustomDoRotate& rotation =
        Spin(Slab(hub, {kWidth, kThickness - 0.1f, 2 * piece.radius}, StretchColor()), piece.speed);
    WaitForAngle(Waypoint(hub, 0.5f), rotation, 0.45f, 0.15f);

    Advance({0, 0, 2 * reach});
    Landing();
    // This takes the newest waypoint, so it must come straight after the landing that adds it.
    WaitForAngle(*m_waypoints.back(), rotation, 0.85f, 0.55f);
    return *this;
}

CourseKit& CourseKit::Turntable(const TurningPiece& piece) {
    const Vec3 hub{0, 0, kClearance + piece.radius};
    BrinkWaypoint();
    Object& table = Place("Turntable", hub);
    table.Add<MeshView>(course_art::Wheel(piece.radius, kThickness, StretchColor()));
    table.Add<CylinderCollider>(piece.radius, kThickness, Vec3{0, -kThickness / 2, 0});
    table.Add<CustomDoRotateTransform>().m_rotateSpeed = piece.speed;
    Waypoint(hub).m_overrideMargins = 1;
    PassOver(2 * hub.z);
    return *this;
}

CourseKit& CourseKit::Sweeper(const TurningPiece& piece) {
    const Vec3 hub{0, 0, piece.radius};
    BrinkWaypoint();
    Disc(hub, piece.radius, StretchColor());
    Object& post = Place("Post", hub);
    post.Add<MeshView>(course_art::Post());
    post.Add<CylinderCollider>(0.55f, 1.4f, Vec3{0, 0.7f, 0});

    Object& arm = Place("Arm", hub);
    // With a radius of 4 the bar runs from 0.45 to 3.55 out from the hub: its inner end is hidden
    // in the post and its tip stays short of the rim. It lies on one side only, so it passes a
    // given spot once a turn.
    KillBlock(hub + Vec3{piece.radius / 2, 0.1f, 0}, {piece.radius - 0.9f, 0.35f, 0.35f}).SetParent(&arm);
    Spin(arm, piece.speed);
    // Past the post on the side where the bar comes to meet one, which is the easier jump.
    Waypoint(hub + kRight * std::copysign(1.9f, piece.speed), 0.2f).m_overrideMargins = 0.9f;
    PassOver(2 * piece.radius);
    return *this;
}

}  // namespace kv
