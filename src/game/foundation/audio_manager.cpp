/*
 * Plays the game's sounds through three kinds of sources: one for music, a set for single shots
 * and a set for loops. Shots take their sources in turn, while a loop holds a free one until it is
 * stopped or a scene loads. Music is changed by recording the wanted clip and starting a routine
 * that fades the old one out and the new one in. An empty clip is accepted throughout and plays
 * nothing.
 */
#include "game/foundation/audio_manager.h"

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "game/foundation/data_controller.h"

namespace kv {
namespace {

// Beyond these distances a shot is not started at all; within them its volume does not depend on
// the distance.
constexpr float kCameraEarshot = 25;
constexpr float kPlayerEarshot = 40;
constexpr float kMusicVolume = 1;
constexpr float kMusicFadeSeconds = 0.5f;
constexpr float kVoicePauseSeconds = 3;

// An index outside the list, such as -1, gives an empty clip: a shot is then skipped, and the
// background music stops.
Clip ClipAt(const std::vector<Clip>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[size_t(index)] : nullptr;
}

}  // namespace

void AudioManager::OnCreate() {
    Instance = this;
    // Loops belong to things in a scene; one left while its loop played could never stop it.
    Scenes::loaded.Listen(*this, &AudioManager::StopAllLoops);
}

void AudioManager::UpdateMute() {
    musicSource.SetMuted(!DataController::Setting_Music.Get());
    const bool effectsOff = !DataController::Setting_SFX.Get();
    for (AudioSource& source : soundSources) source.SetMuted(effectsOff);
    for (AudioSource& source : loopSources) source.SetMuted(effectsOff);
}

void AudioManager::ChangeBackgroundMusic(int index) {
    const Clip music = ClipAt(clips.musicSound, index);
    // Asking again for the current music lets it, or its fade, carry on instead of starting
    // afresh.
    if (music == m_wantedMusic) return;
    m_wantedMusic = music;
    // Two fades at once would both set the volume of the one music source.
    m_musicFade.Stop();
    if (music) {
        m_musicFade = Start(FadeToWantedMusic());
    } else {
        musicSource.Stop();
        // A fade cut short may have left the volume anywhere between 0 and 1.
        musicSource.SetVolume(kMusicVolume);
    }
}

Routine AudioManager::FadeToWantedMusic() {
    // If the music is switched from one clip to another and back before the first has faded out,
    // the first still loops, and only its volume has to rise again.
    if (musicSource.LoopingClip() != m_wantedMusic) {
        co_await FadeMusic(0);
        musicSource.Loop(m_wantedMusic);
    }
    co_await FadeMusic(kMusicVolume);
}

// Starts from the present volume and takes the full half second however far it has to go. A frame
// of 0.1 seconds adds 0.2 to the progress, so from 0.5 to 1 the first step gives 0.6. The clamp
// makes the last step end exactly on the target.
Routine AudioManager::FadeMusic(float to) {
    const float from = musicSource.Volume();
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        progress = Clamp01(progress + Time::Delta() / kMusicFadeSeconds);
        musicSource.SetVolume(Lerp(from, to, progress));
    }
}

void AudioManager::PlayShot(const Clip& clip, float volume) {
    if (!clip) return;
    // Taking turns spreads overlapping shots over the sources; a source is used again after a full
    // round, even if it is still busy. There must be at least one.
    AudioSource& source = soundSources[m_nextShotSource++ % soundSources.size()];
    source.SetVolume(volume);
    source.PlayOnce(clip);
}

void AudioManager::PlayShot(const Clip& clip, Vec3 position, float volume) {
    const auto camera = Camera::Main();
    if (camera && Distance(camera->Position(), position) <= kCameraEarshot) PlayShot(clip, volume);
}

void AudioManager::PlaySoundDistance(const Clip& clip, Vec3 position) {
    if (m_player && Distance(m_player->Position(), position) <= kPlayerEarshot) PlayShot(clip);
}

void AudioManager::PlayLoop(const Clip& clip, float volume) {
    // A clip loops on one source at most, so repeated calls do no harm, but they do not change the
    // volume either.
    if (!clip || IsLooping(clip)) return;
    // A source without a looping clip is free. When none is left, the new loop is dropped and the
    // running ones go on.
    const auto free = std::ranges::find(loopSources, Clip(), &AudioSource::LoopingClip);
    if (free == loopSources.end()) return;
    free->SetVolume(volume);
    free->Loop(clip);
}

void AudioManager::StopLoop(const Clip& clip) {
    const auto source = std::ranges::find(loopSources, clip, &AudioSource::LoopingClip);
    if (source != loopSources.end()) source->Stop();
}

bool AudioManager::IsLooping(const Clip& clip) const {
    // Without the first test, an empty clip would match a free source and count as looping.
    return clip && std::ranges::find(loopSources, clip, &AudioSource::LoopingClip) != loopSources.end();
}

void AudioManager::SetLoop(const Clip& clip, bool on, float volume) {
    if (on) {
        PlayLoop(clip, volume);
    } else {
        StopLoop(clip);
    }
}

// Music has its own source and plays on across scenes.
void AudioManager::StopAllLoops() {
    for (AudioSource& source : loopSources) source.Stop();
}

void AudioManager::SwitchSound(int index, float volume) { PlayShot(ClipAt(clips.switchSound, index), volume); }

void AudioManager::PlayBrainRotSound(int id, bool immediately) {
    const Clip voice = ClipAt(clips.brainRotSound, id);
    if (!voice) return;
    // The pause is shared by all voices, and what falls into it is dropped, not queued: after a
    // voice at 0 seconds, another at 2 is skipped and one at 4 is heard. An immediate voice
    // neither waits for the pause nor starts one.
    if (!immediately) {
        if (!_canBrainRotSound) return;
        _canBrainRotSound = false;
        After(kVoicePauseSeconds, [this] { _canBrainRotSound = true; });
    }
    PlayShot(voice);
}

void AudioManager::PlayerDead() {
    PlayShot(clips.playerDead);
    PlayJumpRopeSound(false);
    PlayMingleInGame(false);
}

}  // namespace kv
