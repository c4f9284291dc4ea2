#pragma once

#include <string_view>

#include "engine/audio/synth.h"

/// The players of the game's little band, shared by its tunes and its jingles.
namespace kv::sound {

/// The tone that an instrument makes for a pitch held that many seconds.
using Instrument = synth::Tone (*)(float hertz, float seconds);

synth::Tone Marimba(float hertz, float seconds);
synth::Tone Bell(float hertz, float seconds);
synth::Tone Pluck(float hertz, float seconds);
synth::Tone Flute(float hertz, float seconds);
synth::Tone Chip(float hertz, float seconds);
synth::Tone Brass(float hertz, float seconds);
synth::Tone Organ(float hertz, float seconds);
synth::Tone RoundBass(float hertz, float seconds);
synth::Tone BuzzBass(float hertz, float seconds);

/// When notes fall. Times are in seconds.
struct Beat {
    float step;  ///< from one note or rest to the next
    float start = 0;
    float swing = 0;  ///< how late every second step comes, as a share of a step

    float TimeOf(int index) const { return start + (float(index) + (index % 2 ? swing : 0)) * step; }
};

/// Plays a line such as "C5 E5 - . G5", one word a step: "-" holds the note before it and "." rests.
void PlayLine(synth::Track& track, Instrument instrument, std::string_view line, Beat beat, float gain = 1);

}  // namespace kv::sound
