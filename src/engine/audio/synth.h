#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

/// A small synthesiser: a sound is a few tones laid on a track.
namespace kv::synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class Pass { All, Low, Band, High };

/// A frequency in hertz that holds, or slides evenly in pitch over the tone's length.
struct Sweep {
    constexpr Sweep(float steady) : from(steady), to(steady) {}
    constexpr Sweep(float start, float end) : from(start), to(end) {}
    float from;
    float to;
};

struct Wobble {
    float rate = 0;  ///< hertz
    float depth = 0;
};

struct Filter {
    Pass pass = Pass::All;
    Sweep cutoff = 1000;
    float resonance = 0.7f;  ///< 0.7 is flat; higher rings, and narrows a band
};

/// Overtones from bending the wave with a sine; they die away sooner than the tone, as in a struck bar or bell.
struct Ring {
    float ratio = 0;  ///< of the pitch: whole numbers sound wooden or reedy, others metallic
    float depth = 0;  ///< radians
};

/// One oscillator through one filter under one envelope. Times are in seconds.
struct Tone {
    Wave wave = Wave::Sine;
    Sweep pitch = 440;
    float length = 0.2f;
    float gain = 1;
    float attack = 0.003f;
    float decay = 0;        ///< time to fall to a third; 0 holds the level
    float release = 0.02f;  ///< the fade that ends the length
    Wobble vibrato = {};    ///< depth in semitones
    Wobble tremolo = {};    ///< depth 0 to 1
    Ring ring = {};
    Filter filter = {};
};

/// The frequency of a note such as "A4", "F#3" or "Bb5". Throws std::invalid_argument for anything else.
float Pitch(std::string_view note);
float Transpose(float hertz, float semitones);

/// The tape that tones are mixed on. The same calls always give the same samples.
class Track {
public:
    /// Grows to hold what is added.
    Track() = default;
    /// Has a fixed length, and what runs past its end comes in at its start, so that it loops without a seam.
    static Track Looping(float seconds);

    Track& Add(float at, const Tone& tone);
    Track& Add(const Tone& tone) { return Add(0, tone); }
    /// Repeats everything so far three times, each `delay` seconds later and `feedback` times as loud.
    Track& Echo(float delay, float feedback);
    /// Rounds off the loudest moments, as a struck thing sounds: quieter parts come up against the peak by as much as
    /// `drive` times (above 1), which leaves room for other sounds at the same loudness.
    Track& Saturate(float drive);

    /// The mix, scaled so that its loudest sample is `peak` (0 to 1) of full scale.
    Samples Finish(float peak) const;
    /// The mix, scaled so that its root-mean-square level is `level` of full scale, or less where that would put a
    /// sample above `peak`. Sounds of one family finished this way seem equally loud.
    Samples FinishLevelled(float level, float peak) const;

private:
    Samples Scaled(float scale) const;
    void Mix(std::size_t start, const std::vector<float>& signal, float gain);

    std::vector<float> m_mix;
    bool m_loops = false;
    std::uint32_t m_noise = 0x2545F491;
};

}  // namespace kv::synth
