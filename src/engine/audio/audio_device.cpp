#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/core/per_run.h"

namespace kv {
namespace {

constexpr int kBufferSamples = 1024;

AudioDevice* g_device = nullptr;
PerRun<bool> g_paused;
PerRun<bool> g_suspended;

bool IsHeld() { return audio::IsPaused() || audio::IsSuspended(); }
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
    g_device->m_workers.push_back(std::async(std::launch::async, [clips = std::move(clips)] {
        for (const Clip& clip : clips) {
            if (clip) clip->GetSamples();
        }
    }));
}

AudioDevice::AudioDevice() {
    if (g_device || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    // No format changes are allowed: SDL converts for the card, and the mixer takes the clips as they are.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kVoiceCount);
    g_device = this;
}

AudioDevice::~AudioDevice() {
    if (g_device != this) return;
    for (int channel = 0; channel < kVoiceCount; ++channel) Release(channel);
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

void AudioDevice::Play(const AudioSource& source, const Clip& clip, bool loop, float gain) {
    const Samples& samples = clip->GetSamples();
    const int channel = PickChannel();
    if (channel < 0 || samples.empty()) return;
    Release(channel);

    // The mixer only reads the samples, though it asks for them writable.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data()));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(samples.size() * sizeof(samples[0])));
    if (!chunk) return;
    m_voices[channel] = {.source = &source, .clip = clip, .chunk = chunk, .loops = loop, .order = ++m_started};
    Mix_Volume(channel, MixerVolume(gain));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    if (IsHeld()) Mix_Pause(channel);
}

void AudioDevice::Stop(const AudioSource& source) {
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
        if (!Mix_Playing(channel)) return channel;
        const Voice& voice = m_voices[channel];
        if (!voice.loops && (oldest < 0 || voice.order < m_voices[oldest].order)) oldest = channel;
    }
    return oldest;
}

void AudioDevice::Release(int channel) {
    Voice& voice = m_voices[channel];
    if (!voice.chunk) return;
    Mix_HaltChannel(channel);
    Mix_FreeChunk(voice.chunk);
    voice = {};
}

}  // namespace kv
