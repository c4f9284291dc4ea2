/*
 * Composes particle effects as lists of emitters. The private helpers each fill in one kind of
 * speck, such as smoke, stars or a ground ring, from a few numbers, and two modifiers take an
 * emitter by value and hand back an altered copy. The public functions mix these with emitters
 * written out in full and return a new list on each call, so no state is shared and a caller may
 * change what it gets. An emitter with a `burst` throws its specks at once, while one with a
 * `rate` streams them, without end unless a `duration` is set.
 */
#include "content/art/effects.h"

#include "content/art/palette.h"

namespace kv::effects {
namespace {

using namespace palette;

// Copies the fixed palette array into a vector, the form in which an emitter keeps its colours.
std::vector<Color> Rainbow() { return {kRainbow.begin(), kRainbow.end()}; }

// The size range has equal ends, so a flash has exactly the size asked for.
Emitter Flash(Color color, float size) {
    return {.colors = {color}, .burst = 1, .life = {0.22f, 0.22f}, .size = {size, size}, .growth = 1.6f, .glow = 0.6f};
}

/// A ring that spreads over the ground to that width.
Emitter Shockwave(Color color, float width, Vec3 axis = kUp) {
    // Size times growth gives the final width: for a width of 10 the ring starts at 1.25 and grows
    // by 8. The small offset along the axis keeps the flat ring from lying in the very surface it
    // spreads over.
    return {.speck = Speck::Ring,
            .colors = {color},
            .burst = 1,
            .life = {0.45f, 0.45f},
            .size = Vec2(width / 8),
            .growth = 8,
            .direction = axis,
            .offset = axis * 0.12f,
            .flat = true};
}

// `speed` is the top speed and the slowest streak gets 0.6 of it, so 14 gives 8.4 to 14. The
// spread of speeds makes the burst fill out instead of moving as a shell.
Emitter Streaks(std::vector<Color> colors, int count, float speed) {
    return {.speck = Speck::Disc,
            .colors = std::move(colors),
            .burst = count,
            .life = {0.25f, 0.45f},
            .size = {0.08f, 0.14f},
            .speed = {speed * 0.6f, speed},
            .drag = 4,
            .stretch = 0.08f};
}

// Takes its speed like `Streaks`, but gravity pulls the stars down and they live about twice as
// long.
Emitter Stars(std::vector<Color> colors, int count, float speed) {
    return {.speck = Speck::Star,
            .colors = std::move(colors),
            .burst = count,
            .life = {0.5f, 0.85f},
            .size = {0.3f, 0.55f},
            .speed = {speed * 0.6f, speed},
            .gravity = 6,
            .drag = 3,
            .spin = 300};
}

// `size` and `speed` are upper bounds. The negative gravity makes the puffs rise once drag has
// used up their first push.
Emitter Smoke(std::vector<Color> colors, int count, float size, float speed) {
    return {.speck = Speck::Puff,
            .colors = std::move(colors),
            .burst = count,
            .life = {0.45f, 0.8f},
            .size = {size * 0.6f, size},
            .growth = 0.15f,
            .speed = {speed * 0.4f, speed},
            .gravity = -3,
            .drag = 4,
            .spin = 90};
}

// High drag soon stops the fast throw, after which the pieces flutter down for the rest of their
// long lives.
Emitter Paper(Vec3 direction) {
    return {.speck = Speck::Square,
            .colors = Rainbow(),
            .burst = 60,
            .life = {1.1f, 1.9f},
            .size = {0.11f, 0.2f},
            .growth = 0.8f,
            .speed = {6, 14},
            .direction = direction,
            .spread = {0, 38},
            .gravity = 9,
            .drag = 2.6f,
            .spin = 600};
}

// Adds to the offset instead of replacing it, so it can follow a helper that has already set one.
Emitter Raised(Emitter emitter, float height) {
    emitter.offset.y += height;
    return emitter;
}

/// Throws it in a low ring over the ground.
Emitter Skimming(Emitter emitter) {
    // Angles are measured from the emitter's direction, so 72 to 88 degrees is almost flat.
    // Raising the lowest speed to 0.8 of the highest keeps the ring together: smoke made with
    // speed 13 goes from 5.2–13 to 10.4–13. Whatever lower speed the caller set is lost.
    emitter.spread = {72, 88};
    emitter.speed.x = emitter.speed.y * 0.8f;
    return Raised(std::move(emitter), 0.2f);
}

}  // namespace

Emitters GlassShatter() {
    return {{.speck = Speck::Shard,
             .colors = {kIce, kCyan, kWhite},
             .burst = 34,
             .life = {0.7f, 1.1f},
             .size = {0.3f, 0.7f},
             .growth = 0.7f,
             .speed = {1, 5},
             .spread = {0, 100},
             .area = {2, 0.1f, 2},
             .gravity = 16,
             .spin = 500}};
}

Emitters CheckpointCheer() {
    // Needs a variable because `Stars` takes no direction. Ring, paper and stars must share
    // `kForward`, or the parts of the cheer would fly apart.
    Emitter stars = Stars({kCheckpoint, kYellow, kWhite}, 14, 11);
    stars.direction = kForward;
    stars.spread = {15, 50};
    return {Shockwave(kCheckpoint, 7, kForward), Paper(kForward), stars};
}

Emitters Poof() {
    return {Raised(Smoke({kSnow, kSilver}, 16, 1.2f, 6), 0.8f), Raised(Stars({kYellow, kCoral}, 7, 8), 0.8f)};
}

Emitters Hit() {
    return {
        {.speck = Speck::Sparkle, .burst = 2, .life = {0.18f, 0.18f}, .size = {1.3f, 1.6f}, .growth = 2, .spin = 40},
        Streaks({kWhite, kYellow}, 14, 14),
        Stars({kYellow, kOrange}, 6, 7)};
}

// The dust hugs the ground while the stone chips fly up steeply, at 10 to 50 degrees from the
// vertical, and drop back fast under strong gravity.
Emitters Slam() {
    return {Shockwave(kWhite, 10),
            Skimming(Smoke({kCream, kSand}, 20, 1.3f, 13)),
            {.speck = Speck::Shard,
             .colors = {kStone, kSlate},
             .burst = 12,
             .size = {0.25f, 0.5f},
             .speed = {6, 10},
             .spread = {10, 50},
             .gravity = 25,
             .spin = 400}};
}

// The sparks start in a box raised by half its height and leave within 4 degrees of their
// direction, which draws a column around the traveller instead of a ball.
Emitters Teleport() {
    return {Shockwave(kPurple, 5),
            Raised(Flash(kLilac, 3), 1),
            {.speck = Speck::Sparkle,
             .colors = {kPurple, kMagenta, kCyan},
             .burst = 30,
             .size = {0.25f, 0.45f},
             .speed = {2, 7},
             .spread = {0, 4},
             .offset = {0, 0.5f, 0},
             .area = {1.3f, 1, 1.3f},
             .stretch = 0.1f}};
}

// The specks start 1.8 away and the negative speed draws them inwards: 7 for 0.25 s covers 1.75,
// so they die just short of the centre. The glow lives 0.75 s, which is the 0.5 s of streaming
// plus the 0.25 s of the last speck. Change these times together. Both parts are attached, so they
// follow a moving object.
Emitters Charge(Color color) {
    return {{.speck = Speck::Disc,
             .colors = {color, kWhite},
             .rate = 70,
             .duration = 0.5f,
             .life = {0.25f, 0.25f},
             .size = {0.08f, 0.13f},
             .speed = {-7, -7},
             .radius = 1.8f,
             .stretch = 0.06f,
             .attached = true},
            {.colors = {color},
             .burst = 1,
             .life = {0.75f, 0.75f},
             .size = {0.5f, 0.5f},
             .growth = 4,
             .glow = 0.5f,
             .attached = true}};
}

// A bolt 6 tall centred at 2.6 reaches 0.4 below the origin. Even when it has shrunk to 5.4 it
// still ends 0.1 below, so it never seems to hang over the ground.
Emitters Lightning() {
    return {{.speck = Speck::Bolt,
             .colors = {kYellow},
             .burst = 1,
             .life = {0.4f, 0.4f},
             .size = {6, 6},
             .growth = 0.9f,
             .offset = {0, 2.6f, 0}},
            Flash(kYellow, 3),
            Streaks({kYellow, kWhite}, 16, 12)};
}

// `Skimming` replaces the lower speed given here, so the bolts really leave at 11.2 to 14.
Emitters LightningImpact() {
    return {Shockwave(kCyan, 9), Flash(kIce, 4),
            Skimming({.speck = Speck::Bolt,
                      .colors = {kYellow, kCyan, kWhite},
                      .burst = 14,
                      .life = {0.3f, 0.5f},
                      .size = {0.8f, 1.4f},
                      .speed = {10, 14},
                      .drag = 4,
                      .spin = 200})};
}

Emitters Snow() {
    return {Flash(kIce, 2.5f),
            {.speck = Speck::Flake,
             .colors = {kWhite, kIce, kSky},
             .burst = 22,
             .life = {0.8f, 1.4f},
             .size = {0.3f, 0.6f},
             .speed = {2, 6},
             .gravity = 3,
             .drag = 3.5f,
             .spin = 160}};
}

// The dark smoke is thrown faster than the fiery smoke, 9 against 7, so it ends up around the
// fire. The streaks outrun both.
Emitters Explosion() {
    return {Smoke({kSlate, kCharcoal}, 10, 1.7f, 9), Smoke({kOrange, kLava, kYellow}, 16, 1.6f, 7), Flash(kYellow, 4),
            Streaks({kYellow, kOrange}, 18, 20)};
}

Emitters Splash() {
    return {Shockwave(kWater, 8),
            Skimming(Smoke({kIce, kWhite}, 14, 1, 9)),
            {.speck = Speck::Disc,
             .colors = {kWater, kCyan, kWhite},
             .burst = 44,
             .life = {0.7f, 1},
             .size = {0.16f, 0.36f},
             .speed = {7, 13},
             .spread = {0, 28},
             .area = {1.4f, 0, 1.4f},
             .gravity = 24,
             .stretch = 0.05f}};
}

Emitters Magic() {
    return {Shockwave(kMint, 12), Raised(Flash(kGreen, 3), 1), Raised(Stars({kMint, kLime, kPurple}, 28, 14), 1)};
}

Emitters Confetti() { return {Paper(kUp), Raised(Stars({kGold, kYellow}, 10, 8), 1)}; }

Emitters Coins() {
    return {{.speck = Speck::Disc,
             .colors = {kGold, kYellow},
             .burst = 16,
             .life = {0.6f, 0.9f},
             .size = {0.22f, 0.32f},
             .growth = 0.8f,
             .speed = {5, 8},
             .spread = {5, 30},
             .gravity = 18}};
}

// Without a `duration` this runs on. The default 8 per second, at 0.8 s of life on average, keeps
// six or seven twinkles in view. They shrink to nothing instead of vanishing at full size.
Emitters Sparkles(Color color, Vec3 area, float perSecond) {
    return {{.speck = Speck::Sparkle,
             .colors = {color, color.Lighter(0.6f)},
             .rate = perSecond,
             .life = {0.6f, 1},
             .size = {0.18f, 0.34f},
             .growth = 0,
             .speed = {0.1f, 0.4f},
             .area = area}};
}

// The rate grows with the radius because the ring's length does, so a wide aura is as dense as a
// narrow one. Radius 2 gives 24 motes per second.
Emitters Aura(Color color, float radius) {
    return {{.speck = Speck::Sparkle,
             .colors = {color, color.Lighter(0.5f)},
             .rate = 12 * radius,
             .life = {0.9f, 1.4f},
             .size = {0.18f, 0.32f},
             .spread = {90, 90},
             .radius = radius,
             .gravity = -2}};
}

// Speed times life sets the length of the jet, at most 4 * 0.35 = 1.4.
Emitters Flame(Vec3 direction) {
    return {{.speck = Speck::Puff,
             .colors = {kYellow, kOrange, kLava},
             .rate = 45,
             .life = {0.2f, 0.35f},
             .size = {0.22f, 0.36f},
             .growth = 0.1f,
             .speed = {2.5f, 4},
             .direction = direction,
             .spread = {0, 12},
             .spin = 200}};
}

// The stars leave almost level from a small ring, and are attached so that they stay with a head
// that moves.
Emitters DizzyStars() {
    return {{.speck = Speck::Star,
             .colors = {kYellow},
             .rate = 9,
             .size = {0.2f, 0.3f},
             .speed = {0.2f, 0.4f},
             .spread = {85, 90},
             .radius = 0.45f,
             .spin = 300,
             .attached = true}};
}

}  // namespace kv::effects
