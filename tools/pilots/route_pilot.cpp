/*
 * Follows a chain of waypoints frame by frame and plays checkpoint courses on top of that. Each
 * frame the course pilot checks for the win, takes up the route afresh if the checkpoint changed
 * or the player was just placed, and then either stands still or follows the route. Following
 * moves the target on by at most one waypoint, once the player stands on it and may leave, and
 * then runs to it. Running decides stick, camera and jump together, from state kept since the
 * frame before.
 */
#include "pilots/route_pilot.h"

#include "engine/core/scenes.h"
#include "engine/physics/queries.h"
#include "game/characters/truss_climbing.h"
#include "game/courses/course_manager.h"
#include "game/courses/obstacles.h"
#include "game/foundation/tags.h"

namespace kv {
namespace {

// Starts 0.6 above the point so that a floor level with it or slightly higher is still hit; the
// ray ends `depth` below the point.
std::optional<physics::Hit> FloorAt(Vec3 point, Vec3 up, float depth) {
    return physics::CastRay(point + up * 0.6f, -up, 0.6f + depth);
}

bool IsFading(const Object* floor) {
    const auto* fade = floor ? floor->Find<CustomFade>() : nullptr;
    return fade && fade->IsFading();
}

}  // namespace

void RoutePilot::StartFrom(WaypointScript* waypoint) {
    m_target = waypoint;
    m_shutGate = nullptr;
}

void RoutePilot::RejoinAfterFall(WaypointScript& first) {
    if (!Player().IsGrounded()) return;
    const Vec3 feet = Player().Position();
    // The height is stored only while grounded, so this compares one standing place with the next
    // and ignores the arc of a jump. From 12 down to 3 is a fall, and a target at 12.4 is then
    // given up; a target near the new floor is kept.
    const bool fell = std::exchange(m_lastFloor, feet.y) > feet.y + 1.5f;
    if (m_target && !(fell && m_target->Position().y > feet.y + 1.5f)) return;
    WaypointScript* nearest = &first;
    for (WaypointScript* at = nearest; at; at = Successor(*at)) {
        // Near the height of the first waypoint only 0.5 of difference is allowed, so that someone
        // back at the bottom does not pick a waypoint on a low step above.
        const bool isLevel = std::abs(at->Position().y - feet.y) < (feet.y - first.Position().y < 0.5f ? 0.5f : 1.5f);
        if (isLevel && Distance(at->Position(), feet) < Distance(nearest->Position(), feet)) nearest = at;
    }
    StartFrom(nearest);
}

WaypointScript* RoutePilot::Successor(const WaypointScript& waypoint) const {
    return waypoint.m_nextWaypoints.empty() ? nullptr : waypoint.m_nextWaypoints.front().Get();
}

bool RoutePilot::HasReached(const WaypointScript& waypoint, float within) {
    const Vec3 way = waypoint.Position() - Player().Position(), up = Player().ConstrainedUp();
    return Player().IsGrounded() && Length(ProjectOnPlane(way, up)) < within && std::abs(Dot(way, up)) < 1.5f;
}

bool RoutePilot::SawGateOpen(WaypointScript& gate) {
    // A gate that is already open on first sight does not count: it must be seen shut and then
    // open. Taking up a new target forgets the shut gate, so this starts over for each one.
    if (gate.CanMove()) return m_shutGate == &gate;
    m_shutGate = gate;
    return false;
}

bool RoutePilot::MayGo(WaypointScript& from, WaypointScript& to) {
    if (from.m_waypointType == WaypointType::SELF_WAIT && !from.CanMove()) return false;
    if (to.m_waypointType == WaypointType::WAIT && !SawGateOpen(to)) return false;
    // The tile underfoot is going, so waiting for the row ahead would mean falling. The gate
    // checks above still come first.
    if (IsFading(Player().GroundObject())) return true;
    // A row of fading tiles is only worth starting while all of it is there.
    for (const WaypointScript* ahead = &to; ahead; ahead = Successor(*ahead)) {
        const auto floor = FloorAt(ahead->Position(), ahead->Self().Up(), 2);
        if (!floor || IsFading(&floor->collider->Self())) return false;
        // The first lasting floor ends the row, and nothing beyond it matters yet.
        if (!floor->collider->Find<CustomFade>()) break;
    }
    return true;
}

void RoutePilot::FollowRoute() {
    if (!m_target) return StandStill();
    WaypointScript* next = Successor(*m_target);
    if (next && HasReached(*m_target, 0.6f) && MayGo(*m_target, *next)) StartFrom(next);
    RunTo(m_target->Position(), true);
}

void RoutePilot::RunTo(Vec3 target, bool stopThere) {
    constexpr float kBrakingDistance = 0.7f;
    constexpr float kAirLookAhead = 0.16f;  // seconds
    CharacterActor& player = Player();
    const Vec3 way = RoundObstacles(ProjectOnPlane(target - player.Position(), player.ConstrainedUp()));
    // In the air the stick aims short by the distance covered in 0.16 s. At 5 units a second that
    // is 0.8, so from 0.8 away the stick is already centred, and closer in it pulls back.
    const Vec3 drift = player.IsGrounded() ? Vec3{0} : player.PlanarVelocity() * kAirLookAhead;
    Steer(stopThere ? (way - drift) / kBrakingDistance : Normalized(way));
    if (Length(way) > 1.5f) TurnCamera(way);

    // Asked every time, outside the condition below: it measures speed against its previous call,
    // and short-circuiting would leave a stale distance.
    const bool threatened = IsThreatened();
    // The button is never down for two frames running, so each jump is a fresh press.
    m_jumpDown = !m_jumpDown && player.IsGrounded() && (threatened || ShouldJump(target));
    m_hands.Hold("Jump", m_jumpDown);
}

Vec3 RoutePilot::RoundObstacles(Vec3 way) {
    constexpr double kPatience = 4, kDetour = 1.5;  // seconds
    const Vec3 feet = Player().Position();
    // Being stuck means staying within 1 unit of the last spot for 4 seconds with 3 or more still
    // to go. On surfaces tilted well away from level the clock keeps being reset, since the
    // sidestep below turns about the vertical.
    if (Length(way) < 3 || Length(Flat(feet - m_lastSpot)) > 1 || Player().ConstrainedUp().y < 0.9f) {
        m_lastSpot = feet;
        m_lastProgress = Time::Now();
    } else if (Time::Now() > m_lastProgress + kPatience) {
        m_lastProgress = Time::Now();
        m_detourUntil = Time::Now() + kDetour;
    }
    return Time::Now() < m_detourUntil ? Yaw(110) * way : way;
}

void RoutePilot::StandStill() {
    // Waiting on purpose must not count as being stuck, or a detour would start as soon as the
    // route resumes.
    m_lastProgress = Time::Now();
    m_hands.Stick({});
    m_hands.Hold("Jump", m_jumpDown = false);
}

bool RoutePilot::ShouldJump(Vec3 target) {
    const CharacterActor& player = Player();
    const Vec3 up = player.ConstrainedUp(), feet = player.Position();
    const Vec3 way = ProjectOnPlane(target - feet, up), ahead = Normalized(way);
    // A waypoint on another surface is reached by walking round the bend.
    if (Length(way) < 0.7f || (m_target && Dot(m_target->Self().Up(), up) < 0.9f)) return false;
    // Jumps at a brink only if the floor is missing both 0.15 and 0.55 ahead, so a narrow crack or
    // a step down of less than 0.7 is simply run over.
    if (!FloorAt(feet + ahead * 0.15f, up, 0.7f) && !FloorAt(feet + ahead * 0.55f, up, 0.7f)) return true;
    // A hit at 0.55 above the feet is jumped only if its face is steep; slopes are run up and
    // trusses are left to climbing. The ray stops at the target, so a wall behind it is ignored.
    const auto wall = physics::CastRay(feet + up * 0.55f, ahead, std::min(1.2f, Length(way)));
    return wall && Dot(wall->normal, up) < 0.5f && !wall->collider->Find<Truss>();
}

bool RoutePilot::IsThreatened() {
    constexpr float kReach = 3.5f;
    constexpr float kWarning = 0.2f;  // seconds
    const CharacterActor& player = Player();
    const Vec3 shins = player.BottomCenter();
    Ref<Collider> nearest;
    float distance = kReach;
    for (const Ref<Collider>& collider : physics::OverlapSphere(shins, kReach, {.triggers = true})) {
        if (!collider->HasTag(tags::kKillBlock)) continue;
        // What is too high to jump over is walked round.
        if (Dot(collider->ClosestPoint(player.Top()) - player.Position(), player.Up()) > 1.2f) continue;
        const float gap = Distance(shins, collider->ClosestPoint(shins)) - player.Width() / 2;
        if (gap < distance) {
            distance = gap;
            nearest = collider;
        }
    }
    // Speed is known only if the same collider was nearest last time; otherwise it is 0 and only
    // an overlap counts. If the gap shrinks from 0.9 to 0.8 in a step of 0.02 s, the speed is 5
    // and the warning distance 1, so 0.8 is a threat.
    const float closingSpeed = nearest == m_threat ? (m_threatDistance - distance) / Time::kStep : 0;
    m_threat = nearest;
    m_threatDistance = distance;
    return nearest && distance < closingSpeed * kWarning;
}

CoursePilot::CoursePilot(Hands& hands)
    : RoutePilot(hands), m_course(Scenes::Root().GetInChildren<Generic_AIManager>()) {}

Outcome CoursePilot::Act() {
    if (BaseUIManager::Instance.As<GenericUIManager>()->State() == GameRunState::WIN) return Outcome::Won;
    const PlayerRespawn& player = *m_course->m_player;
    // The stored index starts at -1, so the first frame takes up the route too. The exchange
    // stands first so that it runs even when the player was just placed.
    if (std::exchange(m_checkpoint, m_course->CurrentIndex()) != m_course->CurrentIndex() || player.WasJustPlaced()) {
        // In a tower one may be put down far below the current checkpoint.
        const auto distance = [&](const Ref<CheckPoint>& one) { return Distance(one->Position(), player.Position()); };
        StartFrom(std::ranges::min(m_course->m_checkpointList, {}, distance)->m_wp.Get());
    }
    if (DismissPopups() || player.isDead || MustFreeze()) {
        StandStill();
    } else {
        FollowRoute();
    }
    return Outcome::Running;
}

}  // namespace kv
