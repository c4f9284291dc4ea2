#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kv {

inline constexpr int kSampleRate = 44100;

/// Mono sound at kSampleRate.
using Samples = std::vector<std::int16_t>;

/// A sound, made by its recipe the first time it is needed; a run without a sound device never makes it. It is kept
/// once, in the mixer's form, and every voice that plays it reads those samples, so starting it costs the same whatever
/// its length.
class AudioClip {
public:
    /// The recipe may run on another thread, so it must touch nothing of the game.
    AudioClip(std::string name, std::function<Samples()> recipe)
        : m_name(std::move(name)), m_recipe(std::move(recipe)) {}

    const std::string& Name() const { return m_name; }
    /// In the mixer's form: full scale is 1, and each is one of the recipe's samples over 32768, exactly. They never
    /// change once made. Safe from any thread.
    const std::vector<float>& GetMixSamples() {
        std::call_once(m_made, [this] {
            const Samples made = m_recipe();
            m_mixSamples.resize(made.size());
            std::ranges::transform(made, m_mixSamples.begin(),
                                   [](std::int16_t sample) { return float(sample) / 32768; });
        });
        return m_mixSamples;
    }
    /// As the recipe made them, to be measured or written out; kept from the first call on. Safe from any thread.
    const Samples& GetSamples() {
        std::call_once(m_madeAsMade, [this] {
            const std::vector<float>& mix = GetMixSamples();
            m_samples.resize(mix.size());
            std::ranges::transform(mix, m_samples.begin(),
                                   [](float sample) { return static_cast<std::int16_t>(sample * 32768); });
        });
        return m_samples;
    }
    /// How often a source has started it, heard or not.
    int TimesPlayed() const { return m_timesPlayed; }

private:
    friend class AudioSource;

    std::string m_name;
    std::function<Samples()> m_recipe;
    std::once_flag m_made, m_madeAsMade;
    std::vector<float> m_mixSamples;
    Samples m_samples;
    int m_timesPlayed = 0;
};

/// A shared clip; empty means no sound.
using Clip = std::shared_ptr<AudioClip>;

inline Clip MakeClip(std::string name, std::function<Samples()> recipe) {
    return std::make_shared<AudioClip>(std::move(name), std::move(recipe));
}

}  // namespace kv
