#pragma once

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

/// A sound, made by its recipe the first time it is needed; a run without a sound device never makes it.
class AudioClip {
public:
    /// The recipe may run on another thread, so it must touch nothing of the game.
    AudioClip(std::string name, std::function<Samples()> recipe)
        : m_name(std::move(name)), m_recipe(std::move(recipe)) {}

    const std::string& Name() const { return m_name; }
    /// Safe from any thread.
    const Samples& GetSamples() {
        std::call_once(m_made, [this] { m_samples = m_recipe(); });
        return m_samples;
    }
    /// How often a source has started it, heard or not.
    int TimesPlayed() const { return m_timesPlayed; }

private:
    friend class AudioSource;

    std::string m_name;
    std::function<Samples()> m_recipe;
    std::once_flag m_made;
    Samples m_samples;
    int m_timesPlayed = 0;
};

/// A shared clip; empty means no sound.
using Clip = std::shared_ptr<AudioClip>;

inline Clip MakeClip(std::string name, std::function<Samples()> recipe) {
    return std::make_shared<AudioClip>(std::move(name), std::move(recipe));
}

}  // namespace kv
