/*
 * Turns written lines of notes into tones on a track. Each instrument is a plain function from
 * pitch and held time to a `Tone`, so `PlayLine` can take any of them as a pointer. `PlayLine`
 * works out when each note starts and how long it is held, and the instrument decides how much of
 * that time really sounds.
 */
#include "content/sound/instruments.h"

#include "game/foundation/text_parsing.h"

namespace kv::sound {

using namespace synth;

// The added 0.25 s lets the note ring on after its step, and gives even a note of 0 seconds
// something to sound.
Tone Marimba(float hertz, float seconds) {
    return {.pitch = hertz, .length = seconds + 0.25f, .decay = 0.16f, .release = 0.1f, .ring = {4, 0.9f}};
}

Tone Bell(float hertz, float seconds) {
    return {
        .pitch = hertz, .length = seconds + 0.4f, .gain = 0.8f, .decay = 0.22f, .release = 0.2f, .ring = {3.5f, 0.8f}};
}

// The held time counts only up to 0.25 s, so no pluck is longer than 0.35 s. The filter follows
// the note: at 440 Hz it closes from 2640 to 440 Hz.
Tone Pluck(float hertz, float seconds) {
    return {.wave = Wave::Saw,
            .pitch = hertz,
            .length = std::min(seconds, 0.25f) + 0.1f,
            .decay = 0.11f,
            .release = 0.05f,
            .filter = {Pass::Low, {hertz * 6, hertz}}};
}

Tone Flute(float hertz, float seconds) {
    return {.wave = Wave::Triangle,
            .pitch = hertz,
            .length = seconds,
            .gain = 0.8f,
            .attack = 0.025f,
            .release = 0.06f,
            .vibrato = {5.5f, 0.12f}};
}

Tone Chip(float hertz, float seconds) {
    return {.wave = Wave::Square,
            .pitch = hertz,
            .length = seconds,
            .gain = 0.55f,
            .decay = 0.45f,
            .release = 0.04f,
            .vibrato = {6, 0.08f},
            .filter = {Pass::Low, 3200}};
}

Tone Brass(float hertz, float seconds) {
    return {.wave = Wave::Saw,
            .pitch = hertz,
            .length = seconds,
            .gain = 0.8f,
            .attack = 0.015f,
            .decay = 0.8f,
            .release = 0.05f,
            .vibrato = {5.5f, 0.08f},
            .filter = {Pass::Low, {hertz * 5, hertz * 2.5f}, 1}};
}

Tone Organ(float hertz, float seconds) {
    return {.pitch = hertz,
            .length = seconds,
            .gain = 0.6f,
            .attack = 0.012f,
            .release = 0.05f,
            .tremolo = {6, 0.2f},
            .ring = {2, 0.9f}};
}

Tone RoundBass(float hertz, float seconds) {
    return {.pitch = hertz, .length = seconds, .attack = 0.006f, .decay = 0.35f, .release = 0.04f, .ring = {1, 1.6f}};
}

Tone BuzzBass(float hertz, float seconds) {
    return {.wave = Wave::Saw,
            .pitch = hertz,
            .length = seconds,
            .attack = 0.005f,
            .decay = 0.3f,
            .release = 0.03f,
            .filter = {Pass::Low, {1100, 300}, 1.2f}};
}

void PlayLine(Track& track, Instrument instrument, std::string_view line, Beat beat, float gain) {
    const std::vector<std::string_view> words = Split(line, ' ');
    for (int index = 0; index < std::ssize(words); ++index) {
        if (words[index] == "." || words[index] == "-") continue;
        // `end` is the first step after the hold. In "C5 E5 - . G5" with a step of 0.1 s and no
        // swing, E5 has index 1 and `end` 3, so it starts at 0.1 s and is held for 0.2 s. A "-"
        // after a rest or at the start of a line stays silent.
        int end = index + 1;
        while (end < std::ssize(words) && words[end] == "-") ++end;
        Tone tone = instrument(Pitch(words[index]), beat.TimeOf(end) - beat.TimeOf(index));
        tone.gain *= gain;
        track.Add(beat.TimeOf(index), tone);
    }
}

}  // namespace kv::sound
