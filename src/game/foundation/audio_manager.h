#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "game/foundation/sound_bank.h"

namespace kv {

/// The game's music and sounds, one operation a sound: `AudioManager::Instance->PlaySlap()`.
class AudioManager : public Component {
public:
    static constexpr int kShotSourceCount = 12;
    static constexpr int kLoopSourceCount = 5;

    static inline Ref<AudioManager> Instance;

    SoundBank clips;
    /// Where `PlaySoundDistance` listens from. Those sounds are skipped in a mode that does not set it.
    Ref<Object> m_player;

    void OnCreate() override;
    void OnStart() override { UpdateMute(); }

    /// Applies the music and sound settings. What is muted plays on unheard.
    void UpdateMute();
    void SetPlayer(Object& player) { m_player = player; }

    /// Fades over to a `MusicType`; `Silence` stops at once.
    void ChangeBackgroundMusic(int index);
    const AudioSource& MusicSource() const { return musicSource; }

    void PlayShot(const Clip& clip, float volume = 1);
    /// Only near the camera.
    void PlayShot(const Clip& clip, Vec3 position, float volume = 1);
    /// Only near the player.
    void PlaySoundDistance(const Clip& clip, Vec3 position);
    /// Ignored when the clip loops already or every loop source is taken.
    void PlayLoop(const Clip& clip, float volume = 1);
    void StopLoop(const Clip& clip);
    bool IsLooping(const Clip& clip) const;

    void PlayHitSound(Vec3 position) { PlayShot(clips.hitSound, position); }
    void PlaySlapSoundDistance(const Component& slapped) {
        PlaySoundDistance(clips.m_slappingSound, slapped.Position());
    }
    void SwitchSound(int index, float volume);
    /// Unless `immediately`, at most one voice in three seconds.
    void PlayBrainRotSound(int id, bool immediately);
    /// Also ends the loops of the tower's sections.
    void PlayerDead();

    void PlayButtonClick() { PlayShot(clips.clickSound); }
    void PlayStunSound() { PlayShot(clips.stunSound); }
    void PlayPunchSound() { PlayShot(clips.punchSound); }
    void PlaySpeedCoilSound() { PlayShot(clips.speedcoilSound); }
    void PlayGravityCoilSound() { PlayShot(clips.gravitycoilSound); }
    void PlayAttackSound() { PlayShot(clips.attackSound); }
    void PlayCongratsSound() { PlayShot(clips.congratsSound); }
    void PlayerJump() { PlayShot(clips.playerJump); }
    void WinSound() { PlayShot(clips.winSound); }
    void LoseSound() { PlayShot(clips.loseSound); }
    void WhistleSound() { PlayShot(clips.wolfWhistleSound); }
    void PlayGunShot() { PlayShot(clips.gunShot); }
    void PlayLightningStrike() { PlayShot(clips.m_lightningStrike); }
    void PlayCheckpoint() { PlayShot(clips.m_checkpointReached); }
    void PlayDollSound() { PlayShot(clips.dollSound, 2); }
    void PlayIncSpeedJR() { PlayShot(clips.incSpeed, 0.6f); }
    void PlayDecSpeedJR() { PlayShot(clips.desSpeed, 0.6f); }
    void PlayMingleStart() { PlayShot(clips.mingleSound); }
    void PlayMineSound() { PlayShot(clips.mineSound); }
    void PlayMineTimeSound() { PlayShot(clips.mineTimeSound); }
    void PlayRangeAttackSound() { PlayShot(clips.rangeAttackGloveSound); }
    void PlayHammerSound() { PlayShot(clips.hammerSound); }
    void PlayTridentSound() { PlayShot(clips.tridentSound); }
    void PlaySlap() { PlayShot(clips.m_slappingSound); }
    void PlayCollectCash() { PlayShot(clips.buySound); }
    void PlayUnlockSlot() { PlayShot(clips.unlockSlot); }
    void PlayLockedDoor() { PlayShot(clips.lockedSound); }
    void PlayerSellBrainRot() { PlayShot(clips.sellBrainrot); }
    void WarningStolenSound() { PlayShot(clips.warningSound); }

    void PlayWalk() { PlayLoop(clips.m_walkLoop); }
    void StopWalk() { StopLoop(clips.m_walkLoop); }
    void ToggleFootStep(bool on) { SetLoop(clips.playerFootStep, on, 1); }
    void PlayJumpRopeSound(bool on) { SetLoop(clips.jumpRopeSound, on, 0.5f); }
    void PlayMingleInGame(bool on) { SetLoop(clips.mingleSound, on, 1); }
    void PlayLightning(bool on) { SetLoop(clips.m_lightningLoop, on, 1); }

private:
    void SetLoop(const Clip& clip, bool on, float volume);
    void StopAllLoops();
    Routine FadeToWantedMusic();
    Routine FadeMusic(float to);

    AudioSource musicSource;
    std::array<AudioSource, kShotSourceCount> soundSources;
    std::array<AudioSource, kLoopSourceCount> loopSources;
    size_t m_nextShotSource = 0;
    Clip m_wantedMusic;  ///< what plays, or will once the fade is over
    Task m_musicFade;
    bool _canBrainRotSound = true;
};

}  // namespace kv
