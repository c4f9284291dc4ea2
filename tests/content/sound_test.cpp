#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "content/sound/sounds.h"
#include "game/foundation/enums.h"

namespace kv {
namespace {

constexpr double kFullScale = 32767;

double Share(std::int16_t sample) { return sample / kFullScale; }

/// The level of the loudest 400 ms in dBFS, counting silence after a shorter clip: about how loud it seems.
double Loudness(const Samples& samples) {
    const size_t window = kSampleRate * 4 / 10;
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += Share(samples[i]) * Share(samples[i]);
        if (i >= window) energy -= Share(samples[i - window]) * Share(samples[i - window]);
        most = std::max(most, energy);
    }
    return 10 * std::log10(std::max(most, 1e-12) / double(window));
}

double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
    return values[values.size() / 2];
}

class Sounds : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_bank = sound::MakeSoundBank();
        s_clips = sound::ClipsOf(s_bank);
    }
    static void TearDownTestSuite() { s_bank = {}, s_clips = {}; }

    static bool IsTune(const Clip& clip) { return std::ranges::count(s_bank.musicSound, clip) > 0; }
    static bool Loops(const Clip& clip) {
        return IsTune(clip) || clip == s_bank.playerFootStep || clip == s_bank.m_walkLoop ||
               clip == s_bank.jumpRopeSound || clip == s_bank.mingleSound || clip == s_bank.m_lightningLoop;
    }
    /// What is heard over and over in play, against the music: neither loops nor voices.
    static std::vector<Clip> Effects() {
        std::vector<Clip> effects;
        for (const Clip& clip : s_clips) {
            if (!Loops(clip) && std::ranges::count(s_bank.brainRotSound, clip) == 0) effects.push_back(clip);
        }
        return effects;
    }

    static inline SoundBank s_bank;
    static inline std::vector<Clip> s_clips;
};

TEST_F(Sounds, EveryClipOfTheBankIsItsOwnCleanSound) {
    // Apart from its three lists the bank is nothing but single clips, so this finds one that has no recipe.
    const size_t singles = (sizeof(SoundBank) - 3 * sizeof(std::vector<Clip>)) / sizeof(Clip);
    EXPECT_EQ(s_clips.size(), singles + 4 + 2 + 30);
    for (const int index : {MusicType::Home, MusicType::Race, MusicType::Survival, MusicType::HideAndSeek}) {
        EXPECT_TRUE(s_bank.musicSound.at(index));
    }

    std::set<Samples> different;
    for (const Clip& clip : s_clips) {
        SCOPED_TRACE(clip->Name());
        const Samples& samples = clip->GetSamples();
        double peak = 0, sum = 0, energy = 0;
        for (const int16_t sample : samples) {
            peak = std::max(peak, std::abs(Share(sample)));
            sum += Share(sample);
            energy += Share(sample) * Share(sample);
        }
        const double count = double(samples.size());

        EXPECT_LE(peak, IsTune(clip) ? 0.31 : 0.65) << "an effect over the music must not clip";
        EXPECT_GT(std::sqrt(energy / count), 0.015) << "too quiet to hear";
        EXPECT_LT(std::abs(sum / count), 0.005) << "off centre";
        EXPECT_TRUE(IsTune(clip) ? count > 20 * kSampleRate : count < 4 * kSampleRate);
        EXPECT_TRUE(different.insert(samples).second);
    }
}

TEST_F(Sounds, NothingClicksWhereItStartsEndsOrLoops) {
    for (const Clip& clip : s_clips) {
        SCOPED_TRACE(clip->Name());
        const Samples& samples = clip->GetSamples();
        ASSERT_GT(samples.size(), 1000u);
        if (!Loops(clip)) {
            // A sixtieth of a percent is below the least step that the ear takes for a click.
            EXPECT_LT(std::abs(Share(samples.front())), 0.0006) << "it starts with a click";
            EXPECT_LT(std::abs(Share(samples.back())), 0.0006) << "it is cut off";
            continue;
        }
        // Across the seam the wave must move no more than it does from one sample to the next just before it.
        const size_t tail = kSampleRate / 100;
        double stepBefore = 0;
        for (size_t i = samples.size() - tail; i < samples.size(); ++i) {
            stepBefore += std::abs(Share(samples[i]) - Share(samples[i - 1])) / double(tail);
        }
        const double seam = std::abs(Share(samples.front()) - Share(samples.back()));
        EXPECT_LE(seam, std::max(3 * stepBefore, 0.0006)) << "the loop clicks where it starts again";
    }
}

