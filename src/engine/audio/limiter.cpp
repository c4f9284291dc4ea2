#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_clip.h"

namespace kv::audio {
namespace {

constexpr int kNeedCapacity = Limiter::kLookAhead + 1;
/// Below this the envelope's shortfall is taken as gone, and the gain as back at 1: a step of a thousandth of a
/// decibel.
constexpr float kNearlyZero = 1e-4f;

}  // namespace

Limiter::Limiter() : m_hold(std::exp(-1 / (kReleaseSeconds * float(kSampleRate)))) {}

float Limiter::GainFor(float level) {
    if (level <= kThreshold) return 1;
    // Above the threshold the curve starts with a slope of 1 and flattens toward the ceiling.
    constexpr float kRoom = kCeiling - kThreshold;
    return (kThreshold + kRoom * std::tanh((level - kThreshold) / kRoom)) / level;
}

// A sample's need is in force for the look-ahead and one more, while it waits in the delay; the envelope never stands
// above the least need in force, and the gain is the envelope's mean over the look-ahead, so every sample leaves with
// no more gain than it needed.
void Limiter::Process(std::span<float> samples) {
    for (float& sample : samples) {
        const long long now = m_count++;
        const float level = std::abs(sample);
        // What has left the look-ahead goes first, which leaves room for this sample's need.
        while (m_needsSize > 0 && m_needs[m_needsFront].at < now - kLookAhead) {
            m_needsFront = (m_needsFront + 1) % kNeedCapacity;
            --m_needsSize;
        }
        if (level > kThreshold) {
            const float need = GainFor(level);
            while (m_needsSize > 0 && m_needs[(m_needsFront + m_needsSize - 1) % kNeedCapacity].gain >= need) {
                --m_needsSize;
            }
            m_needs[(m_needsFront + m_needsSize++) % kNeedCapacity] = {now, need};
        }
        const float least = m_needsSize > 0 ? m_needs[m_needsFront].gain : 1;

        // Kept as the shortfall from 1, which keeps its precision all the way back.
        m_envelopeShortfall *= m_hold;
        if (m_envelopeShortfall < kNearlyZero) m_envelopeShortfall = 0;
        m_envelopeShortfall = std::max(m_envelopeShortfall, 1 - least);

        const float shortfall = m_envelopeShortfall;  // what the gain averages
        float& old = m_shortfalls[m_ring];
        m_shortfallCount += (shortfall > 0) - (old > 0);
        m_shortfallSum += double(shortfall) - double(old);
        old = shortfall;
        if (m_shortfallCount == 0) m_shortfallSum = 0;
        const float gain = m_shortfallCount > 0 ? float(1 - m_shortfallSum / kLookAhead) : 1;

        float& waiting = m_delayed[m_ring];
        const float out = waiting * gain;
        waiting = sample;
        // Only rounding could put a sample past the ceiling.
        sample = std::clamp(out, -kCeiling, kCeiling);
        m_ring = (m_ring + 1) % kLookAhead;
        m_leastGain = std::min(m_leastGain, gain);
    }
}

float Limiter::TakeLeastGain() { return std::exchange(m_leastGain, 1.0f); }

}  // namespace kv::audio
