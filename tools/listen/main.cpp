// Writes every clip of the game as a WAV file, to be listened to and measured: `build/listen FOLDER [CLIP...]`.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "content/sound/sounds.h"
#include "engine/core/format.h"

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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fmt::print(stderr, "usage: listen FOLDER [CLIP...]\n");
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    const std::vector<std::string> wanted(argv + 2, argv + argc);
    std::filesystem::create_directories(folder);
    for (const kv::Clip& clip : kv::sound::ClipsOf(kv::sound::MakeSoundBank())) {
        if (!wanted.empty() && std::ranges::find(wanted, clip->Name()) == wanted.end()) continue;
        const kv::Samples& samples = clip->GetSamples();
        if (!WriteWav(folder / (clip->Name() + ".wav"), samples)) {
            fmt::print(stderr, "cannot write into {}\n", folder.string());
            return 1;
        }
        fmt::print("{} {:.3f} s\n", clip->Name(), double(samples.size()) / kv::kSampleRate);
    }
    return 0;
}