TEST_F(Sounds, NoSoundIsFarLouderOrQuieterThanTheOthersOfItsKind) {
    std::vector<double> effects;
    for (const Clip& clip : Effects()) effects.push_back(Loudness(clip->GetSamples()));
    const double typical = Median(effects);
    for (const Clip& clip : Effects()) {
        EXPECT_THAT(Loudness(clip->GetSamples()), testing::AllOf(testing::Ge(typical - 10), testing::Le(typical + 5)))
            << clip->Name();
    }

    // A player hears the creatures one after another, so that even a few decibels between them stand out.
    std::vector<double> voices;
    for (const Clip& clip : s_bank.brainRotSound) voices.push_back(Loudness(clip->GetSamples()));
    EXPECT_LT(std::ranges::max(voices) - std::ranges::min(voices), 3.5);

    // The music stays well under the effects, so that even the soft ones are heard over it.
    for (const Clip& clip : s_bank.musicSound) {
        if (clip) {
            EXPECT_THAT(Loudness(clip->GetSamples()), testing::Le(typical - 5)) << clip->Name();
        }
    }
}

/// The pitch that a voice mostly speaks at, in hertz: the median over its voiced stretches of the lag at which the
/// wave best matches itself.
double SpokenPitch(const Samples& samples) {
    constexpr int kDecimation = 4, kFrame = 512;
    std::vector<double> wave;
    for (size_t i = 0; i < samples.size(); i += kDecimation) wave.push_back(Share(samples[i]));
    const double rate = double(kSampleRate) / kDecimation;
    const int shortest = int(rate / 900), longest = int(rate / 60);
    std::vector<double> pitches, likeness(longest + 2);
    for (size_t at = 0; at + kFrame + longest + 1 < wave.size(); at += kFrame / 2) {
        for (int lag = shortest - 1; lag <= longest + 1; ++lag) {
            double together = 0, alone = 1e-12, shifted = 1e-12;
            for (int i = 0; i < kFrame; ++i) {
                together += wave[at + i] * wave[at + i + lag];
                alone += wave[at + i] * wave[at + i];
                shifted += wave[at + i + lag] * wave[at + i + lag];
            }
            likeness[lag] = together / std::sqrt(alone * shifted);
        }
        // The first lag that nearly matches the best, so that a whole number of periods is not taken for one.
        const double best = *std::max_element(likeness.begin() + shortest, likeness.begin() + longest + 1);
        if (best < 0.5) continue;  // not voiced
        int lag = shortest;
        while (lag < longest && (likeness[lag] < 0.97 * best || likeness[lag + 1] > likeness[lag])) ++lag;
        // Between whole samples, by the parabola through the peak and its neighbours.
        const double before = likeness[lag - 1], peak = likeness[lag], after = likeness[lag + 1];
        const double curve = before - 2 * peak + after;
        pitches.push_back(rate / (lag + (curve < 0 ? 0.5 * (before - after) / curve : 0)));
    }
    return pitches.empty() ? 0 : Median(pitches);
}

TEST_F(Sounds, NoTwoCreaturesSoundAlike) {
    // Told apart by ear: by how long one speaks, or by how high.
    struct Heard {
        double seconds, pitch;
    };
    std::vector<Heard> heard;
    for (const Clip& clip : s_bank.brainRotSound) {
        const Samples& samples = clip->GetSamples();
        heard.push_back({double(samples.size()) / kSampleRate, SpokenPitch(samples)});
        EXPECT_GT(heard.back().pitch, 0) << clip->Name() << " has no voice";
    }
    // A semitone apart in pitch, or as much in length.
    const auto apart = [](double a, double b) { return std::abs(a - b) > 0.06 * std::max(a, b); };
    for (size_t a = 0; a < heard.size(); ++a) {
        for (size_t b = a + 1; b < heard.size(); ++b) {
            EXPECT_TRUE(apart(heard[a].seconds, heard[b].seconds) || apart(heard[a].pitch, heard[b].pitch))
                << "babble" << a << " and babble" << b;
        }
    }
}

}  // namespace
}  // namespace kv
