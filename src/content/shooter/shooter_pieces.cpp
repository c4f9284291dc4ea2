/*
 * Lays obstacles at the course cursor and then advances it, so the next piece starts where this
 * one ends. Positions are given relative to the cursor, and waypoints lead the bots through each
 * piece. Gate and drawbridge share `HoldBotsFor`, which ties a waiting waypoint to an animation
 * and returns the callback that plays it. Fans share `AddFan`, and zones for characters come from
 * `AddZone`.
 */
#include "content/shooter/shooter_pieces.h"

#include "content/art/effects.h"
#include "content/prefabs/racers.h"
#include "content/shooter/shooter_art.h"
#include "engine/navigation/navigation.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_view.h"
#include "engine/tween/tween_animation.h"
#include "game/courses/obstacles.h"
#include "game/foundation/tags.h"
#include "game/modes/shooter/brawler.h"
#include "game/modes/shooter/course_pieces.h"
#include "game/slap/slap_hitbox.h"
#include "game/weapons/overhead_blow.h"

namespace kv {
namespace {

constexpr float kThickness = CourseKit::kThickness;

/// Notices characters alone, so that shots fly through.
void AddZone(Object& object, Vec3 size, Vec3 center = {}) {
    object.Add<BoxCollider>(size, center).SetTrigger().SetLayer(PhysicsLayer::Barrier);
}

/// Bots wait for the waypoint until the animation has played. Returns what plays it.
Callback<> HoldBotsFor(TweenAnimation& animation, WaypointScript& beyond) {
    beyond.m_waypointType = WaypointType::WAIT;
    auto& gate = beyond.Self().Add<ConditionalWPCM_Addon>();
    // Bots are released on completion and not at the start, so they never set off while the bars
    // or the bridge still move.
    animation.completed.Listen(gate, [&gate] { gate.SetCanMove(true); });
    return {animation, &TweenAnimation::Play};
}

/// Blows along its object's forward axis.
FanTrigger& AddFan(Object& object, float radius, float reach) {
    object.Add<MeshView>(shooter_art::FanCage(radius));
    auto& spin = AddMesh(object, shooter_art::FanBlades(radius)).Self().Add<CustomDoRotateTransform>();
    spin.m_rotateAround = kForward;
    spin.m_rotateSpeed = 700;
    // Lifetime follows from reach and speed, so the streaks fade near the end of the draught: a
    // reach of 7.5 gives about 0.54 to 0.63 seconds at 12 to 14 a second.
    AddParticles(object, {{.colors = {kWhite.WithAlpha(0.8f)},
                           .rate = 14 * radius,
                           .life = {reach / 14, reach / 12},
                           .size = {0.1f, 0.16f},
                           .speed = {12, 14},
                           .direction = kForward,
                           .spread = {0, 3},
                           .area = {radius * 1.5f, radius * 1.5f, 0},
                           .stretch = 0.1f}});
    // The box starts at the fan and ends at `reach`, hence the centre half way.
    AddZone(object, {radius * 2, radius * 2, reach}, kForward * (reach / 2));
    auto& fan = object.Add<FanTrigger>();
    // Read once, here, so the mount must be turned before this is called.
    fan.m_direction = object.Forward();
    return fan;
}

void AddBrawler(Object& ring, Vec3 place) {
    const Character bot = BuildBot(ring.AddChild("Brawler", place, Yaw(180)), {.runSpeed = 4.2f});
    // Only the model grows; the colliders and offsets below keep their size.
    bot.model.SetLocalScale(1.3f);
    bot.object.Add<Outline>(palette::kDanger, 0.05f);
    AddMesh(bot.parts.rightHand, shooter_art::Mallet());
    bot.object.Add<SlapReactor>();

    Object& fist = bot.object.AddChild("Blow", {0, 0.9f, 1.2f});
    fist.Add<SphereCollider>(1.7f).SetTrigger().SetLayer(PhysicsLayer::Sensor);
    auto& hitbox = fist.Add<SlapHitbox>();
    hitbox.SetOwner(bot.actor);
    hitbox.m_slapForceInfo = {.m_forceScale = 8, .m_upScale = 7, .m_stunTime = 1};
    // The blow's trigger is off until `OverheadBlow`, which holds it as its attack collider, has
    // use for it.
    fist.SetActive(false);
    auto& blow = bot.object.Add<OverheadBlow>();
    blow.m_animator = bot.parts.animator;
    blow.attackCollider = fist;
    blow.attackParticle = AddParticles(bot.object, effects::Slam(), {0, 0.1f, 1.5f});
    blow.attackParticle->Self().SetLocalScale(0.5f);

    auto& mind = bot.object.Add<G1_BotBehaviour>();
    mind.m_blow = blow;
    bot.brain.SetAIBehaviour(mind);
    Object& reach = bot.object.AddChild("Reach", {0, 0.9f, 2});
    // Reaches 2 + 2.2 = 4.2 ahead, while the blow itself ends at 1.2 + 1.7 = 2.9, so a target is
    // noticed before it can be hit.
    reach.Add<SphereCollider>(2.2f).SetTrigger().SetLayer(PhysicsLayer::Sensor);
    reach.Add<AttackTrigger>().m_bot = mind;

    // Brawlers knock each other off too.
    auto& respawn = AddRespawn<BaseAIRespawn>(bot);
    // `home` is copied now, while the brawler still stands at its starting place. The checkpoint
    // is set before the respawn, so that it returns there.
    respawn.m_characterDeathEvent.Listen(respawn, [&respawn, home = bot.object.Position()] {
        respawn.SetCheckPoint(home);
        respawn.Respawn();
    });
}

}  // namespace

void WhenPlayerIsIn(Object& place, Vec3 size, const Callback<>& open) {
    Object& zone = place.AddChild("Opener");
    AddZone(zone, size);
    auto& detector = zone.Add<DetectorEvent>();
    // The zone notices every character, so the tag is needed to keep bots from setting it off.
    detector.m_requiredTag = tags::kPlayer;
    detector.m_onEnter.Listen(detector, open);
}

Callback<> LayGate(CourseKit& course) {
    constexpr float kWidth = 6.4f, kHeight = 5, kLength = 6;
    course.Slab({0, 0, kLength / 2}, {kWidth - 1, kThickness, kLength}, course.StretchColor());
    for (float side : {-1.0f, 1.0f}) {
        // The towers run from 2.8 to 5.4 on either side and so hide the ends of the bars, which
        // reach 3.2.
        course.Slab({side * (kWidth / 2 + 0.9f), kHeight + 0.6f, kLength / 2}, {2.6f, kHeight + 1.4f, 1.2f},
                    palette::kSand);
    }
    Object& bars = course.Place("Gate", {0, 0, kLength / 2});
    bars.Add<MeshView>(shooter_art::Portcullis(kWidth, kHeight));
    bars.Add<BoxCollider>(Vec3{kWidth, kHeight, 0.3f}, kUp * (kHeight / 2));
    // The target height is worked out when the tween is made: the bars' own height and 0.1 more,
    // so the top ends just under the floor. The collider sinks with them.
    auto& sink = bars.Add<TweenAnimation>(
        [](Object& gate) { return tween::MoveY(gate, gate.Position().y - kHeight - 0.1f, 1).SetEase(Ease::InQuad); });
    course.Waypoint({0, 0, 1}, 0.6f);
    // The held waypoint is at 5, beyond the bars at 3, so bots stop at the one before.
    const Callback<> open = HoldBotsFor(sink, course.Waypoint({0, 0, kLength - 1}));
    course.Advance({0, 0, kLength});
    return open;
}

Callback<> LayDrawbridge(CourseKit& course) {
    constexpr float kLength = 10;
    course.BrinkWaypoint();
    Object& hinge = course.Place("Drawbridge", {});
    // Laid while the hinge is still level, then hung on it, so that the tilt below lifts the whole
    // bridge.
    course.Slab({0, 0, kLength / 2}, {4, kThickness, kLength}, course.StretchColor()).SetParent(&hinge);
    // `level` is captured before the hinge is tilted by 65 degrees; taken later, it would hold the
    // raised pose and the bridge would not come down.
    auto& swing = hinge.Add<TweenAnimation>([level = ToEuler(hinge.Rotation())](Object& bridge) {
        return tween::Rotate(bridge, level, 0.9f).InPhysicsStep();
    });
    // It moves in physics steps, as characters may stand on it; interpolation smooths the steps on
    // screen.
    hinge.SetInterpolated(true);
    hinge.Rotate(kRight, -65);

    Object& trigger = course.Place("Bridge Trigger", {0, 2, -3});
    // Covers the last 6 before the brink, from -6 to 0.
    AddZone(trigger, {8, 6, 6});
    trigger.Add<Interactable_Tween>().m_anim = swing;
    const Callback<> lower = HoldBotsFor(swing, course.Waypoint({0, 0, kLength - 1}));
    course.Advance({0, 0, kLength});
    return lower;
}

void LayCrosswinds(CourseKit& course, int fans) {
    constexpr float kSpacing = 7, kWidth = 5.5f;
    const float length = kSpacing * float(fans);
    course.Slab({0, 0, length / 2}, {kWidth, kThickness, length}, course.StretchColor());
    for (int i = 0; i < fans; ++i) {
        const float side = i % 2 == 0 ? -1 : 1, ahead = kSpacing * (float(i) + 0.5f);
        Object& mount = course.Place("Fan", {side * (kWidth / 2 + 0.8f), 1.3f, ahead});
        // Turns the fan to blow across the way: the first has side -1 and turns by +90. This has
        // to come before `AddFan` reads the direction.
        mount.Rotate(kUp, -90 * side);
        // The mount is 0.8 beyond the edge, so a reach of the width plus 2 carries the draught 1.2
        // past the far edge.
        FanTrigger& fan = AddFan(mount, 1.5f, kWidth + 2);
        fan.m_blowForce = 76;
        fan.m_notGroundedForceScale = 0.45f;
        // Bots move to the fan's own side before its draught, so that they have room to drift. The
        // first fan is at 3.5 and its draught starts at 2; the waypoint is at 0.7.
        course.Waypoint({side * 1.2f, 0, ahead - 2.8f}, 0.3f);
    }
    course.Waypoint({0, 0, length - 0.7f}, 0.3f).m_overrideMargins = 1;
    course.Advance({0, 0, length});
}

void LayUpdraught(CourseKit& course) {
    constexpr float kGap = 8, kDepth = 6;
    course.BrinkWaypoint();
    Object& mount = course.Place("Fan", {0, -kDepth, kGap / 2});
    mount.Rotate(kRight, -90);
    // The fan is 6 down and reaches 7.5, so the lift ends 1.5 above the floor.
    AddFan(mount, kGap / 2 - 0.6f, kDepth + 1.5f).m_blowForce = 60;
    course.Landing({.gap = kGap, .size = 6});
}

void LayBrawlerRing(CourseKit& course, int brawlers) {
    constexpr float kRadius = 9;
    course.Walk({.length = 5});
    // A circle would touch the straight walk at one point only. Stepping back 0.3 makes them
    // overlap, and the disc is 0.02 higher so that the surfaces don't coincide. The far side
    // overlaps by the same 0.3.
    course.Advance({0, 0, -0.3f});
    Object& floor = course.Disc({0, 0.02f, kRadius}, kRadius, course.StretchColor());
    floor.Add<NavSurface>();
    MeshBuilder markings;
    for (float radius : {2.5f, kRadius - 0.6f}) markings.Torus(radius, 0.2f, palette::kSnow).Scaled({1, 0.2f, 1});
    AddMesh(floor, markings.Build());
    Object& ring = course.Place("Ring", {0, 0.1f, kRadius});
    // Even spacing at 4 from the centre: three brawlers stand at 0, 120 and 240 degrees. With
    // none, the loop doesn't run and nothing is divided by zero.
    for (int i = 0; i < brawlers; ++i) AddBrawler(ring, Yaw(360 * float(i) / float(brawlers)) * kForward * 4.0f);

    course.Waypoint({0, 0, kRadius}, 4).m_overrideMargins = 1;
    course.Waypoint({0, 0, 2 * kRadius - 1.5f}, 0.5f);
    course.Advance({0, 0, 2 * kRadius - 0.3f});
    course.Walk({.length = 5});
}

void LayBallRamp(CourseKit& course) {
    constexpr float kRadius = 1.7f, kWidth = 8, kSpeed = 9;
    constexpr Vec3 kWay{0, 6, 28};
    const Quat heading = course.Cursor().rotation;
    // `SetRotation` replaces the rotation the slab was laid with, so the course's heading has to
    // be put back in. The lane's mesh below is a child and needs the slope alone.
    course.Slab(kWay / 2.0f, {kWidth, kThickness, Length(kWay)}, course.StretchColor())
        .SetRotation(heading * LookRotation(kWay));
    MeshBuilder lane;
    lane.Box({2 * kRadius, 0.04f, Length(kWay)}, palette::kCharcoal).Bevel(0).Patterned(Pattern::Stripes, 1.5f);
    AddMesh(course.Place("Lane", kWay / 2.0f), lane.Build(), {}, LookRotation(kWay));

    const auto onRamp = [&](float share) { return course.At(kWay * share + kUp * (kRadius + 0.05f)); };
    Object& ball = course.Place("Ball", {});
    ball.SetPosition(onRamp(0.9f) + kUp * 8.0f);
    ball.tag = tags::kKillBlock;
    ball.Add<SphereCollider>(kRadius).SetTrigger();
    ball.Add<DropShadow>(kRadius);
    ball.SetInterpolated(true);
    auto& roll = AddMesh(ball, shooter_art::SpikedBall(kRadius)).Self().Add<CustomDoRotateTransform>();
    roll.m_rotateAround = kRight;
    // Rolling without slipping: 9 / 1.7 is about 5.3 radians or 303 degrees a second, negative
    // because the ball comes back down the ramp. Only the mesh turns, not the object that the path
    // moves.
    roll.m_rotateSpeed = -Degrees(kSpeed / kRadius);

    // It drops in from above, and hops off the side before it gets to the checkpoint.
    const std::vector<Vec3> path{onRamp(0.85f), onRamp(0.2f), onRamp(0.12f) + heading * Vec3{-5, 2, 0},
                                 onRamp(0.05f) + heading * Vec3{-11, -9, 0}};
    Object& zone = course.Place("Ball Zone", {0, 3, 2});
    // Spans the first metres of the ramp, from 1 to 3.
    AddZone(zone, {kWidth, 6, 2});
    zone.Add<BallZone>()._tweenPath = ball.Add<TweenAnimation>([path](Object& rolling) {
        return tween::Path(rolling, path, kSpeed).BySpeed().SetEase(Ease::Linear).InPhysicsStep();
    });

    // Bots keep 3 to the right: the ball takes 1.7 on either side of the middle, the ramp is 4 to
    // the edge, and the ball leaves on the left.
    for (float share : {0.08f, 0.5f, 0.93f}) course.Waypoint(kWay * share + kRight * 3.0f, 0.3f);
    course.Advance(kWay);
}

}  // namespace kv
