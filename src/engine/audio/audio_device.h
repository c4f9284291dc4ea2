#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/limiter.h"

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
/// The sounds are mixed with room above full scale, and the mix goes to the card through a `Limiter`, so that it never
/// clips however many loud sounds land at once.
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

    /// A stretch of what the card was sent, in the clips' own form, to be tested or listened to.
    struct Recording {
        Samples samples;
        float leastGain = 1;  ///< the limiter's, over the stretch
    };
    /// Keeps what the card is sent from the next block on, until `seconds` of it are kept.
    void Record(float seconds);
    /// Waits until the recording is whole, or until no block has come for a second, and hands over what was kept.
    Recording TakeRecording();

private:
    friend class AudioSource;
    friend void audio::SetPaused(bool);
    friend void audio::SetSuspended(bool);
    friend void audio::Prepare(std::vector<Clip>);

    static constexpr int kVoiceCount = 32;

    /// One mixer channel. The mixer reads its clip's own samples in place, so the voice holds the clip while it plays.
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
    /// Runs on the card's thread, after the mixer, for every block.
    static void FinishBlock(void* device, std::uint8_t* stream, int bytes);

    std::array<Voice, kVoiceCount> m_voices;
    std::uint64_t m_started = 0;
    std::vector<std::future<void>> m_workers;

    audio::Limiter m_limiter;  ///< used on the card's thread only
    std::mutex m_recordLock;
    std::condition_variable m_recorded;
    Recording m_recording;
    size_t m_recordWanted = 0;
};

}  // namespace kv
