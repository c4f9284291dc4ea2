#pragma once

#include "engine/audio/audio_clip.h"

namespace kv {

/// Plays clips at one volume: one clip on a loop, and any number once over it. Its sounds end with it.
/// Without a sound device it keeps the same state and stays silent.
class AudioSource {
public:
    AudioSource() = default;
    ~AudioSource() { Stop(); }
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void PlayOnce(const Clip& clip);
    /// Stops what is playing and loops `clip` from its start.
    void Loop(const Clip& clip);
    void Stop();
    /// Empty while nothing loops.
    const Clip& LoopingClip() const { return m_looping; }

    /// 0 to 1, also for the sounds already playing; more than 1 is as loud as 1.
    void SetVolume(float volume);
    float Volume() const { return m_volume; }
    /// A muted source plays on unheard.
    void SetMuted(bool muted);
    bool IsMuted() const { return m_muted; }

private:
    void Play(const Clip& clip, bool loop);
    float Gain() const { return m_muted ? 0 : m_volume; }

    Clip m_looping;
    float m_volume = 1;
    bool m_muted = false;
};

}  // namespace kv
