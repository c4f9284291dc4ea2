/*
 * Describes the game's sound effects as tables of recipes and turns them into the clips of a
 * `SoundBank`. A recipe's `compose` function adds tones to an empty track, built from helpers such
 * as `Thump` and `Crack` or from lines of notes; `ClipOf` wraps it so that the work is done only
 * when the clip is synthesised. `MakeSoundBank` stores each clip through the recipe's member
 * pointer, and `ClipsOf` walks the same tables to list them. Effects such as `Saturate` and `Echo`
 * work on what the track already holds, so they follow the tones they are meant for.
 */
#include "content/sound/sounds.h"

#include <ranges>
#include <span>

#include "content/sound/instruments.h"
#include "content/sound/tunes.h"
#include "content/sound/voices.h"

namespace kv::sound {
namespace {

using namespace synth;

/// The body of a blow.
Tone Thump(float hertz, float seconds, float gain = 1) {
    // The pitch drops to 0.3 of its start, so 190 Hz ends at 57 Hz. The decay scales with the
    // length, which keeps the shape of the blow the same for short and long ones.
    return {.pitch = {hertz, hertz * 0.3f}, .length = seconds, .gain = gain, .attack = 0.002f, .decay = seconds / 3};
}

/// Its sharp edge.
Tone Crack(float hertz, float seconds, float gain = 1) {
    // Noise has no pitch of its own, so `hertz` sets the centre of the band filter instead.
    return {.wave = Wave::Noise,
            .length = seconds,
            .gain = gain,
            .attack = 0.001f,
            .decay = seconds / 4,
            .release = seconds / 4,
            .filter = {Pass::Band, hertz, 0.9f}};
}

Tone Clang(float hertz, float seconds) {
    return {.pitch = hertz,
            .length = seconds,
            .gain = 0.6f,
            .attack = 0.001f,
            .decay = seconds / 4,
            .release = seconds / 4,
            .ring = {2.76f, 3}};
}

Tone Rumble(float hertz, float seconds) {
    // The noise is filtered down from `hertz` to 90 Hz, so `hertz` has to lie above 90 for the
    // sound to darken as it fades.
    return {.wave = Wave::Noise,
            .length = seconds,
            .gain = 3,
            .decay = seconds / 3,
            .release = seconds / 3,
            .filter = {Pass::Low, {hertz, 90}}};
}

Tone Whoosh(Sweep hertz, float seconds) {
    // Attack and release are 0.45 and 0.55 of the length and fill it together, so the sound swells
    // and fades without a steady part. `hertz` is a sweep, which lets the caller choose whether it
    // rises or falls.
    return {.wave = Wave::Noise,
            .length = seconds,
            .gain = 2,
            .attack = seconds * 0.45f,
            .release = seconds * 0.55f,
            .filter = {Pass::Band, hertz, 2}};
}

/// Blows and bangs are rounded off at their loudest, so that several at once over the music stay under full scale.
constexpr float kBlowDrive = 2.5f;

/// Four soft steps, left and right a little apart in pitch.
void AddSteps(Track& track, float stride, float hertz) {
    // The steps fall at 0, 1, 2 and 3 strides, so a loop of them must last exactly 4 strides for
    // the gap at the seam to match the others: 4 * 0.34 = 1.36 s and 4 * 0.26 = 1.04 s in the
    // recipes below.
    float at = 0;
    for (const float foot : {1.0f, 1.2f, 0.95f, 1.14f}) {
        track.Add(at, Thump(hertz * foot, 0.08f)).Add(at, Crack(hertz * foot * 6, 0.05f, 0.8f));
        at += stride;
    }
}

// One sound effect. The lambdas in the tables must capture nothing, as `compose` is a plain
// function pointer. `ClipOf` keeps a reference to the recipe, so recipes have to live in static
// tables like the ones below.
struct Recipe {
    // The member of the bank that receives the clip. Two recipes with the same member would
    // overwrite each other, and the later one would win.
    Clip SoundBank::*clip;
    const char* name;
    float peak;  ///< of full scale; low enough for several sounds and the music to play together
    void (*compose)(Track&);
    // Length of the loop, or 0 for a sound that plays once. It has to agree with the timing inside
    // `compose`, since nothing derives one from the other.
    float loopSeconds = 0;
};

constexpr Recipe kScreenSounds[] = {
    {&SoundBank::clickSound, "clickSound", 0.42f,
     [](Track& t) {
         t.Add({.pitch = {520, 980}, .length = 0.06f, .decay = 0.025f});
     }},
    {&SoundBank::buttonSound, "buttonSound", 0.42f,
     [](Track& t) {
         t.Add({.wave = Wave::Triangle, .pitch = {760, 560}, .length = 0.07f, .decay = 0.025f});
     }},
    {&SoundBank::boughtSound, "boughtSound", 0.4f, [](Track& t) { PlayLine(t, Marimba, "G5 C6 E6", {0.07f}); }},
    {&SoundBank::congratsSound, "congratsSound", 0.45f,
     [](Track& t) {
         // The brass chord enters after five rests, at 5 * 0.075 = 0.375 s, together with the
         // second C6 of the bells. It takes three lines because a line can sound only one note per
         // step.
         PlayLine(t, Bell, "F5 A5 C6 F6 . C6 F6 A6", {0.075f});
         for (const char* note : {". . . . . F4 - - - - -", ". . . . . A4 - - - - -", ". . . . . C5 - - - - -"})
             PlayLine(t, Brass, note, {0.075f}, 0.4f);
     }},
    {&SoundBank::winSound, "winSound", 0.5f,
     [](Track& t) {
         PlayLine(t, Brass, "G4 C5 E5 D5 F5 A5 G5 - B5 C6 - - - -", {0.1f});
         PlayLine(t, Brass, "E4 - - F4 - - D5 - - E5 - - - -", {0.1f}, 0.55f);
         PlayLine(t, RoundBass, "C3 - - F3 - - G3 - - C3 - - - -", {0.1f}, 0.7f);
         // The bells start with the final C6, which is word 9 of the melody: 9 * 0.1 = 0.9 s. If
         // the melody's step or the words before that note change, `start` has to move too.
         PlayLine(t, Bell, "C6 E6 G6 C7", {.step = 0.06f, .start = 0.9f}, 0.4f);
     }},
    {&SoundBank::loseSound, "loseSound", 0.4f,
     [](Track& t) {
         // Both lines have 11 words and rest at word 6, so that they land on the last D together
         // at 7 * 0.12 = 0.84 s.
         PlayLine(t, Flute, "A4 - F4 - G4 E4 . D4 - - -", {0.12f});
         PlayLine(t, RoundBass, "D3 - - - A2 - . D2 - - -", {0.12f}, 0.8f);
     }},
};

constexpr Recipe kCharacterSounds[] = {
    {&SoundBank::playerJump, "playerJump", 0.32f,
     [](Track& t) {
         t.Add({.wave = Wave::Triangle, .pitch = {250, 640}, .length = 0.16f, .decay = 0.1f, .release = 0.05f});
     }},
    {&SoundBank::playerDead, "playerDead", 0.45f,
     [](Track& t) {
         t.Add(Thump(220, 0.14f));
         // The falling tone waits 0.03 s so that the front of the thump is heard first.
         t.Add(0.03f, {.wave = Wave::Triangle,
                       .pitch = {780, 130},
                       .length = 0.55f,
                       .gain = 0.7f,
                       .release = 0.2f,
                       .vibrato = {14, 0.9f}});
     }},
    {&SoundBank::playerFootStep, "playerFootStep", 0.26f, [](Track& t) { AddSteps(t, 0.34f, 130); }, 1.36f},
    {&SoundBank::m_walkLoop, "m_walkLoop", 0.22f, [](Track& t) { AddSteps(t, 0.26f, 190); }, 1.04f},
    {&SoundBank::m_checkpointReached, "m_checkpointReached", 0.42f,
     [](Track& t) {
         PlayLine(t, Bell, "D5 A5 D6 F#6", {0.075f});
         t.Echo(0.11f, 0.2f);
     }},
};

constexpr Recipe kWeaponSounds[] = {
    {&SoundBank::punchSound, "punchSound", 0.42f,
     [](Track& t) { t.Add(Thump(190, 0.18f)).Add(Crack(900, 0.1f)).Saturate(kBlowDrive); }},
    {&SoundBank::stunSound, "stunSound", 0.33f,
     [](Track& t) {
         t.Add(Thump(420, 0.08f));
         // Starts at 0.05 s, before the 0.08 s thump has ended, so the two join into one sound.
         PlayLine(t, Marimba, "E6 C6 D6 Bb5 C6 G#5", {.step = 0.075f, .start = 0.05f}, 0.5f);
     }},
    {&SoundBank::hitSound, "hitSound", 0.4f,
     [](Track& t) {
         t.Add({.pitch = {430, 240}, .length = 0.16f, .decay = 0.045f, .ring = {2.4f, 1.5f}})
             .Add(Crack(1500, 0.05f))
             .Saturate(kBlowDrive);
     }},
    {&SoundBank::attackSound, "attackSound", 0.5f,
     [](Track& t) {
         t.Add(Whoosh({500, 2600}, 0.2f));
     }},
    {&SoundBank::m_slappingSound, "m_slappingSound", 0.45f,
     [](Track& t) {
         // Three layers start within 14 ms of each other: the high crack at 0, the thump at 8 ms
         // and the lower crack at 14 ms. They are close enough to be heard as one hit.
         t.Add(Crack(2300, 0.18f, 1.6f)).Add(0.014f, Crack(1200, 0.16f, 2)).Add(0.008f, Thump(340, 0.13f, 0.8f));
         // Comes last, because the rounding has to act on the sum of the three layers and not on
         // one of them.
         t.Saturate(kBlowDrive);
     }},
    {&SoundBank::gunShot, "gunShot", 0.4f,
     [](Track& t) {
         t.Add({.wave = Wave::Square,
                .pitch = {1300, 170},
                .length = 0.15f,
                .gain = 0.6f,
                .decay = 0.06f,
                .filter = {Pass::Low, 3500}})
             .Add(Crack(1700, 0.07f));
     }},
    {&SoundBank::speedcoilSound, "speedcoilSound", 0.33f,
     [](Track& t) {
         t.Add({.wave = Wave::Saw,
                .pitch = {180, 1100},
                .length = 0.45f,
                .release = 0.15f,
                .tremolo = {24, 0.7f},
                .filter = {Pass::Low, {900, 4200}}});
     }},
    {&SoundBank::gravitycoilSound, "gravitycoilSound", 0.28f,
     [](Track& t) {
         t.Add({.pitch = {170, 430},
                .length = 0.65f,
                .decay = 0.28f,
                .release = 0.15f,
                .vibrato = {15, 3},
                .ring = {2, 1.2f}});
     }},
};

constexpr Recipe kGloveSounds[] = {
    {&SoundBank::m_sliceCharge, "m_sliceCharge", 0.3f,
     [](Track& t) {
         // The attack takes 0.4 of the 0.6 s, so the tone grows louder during most of its rise.
         t.Add({.pitch = {300, 1400},
                .length = 0.6f,
                .attack = 0.4f,
                .release = 0.05f,
                .tremolo = {18, 0.5f},
                .ring = {1.5f, 1}});
     }},
    {&SoundBank::m_sliceLaunch, "m_sliceLaunch", 0.4f,
     [](Track& t) {
         t.Add(Whoosh({4500, 900}, 0.28f))
             .Add({.pitch = {2100, 1700}, .length = 0.35f, .gain = 0.25f, .decay = 0.1f, .ring = {1.41f, 1}});
     }},
    {&SoundBank::m_superJump, "m_superJump", 0.38f,
     [](Track& t) {
         t.Add({.wave = Wave::Triangle, .pitch = {140, 1250}, .length = 0.45f, .release = 0.2f, .vibrato = {22, 0.7f}})
             .Add(Whoosh({400, 3000}, 0.4f));
     }},
    {&SoundBank::m_groundSlam, "m_groundSlam", 0.36f,
     [](Track& t) { t.Add(Thump(130, 0.45f)).Add(Rumble(1100, 0.6f)).Saturate(kBlowDrive); }},
    {&SoundBank::m_anchorSlam, "m_anchorSlam", 0.36f,
     [](Track& t) { t.Add(Thump(110, 0.35f)).Add(Clang(196, 0.8f)).Add(Crack(2800, 0.06f)).Saturate(kBlowDrive); }},
    {&SoundBank::m_orbitAppear, "m_orbitAppear", 0.3f,
     [](Track& t) {
         t.Add({.pitch = {420, 840}, .length = 0.65f, .attack = 0.08f, .release = 0.3f, .vibrato = {8, 4}})
             .Echo(0.09f, 0.3f);
     }},
    {&SoundBank::m_diamondAppear, "m_diamondAppear", 0.35f,
     [](Track& t) { PlayLine(t, Bell, "E6 G#6 B6 E7", {0.045f}); }},
    {&SoundBank::m_diamondDisappear, "m_diamondDisappear", 0.35f,
     [](Track& t) {
         PlayLine(t, Bell, "D#7 B6 F#6 D#6 B5", {0.04f});
         t.Add(Crack(6000, 0.15f));
     }},
    {&SoundBank::m_magnetPull, "m_magnetPull", 0.34f,
     [](Track& t) {
         t.Add({.wave = Wave::Saw,
                .pitch = {95, 150},
                .length = 0.7f,
                .attack = 0.08f,
                .release = 0.2f,
                .tremolo = {11, 0.7f},
                .filter = {Pass::Low, {350, 1600}, 4}});
     }},
    {&SoundBank::m_teleport, "m_teleport", 0.33f,
     [](Track& t) {
         // The second tone starts at 0.13 s, exactly when the first ends, so the pitch falls and
         // then shoots up without a gap. The echo is added last and repeats both halves.
         t.Add({.pitch = {1500, 250}, .length = 0.13f, .ring = {0.5f, 2}})
             .Add(0.13f, {.pitch = {300, 2000}, .length = 0.16f, .ring = {0.5f, 2}})
             .Echo(0.07f, 0.3f);
     }},
    {&SoundBank::m_zeroGravity, "m_zeroGravity", 0.3f,
     [](Track& t) {
         // Each note glides up to 1.5 times its pitch, for example from 262 to 393 Hz. As the
         // factor is the same for all three, the chord keeps its shape while it rises.
         for (const float hertz : {262.0f, 330.0f, 415.0f})
             t.Add(
                 {.pitch = {hertz, hertz * 1.5f}, .length = 1, .attack = 0.2f, .release = 0.5f, .vibrato = {4, 0.4f}});
     }},
    {&SoundBank::m_lightningLoop, "m_lightningLoop", 0.5f,
     [](Track& t) {
         // Eight sparks 0.1 s apart fill the loop of 0.8 s. Each hum lasts 0.13 s and so overlaps
         // the next by 0.03 s, which hides the joins; the last one runs past the end of the loop
         // by as much.
         for (int spark = 0; spark < 8; ++spark) {
             const float at = float(spark) * 0.1f;
             // The remainder shuffles the pitches without random numbers: sparks 0 to 4 get 110,
             // 137, 119, 146 and 128 Hz, and spark 5 starts again at 110. The loop is therefore
             // the same on every run.
             t.Add(at, {.wave = Wave::Saw,
                        .pitch = 110 + float(spark * 3 % 5) * 9,
                        .length = 0.13f,
                        .attack = 0.02f,
                        .tremolo = {47, 0.8f},
                        .filter = {Pass::Band, 1400}});
             // The delay cycles through 0, 20 and 40 ms, so that the crackle does not fall into an
             // even beat.
             t.Add(at + float(spark % 3) * 0.02f, Crack(5200, 0.04f, 0.7f));
         }
     },
     0.8f},
    {&SoundBank::m_lightningStrike, "m_lightningStrike", 0.5f,
     [](Track& t) {
         // The cracks come at 0 and 0.05 s, and the rumble follows at 0.06 s and lasts 1.1 s, so
         // it carries the tail alone.
         t.Add(Crack(4200, 0.16f, 1.5f)).Add(0.05f, Crack(2400, 0.2f, 1.5f)).Add(0.06f, Rumble(900, 1.1f));
     }},
    {&SoundBank::rangeAttackGloveSound, "rangeAttackGloveSound", 0.38f,
     [](Track& t) {
         t.Add({.wave = Wave::Triangle, .pitch = {900, 260}, .length = 0.26f, .decay = 0.13f, .vibrato = {30, 1.2f}})
             .Add(Whoosh({2200, 600}, 0.3f));
     }},
    {&SoundBank::hammerSound, "hammerSound", 0.55f, [](Track& t) { t.Add(Thump(170, 0.2f)).Add(Clang(520, 0.45f)); }},
    {&SoundBank::tridentSound, "tridentSound", 0.42f,
     [](Track& t) {
         t.Add({.wave = Wave::Noise,
                .length = 0.55f,
                .gain = 1.6f,
                .attack = 0.02f,
                .decay = 0.16f,
                .release = 0.15f,
                .filter = {Pass::Band, {2800, 700}}});
         // The bubbles start every 0.07 s from 0.08 s on. The last starts at 0.36 s and ends at
         // 0.42 s, within the 0.55 s of the splash.
         for (int bubble = 0; bubble < 5; ++bubble) {
             // The remainder makes the pitch jump about: 380, 600, 820, 490 and 710 Hz. Each
             // bubble then slides up an octave.
             const float hertz = 380 + float(bubble * 2 % 5) * 110;
             t.Add(0.08f + float(bubble) * 0.07f,
                   {.pitch = {hertz, hertz * 2}, .length = 0.06f, .gain = 0.4f, .decay = 0.03f});
         }
     }},
};

constexpr Recipe kBaseSounds[] = {
    {&SoundBank::buySound, "buySound", 0.38f,
     [](Track& t) {
         t.Add(Crack(5000, 0.04f));
         PlayLine(t, Bell, "G6 E6 C7", {0.05f});
     }},
    {&SoundBank::lockedSound, "lockedSound", 0.45f,
     [](Track& t) { t.Add(Clang(330, 0.1f)).Add(0.11f, Clang(165, 0.3f)).Add(0.11f, Thump(140, 0.14f)); }},
    {&SoundBank::sellBrainrot, "sellBrainrot", 0.38f,
     [](Track& t) {
         // The rising blip ends at 0.07 s, just before the bells begin at 0.08 s.
         t.Add({.pitch = {300, 900}, .length = 0.07f});
         PlayLine(t, Bell, "A6 F6 A6 D6", {.step = 0.055f, .start = 0.08f}, 0.8f);
     }},
    {&SoundBank::unlockSlot, "unlockSlot", 0.42f,
     [](Track& t) {
         // The two clicks and the tune are evenly spaced: 0, 0.07 and 0.14 s.
         t.Add(Crack(2000, 0.03f)).Add(0.07f, Crack(3000, 0.03f));
         PlayLine(t, Marimba, "Eb5 G5 Bb5 Eb6 G6", {.step = 0.06f, .start = 0.14f});
     }},
    {&SoundBank::warningSound, "warningSound", 0.24f,
     [](Track& t) { PlayLine(t, Chip, "A5 Eb5 A5 Eb5 A5 Eb5", {0.14f}); }},
};

constexpr Recipe kHazardSounds[] = {
    {&SoundBank::jumpRopeSound, "jumpRopeSound", 0.5f,
     [](Track& t) {
         // Each turn takes 1.2 s: the whoosh lasts 0.55 s and the crack falls where it ends, at
         // 0.55 and 1.75 s. Two turns make the loop of 2.4 s.
         for (int turn = 0; turn < 2; ++turn) {
             t.Add(float(turn) * 1.2f, Whoosh({300, 1300}, 0.55f))
                 .Add(float(turn) * 1.2f + 0.55f, Crack(1100, 0.06f, 0.8f));
         }
         // Eight words of 0.3 s also make 2.4 s, so the tune and the rope stay in step each time
         // the loop repeats. The closing rest has to be written out to keep the count.
         PlayLine(t, Marimba, "A4 . D5 B4 A4 F#4 E4 .", {0.3f}, 0.4f);
     },
     2.4f},
    {&SoundBank::dollSound, "dollSound", 0.42f,
     [](Track& t) {
         Speak(t, {.pitch = 392, .pace = 0.2f, .size = 0.8f, .quaver = 0.35f},
               "ti0 pi4 to7~ ti5 pi4 to2~ lu4 la7 li9 lo12~");
         // Added after the whole phrase is on the track, so every syllable gets the echo.
         t.Echo(0.13f, 0.22f);
     }},
    {&SoundBank::incSpeed, "incSpeed", 0.35f, [](Track& t) { PlayLine(t, Chip, "C5 F5 Bb5 -", {0.06f}); }},
    {&SoundBank::desSpeed, "desSpeed", 0.3f, [](Track& t) { PlayLine(t, Chip, "Bb4 F4 C4 -", {0.08f}); }},
    {&SoundBank::mingleSound, "mingleSound", 0.3f,
     [](Track& t) {
         // The three lines have 18 words each, and 18 * 0.2 = 3.6 s is the length of the loop.
         // They move in groups of three: the bass takes the first step and the plucks mostly fill
         // the other two. A word added to one line must be matched in the others and in
         // `loopSeconds`.
         PlayLine(t, Organ, "C5 F5 A5 C6 - A5 Bb5 G5 E5 C5 - E5 G5 Bb5 E5 F5 - .", {0.2f});
         PlayLine(t, RoundBass, "F3 . . C3 . . C3 . . G2 . . C3 . . F3 . .", {0.2f}, 0.6f);
         PlayLine(t, Pluck, ". A4 A4 . A4 A4 . G4 G4 . G4 G4 . Bb4 Bb4 . A4 .", {0.2f}, 0.4f);
     },
     3.6f},
    {&SoundBank::mineSound, "mineSound", 0.36f,
     [](Track& t) { t.Add(Crack(1400, 0.12f)).Add(Thump(100, 0.5f)).Add(Rumble(2600, 0.9f)).Saturate(kBlowDrive); }},
    {&SoundBank::mineTimeSound, "mineTimeSound", 0.26f,
     [](Track& t) {
         // The gaps shrink from 0.2 to 0.16, 0.12, 0.09 and 0.07 s, so the beeps speed up. At 0.05
         // s each beep is still shorter than the smallest gap, which keeps them apart.
         for (const float at : {0.0f, 0.2f, 0.36f, 0.48f, 0.57f, 0.64f})
             t.Add(at, {.pitch = 1480, .length = 0.05f, .release = 0.01f});
     }},
    // A pure whistle cuts through everything, so it sits lower than the rest.
    {&SoundBank::wolfWhistleSound, "wolfWhistleSound", 0.2f,
     [](Track& t) {
         t.Add({.pitch = {900, 2300}, .length = 0.2f, .attack = 0.03f, .release = 0.04f});
         // The fall takes over from the rise over 30 ms: a shorter hand-over beats and clicks.
         t.Add(0.3f, {.pitch = {900, 1900}, .length = 0.175f, .attack = 0.03f, .release = 0.03f});
         // The rise before it ends at 0.3 + 0.175 = 0.475 s, so starting at 0.445 s gives the
         // overlap of 30 ms. Both tones are at or near 1900 Hz there; a change to one length or
         // start has to be carried over to the other tone.
         t.Add(0.445f, {.pitch = {1900, 800}, .length = 0.35f, .attack = 0.03f, .release = 0.14f});
     }},
};

// `MakeSoundBank` and `ClipsOf` both go through this list. A table that is not in it gets no
// clips, and the order here is the order in which `ClipsOf` returns them.
constexpr std::span<const Recipe> kRecipes[] = {kScreenSounds, kCharacterSounds, kWeaponSounds,
                                                kGloveSounds,  kBaseSounds,      kHazardSounds};

// The lambda keeps only a reference to the recipe and runs when the clip is synthesised, possibly
// long after this call. `Finish` comes last, as it brings the complete mix to the recipe's peak.
Clip ClipOf(const Recipe& recipe) {
    return MakeClip(recipe.name, [&recipe] {
        Track track = recipe.loopSeconds > 0 ? Track::Looping(recipe.loopSeconds) : Track();
        recipe.compose(track);
        return track.Finish(recipe.peak);
    });
}

// A length of 0 seconds still sounds, because `Marimba` adds 0.25 s of its own. The lambda keeps
// the `note` pointer and not its text, so pass string literals.
Clip RouletteTick(const char* name, const char* note) {
    return MakeClip(name, [note] { return Track().Add(Marimba(Pitch(note), 0)).Finish(0.5f); });
}

}  // namespace

SoundBank MakeSoundBank() {
    SoundBank bank = {.musicSound = Tunes(),
                      .brainRotSound = Babbles(),
                      .switchSound = {RouletteTick("switchLow", "G5"), RouletteTick("switchHigh", "C6")}};
    // `bank.*recipe.clip` reads as `bank.*(recipe.clip)`: the recipe names the member and the bank
    // supplies it. `join` runs through the separate tables as if they were one.
    for (const Recipe& recipe : kRecipes | std::views::join) bank.*recipe.clip = ClipOf(recipe);
    return bank;
}

// The music comes first, then the effects in table order, then the roulette ticks and last the
// babbles. The vector is a copy, so the bank stays as it was.
std::vector<Clip> ClipsOf(const SoundBank& bank) {
    std::vector<Clip> clips = bank.musicSound;
    for (const Recipe& recipe : kRecipes | std::views::join) clips.push_back(bank.*recipe.clip);
    clips.insert(clips.end(), bank.switchSound.begin(), bank.switchSound.end());
    clips.insert(clips.end(), bank.brainRotSound.begin(), bank.brainRotSound.end());
    // Drops members without a clip, for example a music type that `Tunes` has no tune for, so that
    // callers need not test for null.
    std::erase(clips, nullptr);
    return clips;
}

}  // namespace kv::sound
