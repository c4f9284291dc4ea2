/*
 * Renders each tone to floats, one sample at a time, and adds it to a track's mix, which becomes
 * 16-bit samples only when it is finished. For each sample the oscillator runs through the filter,
 * and the result is multiplied by the decay, the edge fades and the tremolo. Echo and Saturate
 * rework the mix as it stands, so the order of calls matters: an echo repeats only what was added
 * before it. The noise state belongs to the track and runs on from tone to tone.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"

namespace kv::synth {
namespace {

constexpr float kStep = 1.0f / kSampleRate;
/// Pitch and cutoff are worked out once in this many samples, which the ear cannot tell from every sample.
constexpr std::size_t kControlPeriod = 16;

std::size_t SampleCount(float seconds) { return static_cast<std::size_t>(std::lround(double{seconds} * kSampleRate)); }
float Wrap(float turns) { return turns - std::floor(turns); }
// Interpolates by ratio, so equal times cover equal musical intervals: from 200 to 800, halfway
// gives 400, not 500. Both ends must be above zero.
float At(const Sweep& sweep, float progress) { return sweep.from * std::pow(sweep.to / sweep.from, progress); }

/// Rounds off a wave's jump over one sample, which keeps high notes from aliasing.
float EdgeCorrection(float phase, float step) {
    // The correction is -1 right after the wrap and nears 1 right before it, fading to 0 one step
    // away. Subtracted from a saw, it brings both sides of the jump to 0.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float Oscillate(Wave wave, float phase, float step, std::uint32_t& noise) {
    switch (wave) {
        case Wave::Sine: return Sine(phase);
        // The quarter turn makes the wave start at 0 and rise, as the sine does: 1 at phase 0.25
        // and -1 at 0.75.
        case Wave::Triangle: return 1 - 4 * std::abs(Wrap(phase + 0.25f) - 0.5f);
        case Wave::Square:
            // A square jumps twice a turn, up at 0 and down at 0.5, so the second correction is
            // shifted by half a turn and has the opposite sign.
            return (phase < 0.5f ? 1 : -1) + EdgeCorrection(phase, step) - EdgeCorrection(Wrap(phase + 0.5f), step);
        case Wave::Saw: return 2 * phase - 1 - EdgeCorrection(phase, step);
        case Wave::Noise: noise = noise * 1664525u + 1013904223u; return static_cast<float>(noise >> 8) / (1 << 23) - 1;
    }
    return 0;
}

/// A state-variable filter that stays stable while its cutoff moves.
class RunningFilter {
public:
    explicit RunningFilter(const Filter& filter) : m_pass(filter.pass), m_damping(1 / filter.resonance) {}

    void Tune(float cutoff) {
        // The tangent shoots up toward half the sample rate, so the cutoff is held below that.
        m_g = std::tan(kPi * std::min(cutoff, 0.45f * kSampleRate) * kStep);
        m_scale = 1 / (1 + m_g * (m_g + m_damping));
    }

    float Process(float input) {
        if (m_pass == Pass::All) return input;
        // Solves the filter's feedback within the same sample instead of using the last output.
        // The two members carry the integrators' state, so every sample must pass through in
        // order.
        const float band = (m_band + m_g * (input - m_low)) * m_scale;
        const float low = m_low + m_g * band;
        m_band = 2 * band - m_band;
        m_low = 2 * low - m_low;
        if (m_pass == Pass::Low) return low;
        // Scaling by the damping keeps the band's peak at 1 whatever the resonance. The high pass
        // is what remains of the input without the band and low parts.
        return m_pass == Pass::Band ? m_damping * band : input - m_damping * band - low;
    }

private:
    Pass m_pass;
    float m_damping;
    float m_g = 0, m_scale = 1, m_band = 0, m_low = 0;
};

std::vector<float> Render(const Tone& tone, std::uint32_t& noise) {
    std::vector<float> signal(SampleCount(tone.length));
    RunningFilter filter(tone.filter);
    // A factor for each sample: after `decay` seconds the level is 1/e, about 0.37.
    const float fall = tone.decay > 0 ? std::exp(-kStep / tone.decay) : 1;
    float level = 1, phase = 0, ringPhase = 0, step = 0, tremolo = 1;

    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float time = static_cast<float>(i) * kStep;
        if (i % kControlPeriod == 0) {
            const float progress = time / tone.length;
            step = Transpose(At(tone.pitch, progress), tone.vibrato.depth * Sine(tone.vibrato.rate * time)) * kStep;
            tremolo = 1 - tone.tremolo.depth * (0.5f - 0.5f * Sine(tone.tremolo.rate * time));
            if (tone.filter.pass != Pass::All) filter.Tune(At(tone.filter.cutoff, progress));
        }
        // Radians become turns here, the unit of the phase. The bend shrinks with the level, so a
        // tone without decay keeps its overtones.
        const float bend = tone.ring.depth > 0 ? tone.ring.depth / (2 * kPi) * level * Sine(ringPhase) : 0;
        // The lower of the two ramps wins, so a tone too short for both never reaches full level.
        // With a length of 0.2 and a release of 0.02, the factor at 0.19 s is 0.5.
        const float edges = std::clamp(std::min(time / tone.attack, (tone.length - time) / tone.release), 0.0f, 1.0f);
        signal[i] = filter.Process(Oscillate(tone.wave, Wrap(phase + bend), step, noise)) * level * edges * tremolo;

        phase = Wrap(phase + step);
        ringPhase = Wrap(ringPhase + step * tone.ring.ratio);
        level *= fall;
    }
    return signal;
}

}  // namespace

float Pitch(std::string_view note) {
    // A letter's position is its semitone above C, and the spaces stand for the black keys: "A4"
    // is 9 + 48 = 57, and "Bb5" is 11 + 60 - 1 = 70.
    constexpr std::string_view kOctave = "C D EF G A B";
    const bool accidental = note.size() == 3 && (note[1] == '#' || note[1] == 'b');
    if ((note.size() != 2 && !accidental) || note[0] < 'A' || note[0] > 'G' || note.back() < '0' || note.back() > '8') {
        throw std::invalid_argument("not a note: " + std::string(note));
    }
    int semitone = static_cast<int>(kOctave.find(note[0])) + 12 * (note.back() - '0');
    if (accidental) semitone += note[1] == '#' ? 1 : -1;
    constexpr int kSemitoneOfA4 = 57;
    return Transpose(440, static_cast<float>(semitone - kSemitoneOfA4));
}

float Transpose(float hertz, float semitones) { return hertz * std::exp2(semitones / 12); }

Track Track::Looping(float seconds) {
    Track track;
    track.m_mix.resize(SampleCount(seconds));
    track.m_loops = true;
    return track;
}

Track& Track::Add(float at, const Tone& tone) {
    Mix(SampleCount(at), Render(tone, m_noise), tone.gain);
    return *this;
}

Track& Track::Echo(float delay, float feedback) {
    // Copied first, because Mix writes to `m_mix` and may resize it. Each repeat thus comes from
    // the dry sound alone: a feedback of 0.5 gives gains of 0.5, 0.25 and 0.125.
    const std::vector<float> dry = m_mix;
    float gain = 1;
    for (std::size_t repeat = 1; repeat <= 3; ++repeat) Mix(repeat * SampleCount(delay), dry, gain *= feedback);
    return *this;
}

Track& Track::Saturate(float drive) {
    // Starting above zero avoids a division by zero when the mix is silent.
    float loudest = 1e-6f;
    for (const float sample : m_mix) loudest = std::max(loudest, std::abs(sample));
    // Chosen so that the loudest sample keeps its level. With a drive of 2 and a peak of 0.5, the
    // peak stays at 0.5 while a sample of 0.01 rises to about 0.021.
    const float scale = loudest / std::tanh(drive);
    for (float& sample : m_mix) sample = scale * std::tanh(drive * sample / loudest);
    return *this;
}

Samples Track::Finish(float peak) const {
    float loudest = 1e-6f;
    for (const float sample : m_mix) loudest = std::max(loudest, std::abs(sample));
    return Scaled(std::clamp(peak, 0.0f, 1.0f) / loudest);
}

Samples Track::FinishLevelled(float level, float peak) const {
    double loudest = 1e-6, energy = 1e-12;
    for (const float sample : m_mix) {
        loudest = std::max(loudest, double{std::abs(sample)});
        energy += double{sample} * sample;
    }
    const double rms = std::sqrt(energy / double(std::max<std::size_t>(m_mix.size(), 1)));
    // The smaller scale wins. For a level of 0.2 and a peak of 0.8, a mix with an RMS of 0.1 and a
    // loudest sample of 0.5 is scaled by 1.6, not 2.
    return Scaled(static_cast<float>(std::min(level / rms, std::clamp(peak, 0.0f, 1.0f) / loudest)));
}

Samples Track::Scaled(float scale) const {
    Samples samples(m_mix.size());
    std::ranges::transform(m_mix, samples.begin(),
                           [&](float s) { return static_cast<std::int16_t>(std::lround(s * scale * 32767)); });
    return samples;
}

void Track::Mix(std::size_t start, const std::vector<float>& signal, float gain) {
    if (!m_loops) m_mix.resize(std::max(m_mix.size(), start + signal.size()));
    // On a looping track the index wraps: with 100 samples, a signal of 20 starting at 90 ends on
    // samples 0 to 9. Otherwise the resize above has made room, and nothing wraps.
    for (std::size_t i = 0; i < signal.size(); ++i) m_mix[(start + i) % m_mix.size()] += signal[i] * gain;
}

}  // namespace kv::synth
