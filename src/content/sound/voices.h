#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/synth.h"

namespace kv::sound {

/// A cartoon throat.
struct Voice {
    float pitch;          ///< hertz
    float pace;           ///< seconds a syllable
    float size = 1;       ///< of the mouth: below 1 is squeaky, above it hollow
    float slide = 0;      ///< semitones that each syllable rises
    float quaver = 0.2f;  ///< semitones of vibrato
    float growl = 0;      ///< 0 to 1
};

/// Speaks syllables such as "ba0 lu4 ki7~": a consonant if any, a vowel, the semitones above the voice's pitch,
/// and a "~" to draw it out.
void Speak(synth::Track& track, const Voice& voice, std::string_view syllables);

/// One babble for each brainrot id.
std::vector<Clip> Babbles();

}  // namespace kv::sound
