/*
 * Holds the background tunes as text and performs them into looping clips. `Perform` writes the
 * melody bar by bar through `PlayLine`, echoes it, and then lays bass, chords and drums under it
 * with `PlayBacking`. The patterns of a tune repeat in each bar; what changes is the bar's chord,
 * which `ChordNote` turns into pitches. `Tunes` gives one clip for each tune, placed by its
 * `MusicType`, and the notes are worked out only when a clip is synthesised.
 */
#include "content/sound/tunes.h"

#include <array>
#include <string>

#include "content/sound/instruments.h"
#include "game/foundation/enums.h"

namespace kv::sound {
namespace {

using namespace synth;

// Each tune has to fill all its bars. One left out would have an empty chord, and `PlayBacking`
// reads the chord's first letter unchecked.
constexpr int kBarCount = 16;
// Quavers in a bar. Each pattern needs at least this many characters, since `PlayBacking` indexes
// them without a check.
constexpr int kEighths = 8;
/// Well below the effects, which must be heard over it.
constexpr float kMusicPeak = 0.24f;

// Each bar is played by its own `PlayLine` call, so a "-" at the start of a melody cannot hold on
// a note from the bar before; it is silent. More than eight words would run into the next bar.
struct Bar {
    std::string_view chord;   ///< "C", "F#m", "Bb"
    std::string_view melody;  ///< eight quavers, as `PlayLine` reads them
};

/// The patterns have one character a quaver, and "." rests.
struct Tune {
    const char* name;
    float tempo;  ///< crotchets a minute
    // How late the odd quavers come, as a share of a quaver; 0 plays them evenly. Melody and
    // backing share the same `Beat`, so they swing together.
    float swing = 0;
    Instrument lead;
    Instrument descant;  ///< doubles the melody in the second half
    Instrument chords;
    Instrument bass;
    std::string_view chordPattern;  ///< "x" strikes the chord; "1", "3" and "5" play one of its notes
    std::string_view bassPattern;   ///< "1", "3", "5" and "8", the octave
    std::string_view drumPattern;   ///< "k" kick, "s" snare, "w" woodblock
    std::string_view hatPattern;    ///< "c" closed, "o" open
    std::array<Bar, kBarCount> bars;
};

constexpr Tune kHome = {.name = "homeTune",
                        .tempo = 116,
                        .swing = 0.12f,
                        .lead = Marimba,
                        .descant = Flute,
                        .chords = Pluck,
                        .bass = RoundBass,
                        .chordPattern = ".x.x.x.x",
                        .bassPattern = "1..15.3.",
                        .drumPattern = "k.s.kks.",
                        .hatPattern = "ccccccco",
                        .bars = {{
                            {"C", "E5 . G5 E5 C5 - D5 E5"},
                            {"Em", "G5 - E5 . B4 - . ."},
                            {"F", "A4 C5 F5 . A5 - G5 F5"},
                            {"G", "D5 - G5 - . B4 C5 D5"},
                            {"C", "E5 . G5 E5 C6 - B5 G5"},
                            {"Am", "A5 - E5 . C5 - . E5"},
                            {"Dm", "F5 . D5 F5 A5 G5 F5 D5"},
                            {"G", "G5 - - . D5 E5 F5 G5"},
                            {"F", "A5 - . A5 C6 - A5 ."},
                            {"G", "B5 - . G5 D5 - G5 ."},
                            {"Em", "G5 - . E5 B5 - G5 E5"},
                            {"Am", "A5 - - . E5 . C5 ."},
                            {"Dm", "D5 F5 A5 . F5 A5 D6 ."},
                            {"G", "B5 - A5 G5 . D5 F5 ."},
                            {"C", "E5 G5 C6 - G5 - E5 ."},
                            {"G", "D5 - . G4 A4 B4 D5 ."},
                        }}};

// The chords fall on quavers 0, 3 and 6, which groups the bar as 3 + 3 + 2 against the even hats.
// The bass pattern has no rests, so each of its notes is a short one. The loop lasts about 24.6 s.
constexpr Tune kRace = {.name = "raceTune",
                        .tempo = 156,
                        .lead = Chip,
                        .descant = Bell,
                        .chords = Brass,
                        .bass = BuzzBass,
                        .chordPattern = "x..x..x.",
                        .bassPattern = "18181858",
                        .drumPattern = "k.skk.s.",
                        .hatPattern = "cocococo",
                        .bars = {{
                            {"D", "D5 . F#5 A5 - F#5 A5 B5"},
                            {"D", "A5 - - F#5 - D5 E5 F#5"},
                            {"C", "G5 . E5 C5 - E5 G5 A5"},
                            {"G", "G5 - - D5 - B4 C5 C#5"},
                            {"D", "D5 . F#5 A5 - F#5 A5 D6"},
                            {"Bm", "B5 - - F#5 - D5 F#5 A5"},
                            {"G", "B5 . G5 D5 - G5 B5 G5"},
                            {"A", "A5 - - - E5 F#5 G5 A5"},
                            {"G", "B5 - B5 . D6 - B5 G5"},
                            {"A", "C#6 - A5 . E5 - A5 ."},
                            {"F#m", "A5 - A5 . C#6 - A5 F#5"},
                            {"Bm", "B5 - F#5 . D5 - F#5 ."},
                            {"Em", "E5 G5 B5 . E5 G5 B5 ."},
                            {"G", "G5 B5 D6 . G5 B5 D6 ."},
                            {"A", "E6 - - C#6 - - A5 -"},
                            {"A", "E5 . A5 . G5 F#5 E5 C#5"},
                        }}};

// The chord pattern has no "x", so the chords are heard one note at a time, each at the higher
// gain for single notes. The loop lasts about 28.2 s.
constexpr Tune kSurvival = {.name = "survivalTune",
                            .tempo = 136,
                            .lead = Brass,
                            .descant = Marimba,
                            .chords = Pluck,
                            .bass = BuzzBass,
                            .chordPattern = "15351535",
                            .bassPattern = "1.11.158",
                            .drumPattern = "k.skk.sw",
                            .hatPattern = "cccoccco",
                            .bars = {{
                                {"Dm", "D5 - . A4 D5 E5 F5 ."},
                                {"Dm", "A5 . F5 . E5 D5 . ."},
                                {"Bb", "D5 - . Bb4 D5 F5 Bb5 ."},
                                {"A", "A5 . E5 . C#5 - . ."},
                                {"Dm", "D5 - . A4 D5 E5 F5 ."},
                                {"F", "A5 . C6 . A5 F5 . ."},
                                {"Gm", "G5 - . D5 Bb4 D5 G5 F5"},
                                {"A", "E5 - - . A4 C#5 E5 G5"},
                                {"Bb", "F5 - - D5 - F5 Bb5 -"},
                                {"C", "G5 - - E5 - G5 C6 -"},
                                {"F", "A5 - G5 F5 . C5 F5 G5"},
                                {"Dm", "A5 - - - . F5 E5 D5"},
                                {"Gm", "G5 G5 . Bb5 . G5 D5 ."},
                                {"Dm", "F5 F5 . A5 . F5 D5 ."},
                                {"A", "E5 . C#5 E5 A5 - G5 -"},
                                {"A", "E5 - . . A4 . C#5 ."},
                            }}};

// Every bass note is followed by a rest and so gets the long form, 1.6 * 0.278 = 0.44 s. The swing
// of 0.3 makes the odd quavers about 0.08 s late. The loop lasts about 35.6 s.
constexpr Tune kHideAndSeek = {.name = "hideAndSeekTune",
                               .tempo = 108,
                               .swing = 0.3f,
                               .lead = Pluck,
                               .descant = Flute,
                               .chords = Organ,
                               .bass = RoundBass,
                               .chordPattern = "..x...x.",
                               .bassPattern = "1.5.8.5.",
                               .drumPattern = "k.w.kkw.",
                               .hatPattern = "c.ccc.cc",
                               .bars = {{
                                   {"Em", "B4 . E5 . G5 F#5 E5 ."},
                                   {"Em", ". . B5 Bb5 B5 . . ."},
                                   {"Am", "A4 . C5 . E5 D5 C5 ."},
                                   {"B", ". . F#5 F5 F#5 . B4 ."},
                                   {"Em", "B4 . E5 . G5 A5 B5 ."},
                                   {"C", "C6 . G5 . E5 . C5 ."},
                                   {"B", "D#5 . F#5 . A5 G5 F#5 D#5"},
                                   {"Em", "E5 . . B4 E5 . . ."},
                                   {"Am", "E5 - A5 . C6 - B5 A5"},
                                   {"D", "F#5 - D5 . A5 - . ."},
                                   {"G", "D5 - G5 . B5 - A5 G5"},
                                   {"C", "E5 - C5 . G5 - . ."},
                                   {"Am", "C5 . E5 . A5 . E5 C5"},
                                   {"Em", "B4 . E5 . G5 . E5 B4"},
                                   {"B", "F#5 . . D#5 . . B4 ."},
                                   {"B", ". A5 G5 F#5 D#5 . . ."},
                               }}};

/// The pitch of a chord's note "1", "3", "5" or "8", with its root in that octave.
float ChordNote(std::string_view chord, char degree, char octave) {
    // `minor` doubles as the number of characters to cut off: "F#m" with octave '3' becomes "F#3",
    // while "Bb" keeps both letters. Only a closing "m" is understood, so chords are plain major
    // or minor.
    const bool minor = chord.ends_with('m');
    const float root = Pitch(std::string(chord.substr(0, chord.size() - minor)) + octave);
    // The steps are semitones above the root. The third of "F#m" is 3 above F#, an A, while the
    // third of "F" is 4 above F. Any other character, '1' included, gives the root.
    return Transpose(root, degree == '3' ? (minor ? 3 : 4) : degree == '5' ? 7 : degree == '8' ? 12 : 0);
}

// Takes the tone by value, so the gain scales a copy on top of the level the instrument chose.
void Strike(Track& track, float at, Tone tone, float gain) {
    tone.gain *= gain;
    track.Add(at, tone);
}

// Turns one pattern character into its sound. A "." or an unknown letter matches none of the tests
// and adds nothing.
void PlayDrum(Track& track, float at, char drum) {
    if (drum == 'k') track.Add(at, {.pitch = {150, 40}, .length = 0.16f, .gain = 0.75f, .decay = 0.07f});
    if (drum == 'w') track.Add(at, {.pitch = 900, .length = 0.07f, .gain = 0.3f, .attack = 0.001f, .decay = 0.015f});
    // The snare has two layers, a short tone for the drum and band-filtered noise for the rattle.
    if (drum == 's') {
        track.Add(at, {.wave = Wave::Triangle, .pitch = {220, 160}, .length = 0.09f, .gain = 0.3f, .decay = 0.035f});
        track.Add(at,
                  {.wave = Wave::Noise, .length = 0.15f, .gain = 0.6f, .decay = 0.045f, .filter = {Pass::Band, 2600}});
    }
    // Open and closed hats differ only in their decay, 0.05 against 0.015 s.
    if (drum == 'c' || drum == 'o') {
        track.Add(at, {.wave = Wave::Noise,
                       .length = 0.14f,
                       .gain = 0.11f,
                       .attack = 0.001f,
                       .decay = drum == 'o' ? 0.05f : 0.015f,
                       .filter = {Pass::High, 7000}});
    }
}

void PlayBacking(Track& track, const Tune& tune, std::string_view chord, Beat beat, bool fill) {
    for (int step = 0; step < kEighths; ++step) {
        const float at = beat.TimeOf(step);
        if (const char degree = tune.bassPattern[step]; degree != '.') {
            // A bass note rings for 1.6 steps if a rest follows and 0.8 if another note does, so
            // it does not blur into the next one. In "1..15.3." the first "1" is long and the
            // second short. Only the next step counts, and a note on the last step of the bar is
            // always short.
            const bool held = step + 1 < kEighths && tune.bassPattern[step + 1] == '.';
            Strike(track, at, tune.bass(ChordNote(chord, degree, '2'), beat.step * (held ? 1.6f : 0.8f)), 0.55f);
        }
        for (const char degree : {'1', '3', '5'}) {
            const char played = tune.chordPattern[step];
            // An "x" lets all three notes through, while a digit lets through only its own. An "8"
            // matches none of them here, so it works in bass patterns only.
            if (played != 'x' && played != degree) continue;
            // Roots from F up drop an octave, so that every chord lies just under the melody.
            const char octave = chord[0] >= 'C' && chord[0] <= 'E' ? '4' : '3';
            Strike(track, at, tune.chords(ChordNote(chord, degree, octave), beat.step * 0.9f),
                   played == 'x' ? 0.2f : 0.34f);
        }
        // In a fill, snares replace the pattern on the last three quavers, 5 to 7. The hats go on
        // unchanged.
        PlayDrum(track, at, fill && step >= 5 ? 's' : tune.drumPattern[step]);
        PlayDrum(track, at, tune.hatPattern[step]);
    }
}

Samples Perform(const Tune& tune) {
    // A minute has `tempo` crotchets of two quavers each, so a quaver lasts 60 / tempo / 2
    // seconds: 0.25 s at a tempo of 120.
    const float quaver = 30 / tune.tempo;
    // Each bar gets its own `Beat`, with steps counted from 0 again. As a bar has an even number
    // of quavers, the swing falls on the same ones throughout.
    const auto beatOf = [&](int bar) { return Beat{quaver, float(bar * kEighths) * quaver, tune.swing}; };

    Track track = Track::Looping(kBarCount * kEighths * quaver);
    for (int bar = 0; bar < kBarCount; ++bar) {
        PlayLine(track, tune.lead, tune.bars[bar].melody, beatOf(bar), 0.62f);
        // The descant joins from bar 8 on, with the same notes at about a third of the lead's
        // gain, so it colours the melody and does not compete with it.
        if (bar >= kBarCount / 2) PlayLine(track, tune.descant, tune.bars[bar].melody, beatOf(bar), 0.22f);
    }
    // Before the backing goes on, so that only the melody echoes.
    track.Echo(2 * quaver, 0.18f);
    // The fills fall in bars 7 and 15, counted from 0. They lead into the second half and back to
    // the start of the loop.
    for (int bar = 0; bar < kBarCount; ++bar) PlayBacking(track, tune, tune.bars[bar].chord, beatOf(bar), bar % 8 == 7);
    return track.Finish(kMusicPeak);
}

// The lambda refers to the tune and does not copy it, so it may be given only tunes that live as
// long as the program, like the constants above.
Clip ClipOf(const Tune& tune) {
    return MakeClip(tune.name, [&tune] { return Perform(tune); });
}

}  // namespace

std::vector<Clip> Tunes() {
    // The slots are indexed by `MusicType`, and the size relies on `HideAndSeek` being the highest
    // value used. A tune for a later type needs a larger vector, or its assignment writes past the
    // end.
    std::vector<Clip> tunes(MusicType::HideAndSeek + 1);
    tunes[MusicType::Home] = ClipOf(kHome);
    tunes[MusicType::Race] = ClipOf(kRace);
    tunes[MusicType::Survival] = ClipOf(kSurvival);
    tunes[MusicType::HideAndSeek] = ClipOf(kHideAndSeek);
    return tunes;
}

}  // namespace kv::sound
