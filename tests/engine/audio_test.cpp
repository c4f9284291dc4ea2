#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <new>
#include <set>
#include <span>
#include <thread>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/math.h"
#include "support/engine_test.h"

namespace kv {
namespace {

class AudioTest : public EngineTest {
protected:
    ~AudioTest() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    void OpenDevice(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        m_device.emplace();
    }

    std::thread::id m_madeOn;
    Clip m_minute = MakeClip("minute", [this] {
        m_madeOn = std::this_thread::get_id();
        return Samples(60 * kSampleRate, 1000);
    });
    std::optional<AudioDevice> m_device;
};

TEST_F(AudioTest, WithoutADeviceSourcesWorkSilentlyAndNothingIsSynthesised) {
    OpenDevice("no-such-driver");
    ASSERT_EQ(AudioDevice::Current(), nullptr);
    audio::Prepare({m_minute});
    AudioSource source;
    source.Loop(m_minute);
    EXPECT_EQ(source.LoopingClip(), m_minute);
    EXPECT_EQ(m_madeOn, std::thread::id());
}

TEST_F(AudioTest, PreparedClipsAreMadeOffTheMainThread) {
    OpenDevice("dummy");
    audio::Prepare({nullptr, m_minute});
    m_device.reset();
    EXPECT_THAT(m_madeOn, testing::Not(testing::AnyOf(std::thread::id(), std::this_thread::get_id())));
}

TEST_F(AudioTest, SoundPlaysOnlyWhileNeitherPauseHoldsAndEndsWithItsSource) {
    OpenDevice("dummy");
    AudioSource music;
    music.Loop(m_minute);
    {
        AudioSource effects;
        audio::SetPaused(true);
        audio::SetSuspended(true);
        effects.PlayOnce(m_minute);
        effects.PlayOnce(m_minute);
        audio::SetSuspended(false);
        EXPECT_EQ(m_device->AudibleSounds(), 0);
        audio::SetPaused(false);
        EXPECT_EQ(m_device->AudibleSounds(), 3);
        effects.SetMuted(true);
        EXPECT_EQ(m_device->AudibleSounds(), 1);
        effects.SetMuted(false);
        EXPECT_EQ(m_device->AudibleSounds(), 3);
    }
    EXPECT_EQ(m_device->AudibleSounds(), 1);
}

TEST_F(AudioTest, AFloodOfEffectsNeverCutsOffTheMusic) {
    OpenDevice("dummy");
    AudioSource music, effects;
    music.Loop(m_minute);
    for (int i = 0; i < 100; ++i) effects.PlayOnce(m_minute);
    effects.Stop();
    EXPECT_EQ(m_device->AudibleSounds(), 1);
}

TEST_F(AudioTest, ADeviceThatHasClosedIsNotCalledWhenTheMixerOpensAgain) {
    // Where the device lived, as blank as a device can be, so that a late call would do no harm but leave a trace.
    alignas(AudioDevice) std::array<unsigned char, sizeof(AudioDevice)> place;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::launder(new (place.data()) AudioDevice)->~AudioDevice();
    place.fill(0);

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    ASSERT_EQ(Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, 1024, nullptr, 0), 0);
    SDL_Delay(150);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    EXPECT_TRUE(std::ranges::all_of(place, [](unsigned char byte) { return byte == 0; }))
        << "the mixer still finishes its blocks on the closed device";
}

// Starting a sound costs the same whatever its length: no voice has a copy of its own.
TEST_F(AudioTest, EveryVoiceOfAClipReadsTheClipsOwnSamplesAndKeepsThemWhileItPlays) {
    OpenDevice("dummy");
    AudioSource music, effects;
    music.Loop(m_minute);
    effects.PlayOnce(m_minute);
    effects.PlayOnce(m_minute);
    std::set<const void*> read;
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        if (Mix_Playing(channel)) read.insert(Mix_GetChunk(channel)->abuf);
    }
    EXPECT_EQ(read, std::set<const void*>{m_minute->GetMixSamples().data()}) << "the voices read copies of the clip";

    // The clip's last owner outside the device lets go while it plays on. Freed memory may still hold the samples, so
    // what is heard is checked alongside whether the clip lives.
    music.Stop();
    effects.Stop();
    const std::weak_ptr<AudioClip> clip = m_minute;
    m_device->Record(0.2f);
    effects.PlayOnce(std::exchange(m_minute, nullptr));
    const Samples heard = m_device->TakeRecording().samples;
    EXPECT_GT(std::ranges::count(heard, 1000), kSampleRate / 10);
    EXPECT_FALSE(clip.expired()) << "the clip is freed while a voice reads it";
    effects.Stop();
    EXPECT_TRUE(clip.expired()) << "the clip outlives the voices that read it";
}

