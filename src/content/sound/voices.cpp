/*
 * Synthesizes a short clip of nonsense speech for each row of a table of voices. Babbles hands a
 * row's voice and syllable string to Speak, which cuts the string at the spaces and lays the
 * syllables one after another on a Track. Each syllable is an optional puff of noise followed by a
 * sawtooth vowel, shaped by filters that stand in for the mouth. Row order matters, since a row's
 * position gives the clip both its number and its place in the returned list.
 */
#include "content/sound/voices.h"

#include <array>

#include "engine/core/format.h"
#include "game/foundation/text_parsing.h"

namespace kv::sound {
namespace {

using namespace synth;

/// Every creature speaks at the same level, whatever its pitch and pace; a loud, dense voice is held at the peak.
constexpr float kBabbleLevel = 0.115f;
constexpr float kBabblePeak = 0.6f;
// A vowel's position here picks its entry in kMouths, so the two must keep the same order: 'i' is
// at 2 and gets {320, 2500}.
constexpr std::string_view kVowels = "aeiou";

/// The two resonances, in hertz, that make a vowel what it is.
struct Mouth {
    float low, high;
};
// The entry for 'u' has to stay last, because Speak takes back() as the nearly closed mouth that
// gliding consonants open from.
constexpr std::array<Mouth, 5> kMouths = {{{820, 1250}, {520, 1950}, {320, 2500}, {500, 880}, {340, 720}}};

struct Babble {
    Voice voice;
    std::string_view syllables;
};

// The common creatures chirp; the rarer ones have more to say, and grander voices.
constexpr Babble kBabbles[] = {
    {{.pitch = 330, .pace = 0.12f, .size = 0.85f, .slide = 2}, "pi0 po-3 pi4~"},
    {{.pitch = 150, .pace = 0.16f, .size = 1.1f, .slide = -2}, "bo0 bo0 lu5~"},
    {{.pitch = 420, .pace = 0.085f, .size = 0.75f}, "ki0 ki0 ki2 we7~"},
    {{.pitch = 200, .pace = 0.15f, .slide = 3}, "mu0 na4 mu0"},
    {{.pitch = 115, .pace = 0.19f, .size = 1.2f, .slide = -3, .growl = 0.5f}, "gu2 da0 go-2~"},
    {{.pitch = 280, .pace = 0.11f, .size = 0.9f, .quaver = 0.8f}, "li0 lo4 li7 la4~"},
    {{.pitch = 240, .pace = 0.1f, .slide = -1}, "ta5 ka5 pu0 te9"},
    {{.pitch = 180, .pace = 0.14f, .slide = 5}, "wa0 wa2 bi7~"},
    {{.pitch = 380, .pace = 0.1f, .size = 0.8f, .slide = -4}, "si7 pu4 si7 no0~"},
    {{.pitch = 135, .pace = 0.13f, .size = 1.1f, .growl = 0.3f}, "do0 ba0 do3 bi7 ba0"},
    {{.pitch = 340, .pace = 0.13f, .quaver = 1.2f}, "nu0 di5 lu9~"},
    {{.pitch = 280, .pace = 0.09f, .size = 0.9f, .growl = 0.7f}, "zi0 za0 zi3 zu-2~"},
    {{.pitch = 460, .pace = 0.075f, .size = 0.7f, .slide = 3}, "bi0 di2 bi4 di5 pe9~"},
    {{.pitch = 100, .pace = 0.22f, .size = 1.3f, .slide = 2}, "o0 mo3 go-2~"},
    {{.pitch = 260, .pace = 0.12f, .slide = -2}, "fe7 fi4 lo0 pa7~"},
    {{.pitch = 170, .pace = 0.11f, .growl = 0.4f}, "ka0 bu0 ki7 bu0 ka12"},
    {{.pitch = 350, .pace = 0.15f, .size = 0.85f, .slide = 4, .quaver = 0.6f}, "mi0 e4 wo-1~"},
    {{.pitch = 125, .pace = 0.15f, .size = 1.15f, .slide = -1}, "ba7 lo4 bu0 ne-5~"},
    {{.pitch = 260, .pace = 0.085f, .size = 0.9f}, "te0 ke2 le4 pe7 ko12 ko12"},
    {{.pitch = 195, .pace = 0.17f, .quaver = 1}, "la0 mo7 ni12~"},
    {{.pitch = 90, .pace = 0.2f, .size = 1.35f, .slide = -2, .growl = 0.8f}, "ga5 gu3 wo0~"},
    {{.pitch = 400, .pace = 0.11f, .size = 0.8f, .slide = 1}, "su0 li-5 su0 la4 pi7~"},
    {{.pitch = 145, .pace = 0.18f, .size = 1.2f, .quaver = 0.7f}, "no0 ze1 ma5 u4~"},
    {{.pitch = 190, .pace = 0.1f, .slide = 6, .growl = 0.2f}, "bo0 i5 bo2 i7 go9~"},
    {{.pitch = 310, .pace = 0.17f, .quaver = 0.5f}, "a0 le4 mu7 a12~"},
    {{.pitch = 110, .pace = 0.14f, .size = 1.25f, .growl = 0.6f}, "du0 du0 ka7 du0 ma-2~"},
    {{.pitch = 370, .pace = 0.14f, .size = 0.9f, .slide = -1, .quaver = 0.9f}, "fi12 lu7 me9 lo4~"},
    {{.pitch = 160, .pace = 0.08f, .quaver = 0, .growl = 0.9f}, "ze0 ti12 zo-5 ki7 bu0 pi14"},
    {{.pitch = 80, .pace = 0.24f, .size = 1.4f, .slide = 3, .quaver = 0.6f}, "wu0 mo6 za1~"},
    {{.pitch = 250, .pace = 0.12f, .slide = 2, .quaver = 1.5f}, "ke0 lu4 va7 mi11 ro12~"},
};

/// The puff of air that opens a syllable, if its consonant has one.
void AddConsonant(Track& track, float at, char consonant) {
    const auto hiss = [&](float hertz, float length, float gain) {
        track.Add(at, {.wave = Wave::Noise,
                       .length = length,
                       .gain = gain,
                       .release = length / 2,
                       .filter = {Pass::Band, hertz, 1.5f}});
    };
    // The letter sets don't overlap, so a syllable gets at most one puff. Other letters, including
    // a vowel that opens the syllable as in "o0", match none and add nothing.
    if (consonant == 'p' || consonant == 'b') hiss(700, 0.015f, 0.7f);
    if (consonant == 't' || consonant == 'd') hiss(3800, 0.018f, 0.4f);
    if (consonant == 'k' || consonant == 'g') hiss(1900, 0.022f, 0.5f);
    if (consonant == 's' || consonant == 'z' || consonant == 'f') hiss(6000, 0.05f, 0.2f);
}

// Adds one vowel as three layers of the same sawtooth, which differ in their filter and, for the
// last, in gain. The pitch runs from `pitch` to voice.slide semitones away, falling if the slide
// is negative, while the resonances move from `from` to `to`. With equal mouths the resonances
// stay put.
void AddVowel(Track& track, float at, const Voice& voice, float pitch, float length, Mouth from, Mouth to) {
    Tone tone = {.wave = Wave::Saw,
                 .pitch = {pitch, Transpose(pitch, voice.slide)},
                 .length = length,
                 .attack = 0.015f,
                 .release = length * 0.35f,
                 .vibrato = {7, voice.quaver},
                 .tremolo = {34, voice.growl}};
    // Dividing by the size lowers the resonances of a big mouth and raises those of a small one,
    // without touching the pitch: the 2500 Hz of 'i' becomes about 2941 at size 0.85 and 1786 at
    // size 1.4.
    tone.filter = {Pass::Band, {from.low / voice.size, to.low / voice.size}, 3};
    track.Add(at, tone);
    tone.filter = {Pass::Band, {from.high / voice.size, to.high / voice.size}, 5};
    track.Add(at, tone);
    // A sawtooth's second harmonic lies at twice the pitch, above this cutoff, so mainly the
    // fundamental passes. It gives deep voices their body: at 80 Hz and size 1.4 even the lowest
    // resonance sits near 229 Hz.
    tone.filter = {Pass::Low, pitch * 1.3f};
    tone.gain = 0.3f;
    track.Add(at, tone);
}

}  // namespace

// Each syllable must hold a vowel with a whole number after it, since both lookups below count on
// finding them. At a pace of 0.12, "pi0 po-3 pi4~" starts its syllables at 0, 0.12 and 0.24 s, and
// the last one takes 0.264 s.
void Speak(Track& track, const Voice& voice, std::string_view syllables) {
    float at = 0;
    for (std::string_view syllable : Split(syllables, ' ')) {
        const bool drawnOut = syllable.ends_with('~');
        // The mark has to go before the number is parsed, so that "ki7~" leaves just "7" behind
        // its vowel.
        if (drawnOut) syllable.remove_suffix(1);
        const size_t vowel = syllable.find_first_of(kVowels);
        // All that follows the first vowel is the number, so signs and two digits work: "ko12" at
        // 260 Hz sounds an octave up, at 520.
        const float pitch = Transpose(voice.pitch, float(ParseInt(syllable.substr(vowel + 1)).value()));
        const float length = voice.pace * (drawnOut ? 2.2f : 1);

        // These consonants have no puff: the mouth just opens from nearly closed.
        const bool glides = std::string_view("lmnrvw").find(syllable[0]) != std::string_view::npos;
        const Mouth mouth = kMouths.at(kVowels.find(syllable[vowel]));
        AddConsonant(track, at, syllable[0]);
        // The vowel starts 12 ms after the puff, so the consonant is heard first. In "we7" the
        // mouth moves from {340, 720} to {520, 1950}; in "te0" it is {520, 1950} throughout.
        AddVowel(track, at + 0.012f, voice, pitch, length * 0.9f, glides ? kMouths.back() : mouth, mouth);
        at += length;
    }
}

std::vector<Clip> Babbles() {
    std::vector<Clip> clips;
    for (const Babble& babble : kBabbles) {
        // The size is read before the new clip is pushed, so names count from "babble0". Capturing
        // by reference is fine because kBabbles has static storage and outlives the loop.
        clips.push_back(MakeClip(Format("babble{}", clips.size()), [&babble] {
            Track track;
            Speak(track, babble.voice, babble.syllables);
            return track.FinishLevelled(kBabbleLevel, kBabblePeak);
        }));
    }
    return clips;
}

}  // namespace kv::sound
