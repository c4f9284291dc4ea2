/*
 * Plays the course until the player comes within 18 units in front of the active boss, then
 * strafes before it and shoots. Control goes back to the course pilot whenever the boss is
 * inactive, the player is not running or a popup shows.
 */
#include "pilots/shooter_pilot.h"

#include "engine/core/scenes.h"
#include "game/modes/shooter/boss.h"
#include "game/modes/shooter/course_pieces.h"

namespace kv {

ShooterPilot::ShooterPilot(Hands& hands) : CoursePilot(hands), m_boss(Scenes::Root().GetInChildren<BossHealth>()) {}

Outcome ShooterPilot::Act() {
    constexpr float kStandOff = 15, kStrafe = 8;
    constexpr int kFramesAShot = 12;
    const Object& boss = m_boss->Self();
    const Vec3 here = boss.ToLocal(Player().Position());
    if (!boss.IsActive() || here.z < -kStandOff - 3 || !Player().IsRunning() || DismissPopups())
        return CoursePilot::Act();

    // Multiplying by the side flips it only when moving outwards past 8, not on the way back in.
    if (here.x * m_side > kStrafe) m_side = -m_side;
    // The forward part holds the distance: at z -15 it is 0, at -10 it backs off with 1.5, and at
    // -17 it closes in with 0.6.
    Steer(Normalized(boss.Right() * m_side - boss.Forward() * (0.3f * (here.z + kStandOff))));
    m_hands.Hold("Jump", false);
    if (Time::Frame() % kFramesAShot == 0) m_hands.Tap("Shoot");
    return Outcome::Running;
}

bool ShooterPilot::MayGo(WaypointScript& from, WaypointScript& to) {
    // For these waypoints the condition alone decides; the gate need not be seen shut first, and
    // fading floors are not looked at.
    return to.Find<ConditionalWPCM_Addon>() ? to.CanMove() : CoursePilot::MayGo(from, to);
}

}  // namespace kv