/// The largest share of full scale in a recording.
double Peak(const Samples& samples) {
    int most = 0;
    for (const std::int16_t sample : samples) most = std::max(most, std::abs(int(sample)));
    return most / 32768.0;
}

TEST_F(AudioTest, LoudSoundsLandingTogetherNeverClipAndASoundThatFitsComesOutAsItWentIn) {
    OpenDevice("dummy");
    const Clip music = MakeClip("music", [] {
        return synth::Track::Looping(1).Add({.wave = synth::Wave::Triangle, .pitch = 110, .length = 1}).Finish(0.31f);
    });
    const Clip slap = MakeClip("slap", [] {
        return synth::Track().Add({.wave = synth::Wave::Square, .pitch = 180, .length = 0.2f}).Finish(0.65f);
    });
    AudioSource tune;
    std::array<AudioSource, 8> bots;
    tune.Loop(music);

    // Every bot slaps in the same frame: the slaps line up to the sample, five and a half times full scale.
    m_device->Record(0.5f);
    for (AudioSource& bot : bots) bot.PlayOnce(slap);
    const AudioDevice::Recording busy = m_device->TakeRecording();
    ASSERT_EQ(busy.samples.size(), kSampleRate / 2);
    EXPECT_LE(Peak(busy.samples), audio::Limiter::kCeiling + 1 / 32768.0) << "the mix clips";
    EXPECT_GE(Peak(busy.samples), 0.9) << "the limiter crushes the peaks";
    EXPECT_LT(busy.leastGain, 0.2f);

    // Once the gain is back, one sound alone is not touched: the card gets its samples as they are.
    tune.Stop();
    m_device->Record(1);
    EXPECT_EQ(m_device->TakeRecording().samples.size(), kSampleRate) << "the gain is still coming back";
    m_device->Record(0.5f);
    bots[0].PlayOnce(slap);
    const AudioDevice::Recording alone = m_device->TakeRecording();
    EXPECT_EQ(alone.leastGain, 1) << Peak(alone.samples) << " " << Peak(slap->GetSamples());
    const Samples& samples = slap->GetSamples();
    const auto heard = std::ranges::find_if(alone.samples, [](std::int16_t sample) { return sample != 0; });
    const auto made = std::ranges::find_if(samples, [](std::int16_t sample) { return sample != 0; });
    ASSERT_GE(alone.samples.end() - heard, samples.end() - made);
    EXPECT_TRUE(std::equal(made, samples.end(), heard));
}

// A loud low tone stays above the threshold for thousands of samples on end, each needing a little more or less gain
// than the one before, so the limiter has to keep a need for every sample of its look-ahead. The slowest ones fall more
// slowly than the gain comes back, where only the needs kept hold the gain down.
TEST(Limiter, EverySampleOfALoudLowToneLeavesWithNoMoreGainThanItNeeded) {
    using audio::Limiter;
    for (const auto& [hertz, amplitude] : {std::pair{20.0f, 2.0f}, {8.0f, 2.0f}, {5.0f, 1.4f}, {3.0f, 1.4f}}) {
        std::vector<float> tone(kSampleRate + Limiter::kLookAhead);
        for (size_t i = 0; i < kSampleRate; ++i) tone[i] = amplitude * Sine(hertz * float(i) / kSampleRate);
        for (const size_t block : {1024, 1, 127, 129, 1000, 4099}) {
            std::vector<float> out = tone;
            Limiter limiter;
            for (size_t at = 0; at < out.size(); at += block) {
                limiter.Process(std::span(out).subspan(at, std::min(block, out.size() - at)));
            }
            float worst = 0;
            size_t worstAt = 0;
            for (size_t n = 0; n < out.size(); ++n) {
                ASSERT_LE(std::abs(out[n]), Limiter::kCeiling) << n;
                if (n < size_t{Limiter::kLookAhead}) continue;
                const float in = std::abs(tone[n - Limiter::kLookAhead]);
                const float over = std::abs(out[n]) - in * Limiter::GainFor(in);
                if (over > worst) worst = over, worstAt = n;
            }
            EXPECT_LE(worst, 1e-6f) << hertz << " Hz at " << amplitude << " in blocks of " << block
                                    << ": above the curve at sample " << worstAt;
        }
    }
}

TEST(Synth, NotesSoundAtTheirPitch) {
    for (const auto& [note, hertz] : {std::pair{"A4", 440}, {"C4", 262}, {"F#3", 185}, {"Bb5", 932}}) {
        const Samples second = synth::Track().Add({.pitch = synth::Pitch(note), .length = 1}).Finish(0.5f);
        int cycles = 0;
        for (size_t i = 1; i < second.size(); ++i) cycles += second[i - 1] <= 0 && second[i] > 0;
        EXPECT_NEAR(cycles, hertz, 2) << note;
    }
    EXPECT_THROW(synth::Pitch("H2"), std::invalid_argument);
}

}  // namespace
}  // namespace kv
