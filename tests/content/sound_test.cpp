#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "content/sound/sounds.h"
#include "game/foundation/enums.h"

namespace kv {
namespace {

constexpr double kFullScale = 32767;

TEST(Sounds, EveryClipOfTheBankIsItsOwnCleanSound) {
    const SoundBank bank = sound::MakeSoundBank();
    const std::vector<Clip> clips = sound::ClipsOf(bank);
    // Apart from its three lists the bank is nothing but single clips, so this finds one that has no recipe.
    const size_t singles = (sizeof(SoundBank) - 3 * sizeof(std::vector<Clip>)) / sizeof(Clip);
    EXPECT_EQ(clips.size(), singles + 4 + 2 + 30);
    for (const int index : {MusicType::Home, MusicType::Race, MusicType::Survival, MusicType::HideAndSeek}) {
        EXPECT_TRUE(bank.musicSound.at(index));
    }

    std::set<Samples> different;
    for (const Clip& clip : clips) {
        SCOPED_TRACE(clip->Name());
        const Samples& samples = clip->GetSamples();
        double peak = 0, sum = 0, energy = 0;
        for (const int16_t sample : samples) {
            peak = std::max(peak, std::abs(sample / kFullScale));
            sum += sample / kFullScale;
            energy += sample / kFullScale * sample / kFullScale;
        }
        const double count = double(samples.size());
        const bool isTune = std::ranges::count(bank.musicSound, clip) > 0;

        EXPECT_LE(peak, isTune ? 0.31 : 0.65) << "an effect over the music must not clip";
        EXPECT_GT(std::sqrt(energy / count), 0.015) << "too quiet to hear";
        EXPECT_LT(std::abs(sum / count), 0.005) << "off centre";
        EXPECT_LT(std::abs(samples.back() - samples.front()) / kFullScale, 0.01) << "it clicks where it ends or loops";
        EXPECT_TRUE(isTune ? count > 20 * kSampleRate : count < 4 * kSampleRate);
        EXPECT_TRUE(different.insert(samples).second);
    }
}

}  // namespace
}  // namespace kv
