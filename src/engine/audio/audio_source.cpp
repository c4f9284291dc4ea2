/*
 * Keeps a source's volume, mute flag and looping clip, and passes each change on to the current
 * device if there is one, so the state is kept in silence too.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_device.h"

namespace kv {

void AudioSource::PlayOnce(const Clip& clip) { Play(clip, false); }

void AudioSource::Loop(const Clip& clip) {
    Stop();
    m_looping = clip;
    Play(clip, true);
}

void AudioSource::Stop() {
    if (AudioDevice* device = AudioDevice::Current()) device->Stop(*this);
    m_looping.reset();
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (AudioDevice* device = AudioDevice::Current()) device->SetGain(*this, Gain());
}

void AudioSource::SetMuted(bool muted) {
    m_muted = muted;
    // Volume is unchanged here; the call only sends the device the new Gain().
    SetVolume(m_volume);
}

void AudioSource::Play(const Clip& clip, bool loop) {
    if (!clip) return;
    ++clip->m_timesPlayed;
    if (AudioDevice* device = AudioDevice::Current()) device->Play(*this, clip, loop, Gain());
}

}  // namespace kv
