#pragma once

#include <array>
#include <future>
#include <vector>

#include "engine/audio/audio_clip.h"

struct Mix_Chunk;

namespace kv {

class AudioSource;

namespace audio {

/// The game's own pause of all sound. Sounds started meanwhile wait for its end.
void SetPaused(bool paused);
bool IsPaused();
/// The system's pause, while the app is in the background or behind an ad. Sound plays when neither pause holds.
void SetSuspended(bool suspended);
bool IsSuspended();

/// Makes `clips` on a worker thread, in order, so that playing them costs no frame. Does nothing without a device.
void Prepare(std::vector<Clip> clips);

}  // namespace audio

/// The sound card, open for as long as this lives. Where there is none, the game plays silently.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Null while no sound card is open.
    static AudioDevice* Current();
    /// The sounds that are advancing right now at a volume above zero.
    int AudibleSounds() const;

private:
    friend class AudioSource;
    friend void audio::SetPaused(bool);
    friend void audio::SetSuspended(bool);
    friend void audio::Prepare(std::vector<Clip>);

    static constexpr int kVoiceCount = 32;

    /// One mixer channel. It keeps its clip alive, since the mixer reads the samples in place.
    struct Voice {
        const AudioSource* source = nullptr;
        Clip clip;
        Mix_Chunk* chunk = nullptr;
        bool loops = false;
        std::uint64_t order = 0;
    };

    void Play(const AudioSource& source, const Clip& clip, bool loop, float gain);
    void Stop(const AudioSource& source);
    void SetGain(const AudioSource& source, float gain);
    void ApplyPause();
    int PickChannel() const;
    void Release(int channel);

    std::array<Voice, kVoiceCount> m_voices;
    std::uint64_t m_started = 0;
    std::vector<std::future<void>> m_workers;
};

}  // namespace kv
