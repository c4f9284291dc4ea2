#pragma once

#include <array>
#include <span>

namespace kv::audio {

/// Keeps a mix below full scale, however many loud sounds land at once, and leaves alone what is quiet enough already.
/// It looks a little ahead, so that the gain is down before a peak arrives, and lets the gain back up slowly after it.
/// While nothing within the look-ahead goes above `kThreshold` the gain is exactly 1 and the sound comes out as it
/// went in, `kLookAhead` samples later. Cheap enough for every block of the sound card: a few operations a sample.
class Limiter {
public:
    /// How far it looks ahead, in samples (about 3 ms); the gain goes down evenly over this time.
    static constexpr int kLookAhead = 128;
    /// The level where the gain starts to go down; above it the peaks are bent smoothly toward the ceiling.
    static constexpr float kThreshold = 0.8f;
    /// No output sample goes beyond this share of full scale.
    static constexpr float kCeiling = 0.97f;
    /// The time for the gain to come back two thirds of the way after a peak.
    static constexpr float kReleaseSeconds = 0.1f;

    Limiter();

    /// Limits a block in place. Blocks follow each other without a seam.
    void Process(std::span<float> samples);
    /// The least gain applied since the last call.
    float TakeLeastGain();

    /// The gain that a sample of `level` needs: 1 up to the threshold, and above it the gain that brings the sample to
    /// where the curve puts it. No sample leaves with more gain than its own level needs.
    static float GainFor(float level);

private:
    struct Need {
        long long at;
        float gain;
    };

    long long m_count = 0;  ///< samples processed
    /// The least gains needed within the look-ahead and the sample now, rising from the front: the front is the least.
    /// No two are for the same sample, so it never holds more than there are samples in that span.
    std::array<Need, kLookAhead + 1> m_needs{};
    int m_needsFront = 0, m_needsSize = 0;
    float m_envelopeShortfall = 0;  ///< the envelope falls at once to what is needed, and rises slowly
    /// The envelope's shortfall from 1 over the look-ahead, averaged into the gain; and the input waiting for it.
    std::array<float, kLookAhead> m_shortfalls{}, m_delayed{};
    int m_ring = 0;
    double m_shortfallSum = 0;
    int m_shortfallCount = 0;  ///< of the shortfalls above zero, so that no rounding leaves the gain below 1
    float m_hold;              ///< how much of the envelope's shortfall is left after a sample
    float m_leastGain = 1;
};

}  // namespace kv::audio
