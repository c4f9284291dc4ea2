/*
 * Lets the pilot play each listed mode once and checks by play counts which sounds it set off. The
 * counts are read after entering the mode and again after the run, so only what the run adds
 * matters. The table names the clips that must be heard; the win, lose and brainrot sounds are
 * checked for every mode.
 */
#include "content/tables/mini_games.h"
#include "game/foundation/audio_manager.h"
#include "support/play_test.h"

namespace kv {
namespace {

/// What a mode's pilot must be heard doing: its blows, its checkpoints, its purchases.
struct Heard {
    int mode;
    // Members rather than clips, so the table needs no bank until the test applies them to one. An
    // empty list, as for mode 7, leaves just the common checks.
    std::vector<Clip SoundBank::*> clips;
};

const Heard kHeard[] = {
    {0, {&SoundBank::buySound, &SoundBank::sellBrainrot}},
    {1, {&SoundBank::m_checkpointReached}},
    {2, {&SoundBank::m_slappingSound}},
    {3, {&SoundBank::m_slappingSound, &SoundBank::m_checkpointReached}},
    {4, {&SoundBank::punchSound}},
    {5, {&SoundBank::playerJump}},
    {6, {&SoundBank::m_checkpointReached}},
    {7, {}},
    {8, {&SoundBank::m_checkpointReached}},
    {9, {&SoundBank::m_slappingSound, &SoundBank::m_checkpointReached}},
    {10, {&SoundBank::gunShot, &SoundBank::hitSound}},
    {11, {&SoundBank::gunShot, &SoundBank::hitSound, &SoundBank::m_checkpointReached}},
    {12, {&SoundBank::m_checkpointReached}},
};

struct LongSoundsInPlay : PlayTest, testing::WithParamInterface<Heard> {};

INSTANTIATE_TEST_SUITE_P(EveryMode, LongSoundsInPlay, testing::ValuesIn(kHeard));

TEST_P(LongSoundsInPlay, ThePilotIsHeardAndSoIsTheEnd) {
    const ModeEntry& mode = ModeEntries()[GetParam().mode];
    m_game.Enter(GetParam().mode);
    SoundBank& bank = AudioManager::Instance->clips;
    std::vector<int> before;
    for (Clip SoundBank::*clip : GetParam().clips) before.push_back((bank.*clip)->TimesPlayed());
    const int won = bank.winSound->TimesPlayed(), lost = bank.loseSound->TimesPlayed();
    int voices = 0;
    // Starts below zero so that adding the later counts leaves the difference: 3 plays before and
    // 5 after give -3 + 5 = 2.
    for (const Clip& voice : bank.brainRotSound) voices -= voice->TimesPlayed();

    const Outcome outcome = m_game.Autoplay(mode.maxCheckPoint > 0 ? 900 : 150);
    for (size_t i = 0; i < before.size(); ++i) {
        const Clip& clip = bank.*GetParam().clips[i];
        EXPECT_GT(clip->TimesPlayed(), before[i]) << clip->Name();
    }
    // The bool counts as 1 or 0: exactly one win sound after a win, otherwise none.
    EXPECT_EQ(bank.winSound->TimesPlayed() - won, outcome == Outcome::Won);
    // A tower's fall is lost too, and play goes on from the checkpoint.
    EXPECT_TRUE(outcome != Outcome::Lost || bank.loseSound->TimesPlayed() > lost);
    // A brainrot bought speaks.
    for (const Clip& voice : bank.brainRotSound) voices += voice->TimesPlayed();
    EXPECT_EQ(voices > 0, GetParam().mode == 0);
}

}  // namespace
}  // namespace kv
