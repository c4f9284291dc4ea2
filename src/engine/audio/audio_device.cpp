/*
 * Plays clips through SDL_mixer, one voice to a channel, and can record the finished mix. Play,
 * Stop and SetGain find voices by their source, while FinishBlock runs on the audio thread after
 * each mix, limiting the block and handing samples to a waiting recording under m_recordLock. Only
 * one device is current at a time, and one that failed to open never becomes it. The pause flags
 * live outside the device, so they can be set without one and are consulted whenever a sound
 * starts.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <span>
#include <utility>

#include "engine/core/per_run.h"

namespace kv {
namespace {

// At 44100 samples a second, one block lasts about 23 milliseconds.
constexpr int kBufferSamples = 1024;

AudioDevice* g_device = nullptr;
PerRun<bool> g_paused;
PerRun<bool> g_suspended;

// Two independent reasons for silence; sound resumes only once both are gone.
bool IsHeld() { return audio::IsPaused() || audio::IsSuspended(); }
// A gain of 0.5 becomes 64 out of 128. Gains below 1/256 round to 0, and AudibleSounds does not
// count them.
int MixerVolume(float gain) { return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)); }

}  // namespace

void audio::SetPaused(bool paused) {
    g_paused = paused;
    if (g_device) g_device->ApplyPause();
}

void audio::SetSuspended(bool suspended) {
    g_suspended = suspended;
    if (g_device) g_device->ApplyPause();
}

bool audio::IsPaused() { return g_paused; }
bool audio::IsSuspended() { return g_suspended; }

void audio::Prepare(std::vector<Clip> clips) {
    if (!g_device) return;
    // The future is kept because the destructor of one from std::async waits for its task, which
    // would make this call block. The task holds its own share of the clips, so they outlive it.
    g_device->m_workers.push_back(std::async(std::launch::async, [clips = std::move(clips)] {
        for (const Clip& clip : clips) {
            if (clip) clip->GetMixSamples();
        }
    }));
}

AudioDevice::AudioDevice() {
    // A second device, or one without sound hardware, stays inert: g_device does not point to it,
    // and the destructor then leaves SDL alone.
    if (g_device || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    // No format changes are allowed: SDL converts for the card, and the mixer takes the clips as they are. The mix is
    // in floating point, where sounds that land together add up past full scale instead of being cut off there.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kVoiceCount);
    Mix_SetPostMix(&AudioDevice::FinishBlock, this);
    g_device = this;
}

AudioDevice::~AudioDevice() {
    if (g_device != this) return;
    // Channels are halted before the mixer closes, and the mixer closes before SDL's audio does.
    for (int channel = 0; channel < kVoiceCount; ++channel) Release(channel);
    // The mixer keeps its post-mix step through a close, and would call this device again as it next opens.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_device = nullptr;
}

AudioDevice* AudioDevice::Current() { return g_device; }

int AudioDevice::AudibleSounds() const {
    int count = 0;
    for (int channel = 0; channel < kVoiceCount; ++channel) {
        if (m_voices[channel].clip && Mix_Playing(channel) && !Mix_Paused(channel) && Mix_Volume(channel, -1) > 0) {
            ++count;
        }
    }
    return count;
}

void AudioDevice::Record(float seconds) {
    const std::lock_guard lock(m_recordLock);
    m_recordWanted = static_cast<size_t>(std::lround(seconds * kSampleRate));
    m_recording = {};
    // Reserving the whole length here means that FinishBlock does not have to allocate on the
    // audio thread.
    m_recording.samples.reserve(m_recordWanted);
}

AudioDevice::Recording AudioDevice::TakeRecording() {
    std::unique_lock lock(m_recordLock);
    for (size_t kept = 0; m_recording.samples.size() < m_recordWanted;) {
        kept = m_recording.samples.size();
        // Each wait is for at least one new sample. If a full second passes without any, the
        // device has stalled and whatever was gathered is returned, so the result can be shorter
        // than requested.
        if (!m_recorded.wait_for(lock, std::chrono::seconds(1), [&] { return m_recording.samples.size() > kept; })) {
            break;
        }
    }
    // Makes FinishBlock ignore later blocks until Record is called again.
    m_recordWanted = 0;
    return std::exchange(m_recording, {});
}

void AudioDevice::FinishBlock(void* device, std::uint8_t* stream, int bytes) {
    AudioDevice& self = *static_cast<AudioDevice*>(device);
    const std::span block(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
    self.m_limiter.Process(block);
    // Taken for every block, recorded or not, so that a recording does not begin with the gain of
    // earlier sound.
    const float leastGain = self.m_limiter.TakeLeastGain();

    const std::lock_guard lock(self.m_recordLock);
    Recording& recording = self.m_recording;
    if (recording.samples.size() >= self.m_recordWanted) return;
    recording.leastGain = std::min(recording.leastGain, leastGain);
    // The last block is cut to what is still wanted. A sample of exactly 1 would become 32768, one
    // more than 16 bits hold, hence the clamp.
    for (const float sample : block.first(std::min(block.size(), self.m_recordWanted - recording.samples.size()))) {
        recording.samples.push_back(
            static_cast<std::int16_t>(std::clamp(std::lround(sample * 32768), -32768L, 32767L)));
    }
    self.m_recorded.notify_all();
}

void AudioDevice::Play(const AudioSource& source, const Clip& clip, bool loop, float gain) {
    // If no worker has made the samples yet, the recipe runs here, or this call waits for the
    // worker that is busy with it.
    const std::vector<float>& samples = clip->GetMixSamples();
    const int channel = PickChannel();
    if (channel < 0 || samples.empty()) return;
    Release(channel);

    // The mixer only reads what the chunk points at; the voice keeps the clip, and with it the samples, until the
    // channel has halted.
    Voice& voice = m_voices[channel];
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<float*>(samples.data()));
    voice.chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(samples.size() * sizeof(float)));
    if (!voice.chunk) {
        voice = {};
        return;
    }
    voice.source = &source;
    voice.clip = clip;
    voice.loops = loop;
    voice.order = ++m_started;
    // A channel keeps the volume of its previous sound, so the new one is set before playing
    // starts.
    Mix_Volume(channel, MixerVolume(gain));
    Mix_PlayChannel(channel, voice.chunk, loop ? -1 : 0);
    // An earlier pause of all channels does not hold a sound started afterwards, so it must be
    // paused by itself.
    if (IsHeld()) Mix_Pause(channel);
}

void AudioDevice::Stop(const AudioSource& source) {
    // A source may have several voices, so the search goes on after a match. The pointer serves
    // only to recognise it.
    for (int channel = 0; channel < kVoiceCount; ++channel) {
        if (m_voices[channel].source == &source) Release(channel);
    }
}

void AudioDevice::SetGain(const AudioSource& source, float gain) {
    for (int channel = 0; channel < kVoiceCount; ++channel) {
        if (m_voices[channel].source == &source) Mix_Volume(channel, MixerVolume(gain));
    }
}

void AudioDevice::ApplyPause() {
    if (IsHeld()) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

/// A free channel, or else the one whose one-shot began longest ago. Loops are never cut off.
int AudioDevice::PickChannel() const {
    int oldest = -1;
    for (int channel = 0; channel < kVoiceCount; ++channel) {
        // Paused channels still count as playing, so held sounds are not taken for free ones. If
        // loops fill every channel the result is -1, and Play drops the new sound.
        if (!Mix_Playing(channel)) return channel;
        const Voice& voice = m_voices[channel];
        if (!voice.loops && (oldest < 0 || voice.order < m_voices[oldest].order)) oldest = channel;
    }
    return oldest;
}

void AudioDevice::Release(int channel) {
    Voice& voice = m_voices[channel];
    // A voice that ended by itself keeps its chunk and clip until its channel is reused or its
    // source stops.
    if (!voice.chunk) return;
    Mix_HaltChannel(channel);
    // Frees only the chunk's header, as the samples belong to the clip. Clearing the voice comes
    // last because it may drop the final reference to them.
    Mix_FreeChunk(voice.chunk);
    voice = {};
}

}  // namespace kv
