// Writes every clip of the game as a WAV file, to be listened to and measured: `build/listen FOLDER [CLIP...]`.
// With a sound device (SDL_AUDIODRIVER=dummy will do) it also records what the card is sent in a busy moment, as
// `mixArena.wav`, and says how far the mix had to be turned down there; it is heard on a real card meanwhile. Before
// that it says what starting sounds costs.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "content/sound/sounds.h"
#include "drive/stats.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/enums.h"

namespace {

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

/// Mono, 16 bits, at the game's rate.
bool WriteWav(const std::filesystem::path& path, const kv::Samples& samples) {
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // plain samples
    PutLittleEndian(out, 1, 2);  // one channel
    PutLittleEndian(out, kv::kSampleRate, 4);
    PutLittleEndian(out, kv::kSampleRate * 2, 4);
    PutLittleEndian(out, 2, 2);
    PutLittleEndian(out, 16, 2);
    out.write("data", 4);
    PutLittleEndian(out, dataBytes, 4);
    for (const std::int16_t sample : samples) PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    return bool(out);
}

void Wait(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

/// The arena at its loudest: over the home tune every bot slaps at once, again and again, and the player is hit.
/// Sources as the game's sound service keeps them, at its volumes.
kv::AudioDevice::Recording RecordArena(kv::AudioDevice& device, const kv::SoundBank& bank) {
    kv::AudioSource music;
    std::array<kv::AudioSource, kv::AudioManager::kShotSourceCount> shots;
    size_t next = 0;
    const auto shot = [&](const kv::Clip& clip) { shots[next++ % shots.size()].PlayOnce(clip); };
    bank.m_slappingSound->GetMixSamples();
    bank.hitSound->GetMixSamples();
    music.Loop(bank.musicSound[kv::MusicType::Home]);
    Wait(300);

    device.Record(2);
    for (int wave = 0; wave < 3; ++wave) {
        Wait(250);
        for (int bot = 0; bot < 8; ++bot) shot(bank.m_slappingSound);
        Wait(120);
        shot(bank.hitSound);
        for (int bot = 0; bot < 3; ++bot) shot(bank.m_slappingSound);
    }
    return device.TakeRecording();
}

double Milliseconds(std::chrono::steady_clock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

/// What starting sounds costs the frame that starts them: the home tune, then every bot slapping at once, over a few
/// tries, with the clips already made as the game makes them after launch; and how much more memory is resident while
/// they play.
void MeasureStarts(const kv::SoundBank& bank) {
    const kv::Clip& tune = bank.musicSound[kv::MusicType::Home];
    tune->GetMixSamples();
    bank.m_slappingSound->GetMixSamples();
    std::array<double, 2> tuneMs{1e9, 0}, slapsMs{1e9, 0};  // least and most
    double playingMegabytes = 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        kv::AudioSource music;
        std::array<kv::AudioSource, 8> bots;
        const double before = kv::ResidentMegabytes();
        const auto start = std::chrono::steady_clock::now();
        music.Loop(tune);
        const auto tuneStarted = std::chrono::steady_clock::now();
        for (kv::AudioSource& bot : bots) bot.PlayOnce(bank.m_slappingSound);
        const auto slapsStarted = std::chrono::steady_clock::now();
        playingMegabytes = std::max(playingMegabytes, kv::ResidentMegabytes() - before);
        for (const auto& [range, time] :
             {std::pair{&tuneMs, tuneStarted - start}, {&slapsMs, slapsStarted - tuneStarted}}) {
            *range = {std::min((*range)[0], Milliseconds(time)), std::max((*range)[1], Milliseconds(time))};
        }
        Wait(50);
    }
    fmt::print(
        "starting the home tune {:.3f} to {:.3f} ms, eight slaps {:.3f} to {:.3f} ms; while they play {:.1f} MB "
        "more\n",
        tuneMs[0], tuneMs[1], slapsMs[0], slapsMs[1], playingMegabytes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fmt::print(stderr, "usage: listen FOLDER [CLIP...]\n");
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    const std::vector<std::string> wanted(argv + 2, argv + argc);
    std::filesystem::create_directories(folder);
    const kv::SoundBank bank = kv::sound::MakeSoundBank();
    for (const kv::Clip& clip : kv::sound::ClipsOf(bank)) {
        if (!wanted.empty() && std::ranges::find(wanted, clip->Name()) == wanted.end()) continue;
        const kv::Samples& samples = clip->GetSamples();
        if (!WriteWav(folder / (clip->Name() + ".wav"), samples)) {
            fmt::print(stderr, "cannot write into {}\n", folder.string());
            return 1;
        }
        fmt::print("{} {:.3f} s\n", clip->Name(), double(samples.size()) / kv::kSampleRate);
    }
    if (!wanted.empty() && std::ranges::find(wanted, "mixArena") == wanted.end()) return 0;

    kv::AudioDevice device;
    if (!kv::AudioDevice::Current()) {
        fmt::print(stderr, "no sound device, so no mix is recorded\n");
        return 0;
    }
    MeasureStarts(bank);
    const kv::AudioDevice::Recording arena = RecordArena(device, bank);
    if (!WriteWav(folder / "mixArena.wav", arena.samples)) {
        fmt::print(stderr, "cannot write into {}\n", folder.string());
        return 1;
    }
    fmt::print("mixArena {:.3f} s, turned down by as much as {:.1f} dB\n",
               double(arena.samples.size()) / kv::kSampleRate, -20 * std::log10(arena.leastGain));
    return 0;
}
