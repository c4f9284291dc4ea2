/*
 * Checks music fades, muting, audible range, voice spacing and the limited set of looping sources.
 * The fixture keeps one AudioManager across scene loads and gives it a full sound bank, and most
 * tests then judge it by the play counts of the clips. The last test records the real mix and
 * measures its peak. Simulated time matters throughout, because fades and waits advance only while
 * frames pass.
 */
#include "game/foundation/audio_manager.h"

#include <algorithm>
#include <cstdlib>

#include "content/sound/sounds.h"
#include "engine/audio/audio_device.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "game/foundation/data_controller.h"
#include "support/services_test.h"

namespace kv {
namespace {

class AudioManagerTest : public ServicesTest {
protected:
    AudioManagerTest() {
        m_audio.Self().KeepAcrossScenes();
        m_audio.clips = sound::MakeSoundBank();
        Scenes::Register("Level", [](Object& scene) { scene.AddChild("Camera", {100, 0, 0}).Add<Camera>(); });
        Frames();
    }

    void LoadLevel() {
        Scenes::Load("Level");
        Frames();
    }

    // These members are set up in this order before the constructor body runs. The other two refer
    // into the manager, so m_clips also sees the bank that the body assigns later.
    AudioManager& m_audio = NewObject("Audio").Add<AudioManager>();
    const SoundBank& m_clips = m_audio.clips;
    const AudioSource& m_music = m_audio.MusicSource();
};

TEST_F(AudioManagerTest, MusicFadesOverOnceAndStopsAtOnce) {
    m_audio.ChangeBackgroundMusic(MusicType::Home);
    Pass(0.3f);
    // Asking again for the tune that is already fading in must neither restart the clip nor delay
    // its full volume.
    m_audio.ChangeBackgroundMusic(MusicType::Home);
    Pass(0.8f);
    EXPECT_EQ(m_music.Volume(), 1);
    EXPECT_EQ(m_clips.musicSound[MusicType::Home]->TimesPlayed(), 1);

    m_audio.ChangeBackgroundMusic(MusicType::Race);
    Pass(0.25f);
    // The old tune takes half a second to fade out, so after a quarter it is at half volume and
    // the new one has not started.
    EXPECT_NEAR(m_music.Volume(), 0.5f, 0.05f);
    EXPECT_EQ(m_music.LoopingClip(), m_clips.musicSound[MusicType::Home]);
    m_audio.ChangeBackgroundMusic(MusicType::Silence);
    EXPECT_FALSE(m_music.LoopingClip());
    Pass(2);
    EXPECT_FALSE(m_music.LoopingClip()) << "the interrupted fade must not start its tune";
}

TEST_F(AudioManagerTest, AChangeDuringAFadeEndsOnTheLastTuneAtFullVolume) {
    // The first delay falls into the fade-out of the old tune and the second into the fade-in of
    // the new one. Each is tried with a third tune and with a return to the first.
    for (const float delay : {0.25f, 0.75f}) {
        for (const int last : {MusicType::Survival, MusicType::Home}) {
            m_audio.ChangeBackgroundMusic(MusicType::Home);
            Pass(2);
            m_audio.ChangeBackgroundMusic(MusicType::Race);
            Pass(delay);
            m_audio.ChangeBackgroundMusic(last);
            Pass(1.1f);
            EXPECT_EQ(m_music.LoopingClip(), m_clips.musicSound[last]);
            EXPECT_EQ(m_music.Volume(), 1);
        }
    }
}

TEST_F(AudioManagerTest, MusicThatIsSwitchedOffPlaysOnMuted) {
    for (const bool on : {false, true}) {
        DataController::Setting_Music.Set(on);
        m_audio.UpdateMute();
        m_audio.ChangeBackgroundMusic(MusicType::Home);
        Pass(2);
        EXPECT_EQ(m_music.IsMuted(), !on);
        // The second round only unmutes, so the count stays at 1 and the tune goes on from where
        // it was.
        EXPECT_EQ(m_clips.musicSound[MusicType::Home]->TimesPlayed(), 1);
    }
}

TEST_F(AudioManagerTest, PlacedSoundsNeedTheCurrentScenesCameraOrPlayerNearby) {
    // There is no camera or player yet, so neither sound may play; the counts below would
    // otherwise be one too high.
    m_audio.PlayHitSound({100, 0, 0});
    m_audio.PlaySoundDistance(m_clips.m_teleport, {});
    for (int scene = 1; scene <= 2; ++scene) {
        LoadLevel();
        m_audio.SetPlayer(NewObject("Player"));
        // Hits are heard up to 25 from the camera at x = 100, and the teleport up to 40 from the
        // player at the origin. The exact limit plays and 0.1 more does not, which adds one play
        // per scene.
        for (const float beyond : {0.0f, 0.1f}) {
            m_audio.PlayHitSound({100, 25 + beyond, 0});
            m_audio.PlaySoundDistance(m_clips.m_teleport, {0, 0, 40 + beyond});
        }
        EXPECT_EQ(m_clips.hitSound->TimesPlayed(), scene);
        EXPECT_EQ(m_clips.m_teleport->TimesPlayed(), scene);
    }
}

TEST_F(AudioManagerTest, VoicesThatCanWaitComeThreeSecondsApart) {
    // Calls with an index outside the bank must not start the waiting time, or voice 4 would be
    // held back below.
    for (const int outside : {-1, 30}) m_audio.PlayBrainRotSound(outside, false);
    for (int i = 0; i < 3; ++i) {
        m_audio.PlayBrainRotSound(4, false);
        m_audio.PlayBrainRotSound(5, true);
        // Three rounds take 3.15 seconds, just over the wait. Voice 4 is refused at 1.05 and 2.1
        // and plays again afterwards, which also shows that the urgent voice 5 does not restart
        // the wait.
        Pass(1.05f);
    }
    EXPECT_EQ(m_clips.brainRotSound[4]->TimesPlayed(), 1);
    EXPECT_EQ(m_clips.brainRotSound[5]->TimesPlayed(), 3);
    m_audio.PlayBrainRotSound(4, false);
    EXPECT_EQ(m_clips.brainRotSound[4]->TimesPlayed(), 2);
}

TEST_F(AudioManagerTest, LoopsShareAFewSourcesAndEndWithTheirScene) {
    m_audio.PlayWalk();
    m_audio.PlayWalk();
    EXPECT_EQ(m_clips.m_walkLoop->TimesPlayed(), 1);
    m_audio.PlayJumpRopeSound(true);
    // Walking and the jump rope hold two sources already, so counting from 2 fills the rest and
    // leaves none for the lightning.
    for (int i = 2; i < AudioManager::kLoopSourceCount; ++i) m_audio.PlayLoop(m_clips.brainRotSound[i]);
    m_audio.PlayLightning(true);
    EXPECT_FALSE(m_audio.IsLooping(m_clips.m_lightningLoop));

    m_audio.PlayerDead();
    m_audio.PlayLightning(true);
    EXPECT_TRUE(m_audio.IsLooping(m_clips.m_lightningLoop));
    LoadLevel();
    EXPECT_FALSE(m_audio.IsLooping(m_clips.m_walkLoop));
}

TEST_F(AudioManagerTest, TheArenaAtItsLoudestDoesNotClip) {
    // Must be set before the device is created, so that SDL opens its dummy driver and no sound
    // hardware is needed.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice device;
    ASSERT_EQ(AudioDevice::Current(), &device);
    DataController::Setting_Music.Set(true);
    DataController::Setting_SFX.Set(true);
    m_audio.UpdateMute();
    m_audio.ChangeBackgroundMusic(MusicType::Home);
    // Waits for the fade to finish, so the music adds its full volume to the mix.
    Pass(1.1f);

    // Every bot of the arena slaps at once, and the player is hit and punches back.
    device.Record(0.6f);
    for (int bot = 0; bot < 8; ++bot) m_audio.PlaySlap();
    m_audio.PlayHitSound({100, 0, 0});
    m_audio.PlayPunchSound();
    const Samples mix = device.TakeRecording().samples;
    ASSERT_EQ(mix.size(), size_t(0.6f * kSampleRate));
    // Samples are widened to int because the magnitude of -32768 does not fit in 16 bits. The
    // projection only steers the comparison and the sample itself comes back signed, hence the
    // further std::abs below.
    const int peak = std::ranges::max(mix, {}, [](std::int16_t sample) { return std::abs(int(sample)); });
    EXPECT_LT(std::abs(peak), 32000) << "the mix clips";
    EXPECT_GT(std::abs(peak), 29000) << "the peaks are crushed";
}

}  // namespace
}  // namespace kv
