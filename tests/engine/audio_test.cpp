#include <cstdlib>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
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
