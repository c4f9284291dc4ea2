/*
 * Defines the character's poses as functions of time and lists them as states for the animator. A
 * pose writes turns in degrees, shifts and scales into a Posture, mostly through Arm and Leg,
 * which mirror one set of angles for both sides. Base states pick their successor from the
 * movement parameters through Locomotion. Hold, Carry and Gunplay read turns already in the
 * posture, so they rely on a lower layer having written it first.
 */
#include "content/art/character_poses.h"

#include "content/art/character_rig.h"
#include "game/characters/movement_animation.h"

namespace kv {
namespace {

constexpr float kRunSpeed = 5;  ///< metres a second at which the stride is fullest
// Used by the pose and by its state's length, so the turn is complete just as the state ends.
constexpr float kFlipSeconds = 0.55f;
constexpr int kActionLayer = 4;

// The values serve as signs: multiplying a swing by the side sends left and right opposite ways.
enum Side { kLeftSide = -1, kRightSide = 1 };
constexpr Side kSides[] = {kLeftSide, kRightSide};

/// Degrees, the same for either side of the body.
struct LimbAngles {
    float forward = 0;
    float out = 0;     ///< away from the body
    float bend = 0;    ///< of the elbow or knee
    float across = 0;  ///< swept round towards the other side
};

// A limb hangs down, so a negative turn about x swings it forward. The other two turns change sign
// with the side: `out` of 11 is +11 on the right and -11 on the left. This replaces the bones'
// turns, so a later call for the same side wins.
void Arm(Posture& p, Side side, LimbAngles a) {
    p[side == kRightSide ? kRightArm : kLeftArm].turn = {-a.forward, -a.across * float(side), a.out * float(side)};
    p[side == kRightSide ? kRightForearm : kLeftForearm].turn = {-a.bend, 0, 0};
}

void Leg(Posture& p, Side side, LimbAngles a) {
    p[side == kRightSide ? kRightThigh : kLeftThigh].turn = {-a.forward, -a.across * float(side), a.out * float(side)};
    // A knee folds the shin backwards and an elbow folds the forearm forwards, hence the opposite
    // sign from Arm.
    p[side == kRightSide ? kRightShin : kLeftShin].turn = {a.bend, 0, 0};
}

/// A value that eases through (seconds, value) keys and rests at both ends.
float Keys(float time, std::initializer_list<Vec2> keys) {
    // Needs at least one key, in rising order of time. Before the first key both ends are that
    // key, so its value holds. With keys (0.05, 0.12) and (0.3, 0), a time of 0.175 is halfway and
    // gives 0.06.
    const Vec2* before = keys.begin();
    for (const Vec2& key : keys) {
        if (time < key.x) return Lerp(before->y, key.y, glm::smoothstep(0.f, 1.f, InverseLerp(before->x, key.x, time)));
        before = &key;
    }
    return before->y;
}

void Flap(Posture& p, float turns, float strength) {
    const float beat = Sine(turns) * strength;
    // At full strength the width runs between 0.6 and 1 and the depth between 0.3 and 1.7.
    p[kWings].scale = {1 - 0.2f * strength + 0.2f * beat, 1, 1 - 0.7f * beat};
}

/// Standing, running and everything between; `time` counts strides.
void OnFoot(Posture& p, float time, const Animator& animator) {
    // Every motion of the stride is scaled by `run`, so one pose covers all speeds without
    // changing state: 2.5 metres a second gives half the swing.
    const float run = Clamp01(animator.GetFloat("PlanarSpeed") / kRunSpeed), still = 1 - run;
    const float stride = Sine(time), lift = Sine(time + 0.25f), breath = Sine(time * 0.4f) * still;
    // The absolute value lifts the hips twice in a stride, once for each leg; at a full run they
    // move between -0.03 and 0.08.
    p[kHips].shift.y = (std::abs(stride) * 0.11f - 0.03f) * run;
    p[kHips].turn = {7 * run, -9 * stride * run, 0};
    p[kChest].turn = {6 * run + breath, 20 * stride * run, 0};
    p[kChest].shift.y = 0.012f * breath;
    // The sideways turns of hips, chest and head add up to nothing, -9 + 20 - 11, so the face
    // stays ahead while the body twists.
    p[kHead].turn = {-10 * run - 1.5f * breath, -11 * stride * run, 2 * breath};
    for (const Side side : kSides) {
        const float swing = stride * float(side) * run;
        Leg(p, side,
            {.forward = 52 * swing + 14 * run, .out = 3 * still, .bend = (42 + 40 * lift * float(side)) * run});
        // The arm swings against the leg of its own side: at a full run with swing 1 the thigh is
        // 66 forward and the arm 58 back.
        Arm(p, side, {.forward = -58 * swing, .out = 11 + 2 * breath + 6 * run, .bend = 12 + 58 * run});
    }
    // A blink every 3.7 strides; the added 1 keeps the eyes open at time 0.
    p[kEyes].scale.y = Wrap(time + 1, 3.7f) < 0.12f ? 0.12f : 1;
    p[kTail].turn.y = 18 * stride;
    Flap(p, time, 0.4f + 0.3f * run);
}

void Jump(Posture& p, float time, const Animator&) {
    const float stretch = Keys(time, {{0.05f, 0.12f}, {0.3f, 0}});
    // Taller means thinner: at the full stretch of 0.12 the body is 1.12 high and 0.94 wide and
    // deep, which keeps its volume nearly the same.
    p[kHips].scale = {1 - stretch / 2, 1 + stretch, 1 - stretch / 2};
    p[kHead].turn.x = -10;
    Arm(p, kRightSide, {.forward = 10, .out = 125, .bend = 15});
    Arm(p, kLeftSide, {.forward = -40, .out = 40, .bend = 45});
    Leg(p, kLeftSide, {.forward = 68, .bend = 88});
    Leg(p, kRightSide, {.forward = -16, .bend = 22});
    Flap(p, time * 3, 1);
}

void Fall(Posture& p, float time, const Animator&) {
    // Mild for the first 0.3 seconds and full at 0.9, so a short drop shows little flailing.
    const float panic = Keys(time, {{0.3f, 0.3f}, {0.9f, 1}});
    p[kHead].turn.x = 10;
    p[kEyes].scale = Vec3(1, 1 + 0.25f * panic, 1);
    for (const Side side : kSides) {
        const float flail = Sine(time * 3) * float(side) * panic;
        Arm(p, side, {.forward = 25 * flail, .out = 95 + 20 * panic + 12 * flail, .bend = 20});
        Leg(p, side, {.forward = 18 - 32 * flail, .out = 12, .bend = 36 + 20 * flail});
    }
    p[kTail].turn.x = 30;
    Flap(p, time * 3, 1);
}

// The state's rate follows the vertical velocity, so time stands still on a motionless climber and
// runs backwards on the way down. At reach 1 an arm is raised to 140 while the thigh on its side
// drops to 16, so limbs work in diagonal pairs.
void Climb(Posture& p, float time, const Animator&) {
    p[kHead].turn.x = -16;
    p[kHips].turn.z = 4 * Sine(time);
    for (const Side side : kSides) {
        const float reach = Sine(time) * float(side);
        Arm(p, side, {.forward = 105 + 35 * reach, .out = 28, .bend = 35 - 25 * reach});
        Leg(p, side, {.forward = 48 - 32 * reach, .out = 8, .bend = 62 - 38 * reach});
    }
}

void Jetpack(Posture& p, float time, const Animator& animator) {
    const float lean = 8 + 18 * Clamp01(animator.GetFloat("PlanarSpeed") / kRunSpeed);
    p[kHips].turn.x = lean;
    // Undoes the lean of the hips, 8 to 26 degrees, so the head stays level.
    p[kHead].turn.x = -lean;
    for (const Side side : kSides) {
        const float dangle = 8 * Sine(time * 1.3f) * float(side);
        Arm(p, side, {.forward = -10, .out = 28, .bend = 85});
        Leg(p, side, {.forward = dangle - 8, .out = 6, .bend = 32 + dangle});
    }
}

void BackFlip(Posture& p, float time, const Animator&) {
    // Rises from 0 to 1 at mid-flip and returns to 0, so the body opens up again for the landing.
    const float tuck = std::sin(Clamp01(time / kFlipSeconds) * kPi);
    // The first key lies before time 0, so the turn is already moving when the state starts, about
    // 23 degrees in.
    p[kHips].turn.x = Keys(time, {{-0.1f, 0}, {kFlipSeconds, -360}});
    p[kHips].shift.y = 0.45f * tuck;
    p[kChest].turn.x = 25 * tuck;
    for (const Side side : kSides) {
        Arm(p, side, {.forward = 55 * tuck, .out = 70 - 50 * tuck, .bend = 50 * tuck});
        Leg(p, side, {.forward = 100 * tuck, .bend = 115 * tuck});
    }
}

void Stun(Posture& p, float time, const Animator&) {
    // Two sines a quarter turn apart carry the chest and head round in a circle instead of to and
    // fro.
    const Vec3 sway{Sine(time * 1.2f), 0, Sine(time * 1.2f + 0.25f)};
    p[kHips].shift.y = -0.06f;
    p[kChest].turn = sway * 11.f + Vec3(12, 0, 0);
    p[kHead].turn = sway * 16.f;
    p[kEyes].scale.y = 0.25f;
    for (const Side side : kSides) {
        Arm(p, side, {.forward = 14 + 12 * sway.x, .out = 16, .bend = 8});
        Leg(p, side, {.forward = 26, .out = 8, .bend = 50, .across = 14});
    }
}

void Dance(Posture& p, float time, const Animator&) {
    const float beat = Sine(time * 1.1f), hop = std::abs(beat);
    p[kHips].shift = {0.09f * beat, 0.1f * hop - 0.04f, 0};
    p[kHips].turn = {0, 22 * beat, -6 * beat};
    p[kChest].turn.z = 13 * beat;
    p[kHead].turn = {-6, -12 * beat, 7 * beat};
    for (const Side side : kSides) {
        // At beat 1 the right arm is out at 133 over an almost straight leg, while the left arm
        // drops to 37 and the left knee bends to 82.
        const float up = beat * float(side);
        Arm(p, side, {.forward = 15, .out = 85 + 48 * up, .bend = 40 - 30 * up});
        Leg(p, side, {.forward = 22 - 24 * up, .out = 10, .bend = 42 - 40 * up});
    }
    p[kTail].turn.y = 30 * beat;
    Flap(p, time * 2.2f, 0.8f);
}

void Wave(Posture& p, float time, const Animator& animator) {
    // Must come first, since it writes the whole body, including the right arm that is replaced
    // below.
    OnFoot(p, time, animator);
    p[kChest].turn.z = 5;
    Arm(p, kRightSide, {.forward = -12, .out = 98});
    p[kRightForearm].turn = {0, 0, 38 + 26 * Sine(time * 1.8f)};
}

/// Keeps the forearm level and pointing ahead, however the body leans and twists.
void Hold(Posture& p, float, const Animator&) {
    // Halved before the sum below, so that the arm cancels only the twist that remains.
    p[kChest].turn.y *= 0.5f;
    const Vec3 body = p[kHips].turn + p[kChest].turn;
    // Shoulder and elbow add up to 90 degrees, which is level, and body.x makes up for the lean.
    // At a full run that lean is 7 + 6 = 13, so the arm goes to 53.
    Arm(p, kRightSide, {.forward = 40 + body.x, .out = 8, .bend = 50, .across = body.y});
}

void Carry(Posture& p, float, const Animator&) {
    // Cancels the turn of the hips, so the raised arms stay under the load, whose carry point does
    // not follow the bones.
    p[kChest].turn = {-p[kHips].turn.x, -p[kHips].turn.y, 0};
    p[kHead].turn = {};
    for (const Side side : kSides) {
        Arm(p, side, {.out = 148});
        // Arms this short must stretch to get past the head.
        p[side == kRightSide ? kRightArm : kLeftArm].shift = {0.06f * float(side), 0.1f, 0};
        BonePose& forearm = p[side == kRightSide ? kRightForearm : kLeftForearm];
        forearm.turn.z = 26 * float(side);
        forearm.scale.y = 1.6f;
    }
}

void Surf(Posture& p, float time, const Animator&) {
    const float sway = Sine(time * 0.6f);
    // Replaces the whole hip pose, including any shift from the layers below. The turns of 50, -14
    // and -34 leave the face within 2 degrees of straight ahead on a body standing sideways.
    p[kHips] = {.turn = {0, 50, 0}, .shift = {0, -0.09f, 0}};
    p[kChest].turn = {12, -14, 5 * sway};
    p[kHead].turn = {-10, -34, 0};
    for (const Side side : kSides) {
        Arm(p, side, {.out = 74 - 10 * sway * float(side), .bend = 16});
        Leg(p, side, {.forward = 28, .out = 17, .bend = 52});
    }
}

void Slap(Posture& p, float time, const Animator& animator) {
    const bool both = animator.GetFloat("Slap") >= 0.5f;
    // Wound up until 0.05 seconds and across by 0.19. One hand sweeps from -96 to 40; with both,
    // each goes from -87 to 23, and mirroring makes them meet.
    const float sweep = Keys(time, {{0.05f, -1}, {0.19f, 1}, {0.4f, 0.7f}});
    const LimbAngles arm{.forward = 92, .bend = 14 - 10 * sweep, .across = both ? 55 * sweep - 32 : 68 * sweep - 28};
    Arm(p, kRightSide, arm);
    Arm(p, kLeftSide, both ? arm : LimbAngles{.forward = -25 * sweep, .out = 35, .bend = 60});
    p[kChest].turn = {6 + 8 * sweep, both ? 0 : -42 * sweep, 0};
    p[kHead].turn.y = both ? 0 : 30 * sweep;
    // The hand swells to 1.45 during the sweep and is back to its own size at 0.36, the state's
    // length.
    p[kRightForearm].scale = Vec3(Keys(time, {{0.03f, 1}, {0.15f, 1.45f}, {0.36f, 1}}));
    if (both) p[kLeftForearm].scale = p[kRightForearm].scale;
}

/// Raises whatever is held and brings it down to land at `impact` seconds.
auto Chop(float impact) {
    return [impact](Posture& p, float time, const Animator&) {
        // An impact of 0.24 puts the top of the swing at 0.168 seconds, holds it there until 0.187
        // and lands at 0.24.
        const float raised = Keys(time, {{0, 0.4f}, {impact * 0.7f, 1}, {impact * 0.78f, 1}, {impact, 0}});
        p[kChest].turn = {Lerp(32.f, -16.f, raised), Lerp(-14.f, 18.f, raised), 0};
        p[kHead].turn.x = Lerp(-22.f, 6.f, raised);
        Arm(p, kRightSide,
            {.forward = Lerp(48.f, 150.f, raised), .out = 32 * raised, .bend = 25 * raised, .across = 8 - 8 * raised});
        Arm(p, kLeftSide, {.forward = Lerp(-30.f, 50.f, raised), .out = 30, .bend = 50});
    };
}

void SwordSwing(Posture& p, float time, const Animator&) {
    // A slow wind-up to 0.55 seconds, a cut lasting 0.17, then a slight recoil until the state
    // ends at 1.1.
    const float sweep = Keys(time, {{0, -0.4f}, {0.55f, -1}, {0.72f, 1}, {1.1f, 0.8f}});
    p[kChest].turn = {8, -58 * sweep, 0};
    p[kHead].turn.y = 44 * sweep;
    Arm(p, kRightSide, {.out = 82, .bend = 20, .across = 58 + 62 * sweep});
    Arm(p, kLeftSide, {.forward = -30 * sweep, .out = 42, .bend = 50});
}

void Gunplay(Posture& p, float time, const Animator&) {
    // Jumps to 1 ten times a second and fades to 0 before the next, a recoil that runs on time
    // alone.
    const float kick = 1 - Wrap(time * 10, 1);
    p[kChest].turn = {-p[kHips].turn.x - 2 * kick, -p[kHips].turn.y, 0};
    p[kHead].turn = {4, 0, 0};
    Arm(p, kRightSide, {.forward = 76 - 8 * kick, .bend = 12 + 12 * kick, .across = 6});
    Arm(p, kLeftSide, {.forward = 80, .bend = 10, .across = 52});
}

std::string_view Locomotion(const Animator& animator) {
    // The order ranks the states: climbing beats the jetpack, and both beat standing. Grounded
    // counts as true until it is set, so a model that nobody moves stands. In the air a vertical
    // speed of exactly 0 is a fall.
    if (animator.GetBool("Climbing")) return "Climb";
    if (animator.GetBool("Jetpack")) return "Jetpack";
    if (animator.GetBool("Grounded", true)) return "StableGrounded";
    return animator.GetFloat("VerticalSpeed") > 0 ? "Jump" : "Fall";
}

std::string_view UntilMoving(const Animator& animator) {
    // An empty name keeps the current state, so a dance or wave lasts until the character leaves
    // the ground or moves faster than 1.
    return animator.GetFloat("PlanarSpeed") > 1 || !animator.GetBool("Grounded", true) ? Locomotion(animator) : "";
}

float StridesASecond(const Animator& animator) {
    // Standing gives 0.8, raised to 1 so that breathing and blinking go on; a speed of 5 gives 2,
    // and about 13.3 reaches the limit of 4.
    return std::clamp(0.8f + animator.GetFloat("PlanarSpeed") * 0.24f, 1.f, 4.f);
}

}  // namespace

const std::shared_ptr<const AnimationSet>& CharacterAnimations() {
    // Built on the first call and shared from then on; the poses keep nothing between frames, so
    // characters cannot disturb one another. Carry and Carpet sit on layers that start at weight 0
    // and need it raised to show. The action layer starts at full weight, and its NoAction state
    // has no pose.
    static const auto
        set =
            std::make_shared<const AnimationSet>(
                AnimationSet{
                    .states =
                        {
                            {.name = "StableGrounded", .pose = OnFoot, .rate = StridesASecond, .next = Locomotion},
                            {.name = "Jump", .pose = Jump, .next = Locomotion, .fadeIn = 0.08f},
                            {.name = "Fall", .pose = Fall, .next = Locomotion, .fadeIn = 0.25f},
                            {.name = "Climb",
                             .pose = Climb,
                             .rate = [](const Animator& a) { return a.GetFloat("VerticalVelocity") * 0.45f; },
                             .next = Locomotion},
                            {.name = "Jetpack", .pose = Jetpack, .next = Locomotion, .fadeIn = 0.2f},
                            {.name = "BackFlip", .pose = BackFlip, .length = kFlipSeconds},
                            {.name = "Stun", .pose = Stun},
                            {.name = "Dance", .pose = Dance, .next = UntilMoving},
                            {.name = "Wave", .pose = Wave, .next = UntilMoving},
                            {.name = "Hold", .layer = kHoldingLayer, .pose = Hold},
                            {.name = "Carry", .layer = 2, .pose = Carry},
                            {.name = "Carpet", .layer = 3, .pose = Surf},
                            {.name = "NoAction", .layer = kActionLayer, .fadeIn = 0.18f},
                            {.name = "Slapping",
                             .layer = kActionLayer,
                             .pose = Slap,
                             .rate = [](const Animator& a) { return a.GetFloat("SlapSpeed", 1); },
                             .length = 0.36f},
                            {.name = "Swing", .layer = kActionLayer, .pose = Chop(0.24f), .length = 0.4f},
                            {.name = "Attack_Run", .layer = kActionLayer, .pose = Chop(0.5f), .length = 0.75f},
                            {.name = "SwordSwing", .layer = kActionLayer, .pose = SwordSwing, .length = 1.1f},
                            {.name = "Gunplay",
                             .layer =
                                 kActionLayer,
                             .pose = Gunplay,
                             .next = [](const Animator& a) { return a.GetBool("Shooting") ? "" : "NoAction"; }},
                        },
                    .layerWeights = {1, 0, 0, 0, 1}});
    return set;
}

}  // namespace kv
