/*
 * Runs each game as a chain of timed routines. InitGame draws a side and, if asked, a map;
 * IERandomSide spins the roulette to that side, sets up the characters and counts down; StartMap
 * launches the clock and the whistles. Time running out, the last seeker's catch and the player's
 * own catch all lead to EndGame, which acts only while the state is Playing. InitSide resets the
 * counts and timer for the next game, but the state stays Win or Lose until StartMap.
 */
#include "game/modes/hide_and_seek/hide_manager.h"

#include "engine/core/random.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/enums.h"
#include "game/modes/hide_and_seek/hide_bot_manager.h"
#include "game/modes/hide_and_seek/hide_map.h"
#include "game/modes/hide_and_seek/hide_player.h"
#include "game/modes/hide_and_seek/hide_pool.h"
#include "game/modes/hide_and_seek/hide_screen.h"
#include "game/startup/tracking_event.h"

namespace kv {
namespace {

// Seconds
constexpr float kRouletteStep = 0.2f;
// Shorter than the wait in kAfterRoulette, so the offer is gone before the characters are set up.
constexpr float kChangeSideOffer = 4;
constexpr float kAfterRoulette = 5;
constexpr int kCountdownFrom = 5;
constexpr float kWarningToWhistle = 4;

}  // namespace

HunterSeeker_BaseGameManager& HunterSeeker_BaseGameManager::Current() {
    return *Ref(Instance.As<HunterSeeker_BaseGameManager>());
}

void HunterSeeker_BaseGameManager::OnStart() {
    BaseGameManager::OnStart();
    InitGame(true);
}

void HunterSeeker_BaseGameManager::InitGame(bool loadingMap) {
    AudioManager::Instance->ChangeBackgroundMusic(MusicType::Silence);
    InitSide();
    if (loadingMap) RandomMap();
    // The bots get the base counts, which leave out the player; Call_CharacterInit adds the player
    // to one side later.
    AfterReal(1, [this] { m_bots->Init(baseSeekerCount, baseHunterCount, *curMap); });
}

void HunterSeeker_BaseGameManager::InitSide() {
    curPlayerType = HunterSeeker_CharacterType(Random().Int(0, 2));
    seekerCount = baseSeekerCount;
    hunterCount = baseHunterCount;
    timer = baseGameTime;
    Start(IERandomSide());
}

void HunterSeeker_BaseGameManager::RandomMap() {
    const int count = int(maps.size());
    if (curMap) curMap->Self().SetActive(false);
    // Adding 1 to count - 1 and wrapping gives a map other than the current one: with 4 maps and
    // index 3, the draws 1, 2 and 3 lead to 0, 1 and 2.
    curMapIndex = curMapIndex < 0 ? Random().Int(0, count) : (curMapIndex + Random().Int(1, count)) % count;
    curMap = maps[curMapIndex];
    curMap->Self().SetActive(true);
}

Routine HunterSeeker_BaseGameManager::IERandomSide() {
    curRandomIndex = 0;
    uiManager->HighlightSide(0);
    co_await Seconds(kRouletteStep);
    // Parity decides where it stops: with 20 base steps a hunter's roulette ends at 20, side 0,
    // and a seeker's at 21, side 1. Ads_ChangeSide flips from the index left here.
    while (curRandomIndex < baseSideCount + int(curPlayerType)) {
        const int side = ++curRandomIndex % 2;
        uiManager->HighlightSide(side);
        AudioManager::Instance->SwitchSound(side, 0.5f);
        co_await Seconds(kRouletteStep);
    }
    uiManager->OfferChangeSide(kChangeSideOffer);
    co_await Seconds(kAfterRoulette);

    Call_CharacterInit();
    AudioManager::Instance->ChangeBackgroundMusic(MusicType::HideAndSeek);
    uiManager->ToggleWaitingText(true);
    for (int left = kCountdownFrom; left >= 0; --left) {
        uiManager->DisplayTime(left);
        co_await Seconds(1);
    }
    uiManager->ToggleWaitingText(false);
    StartMap();
}

void HunterSeeker_BaseGameManager::Ads_ChangeSide() {
    // A reward that comes once the characters are set up would swap who wins, but not who hides.
    if (!uiManager->uiHome->IsActiveSelf()) return;
    curRandomIndex = (curRandomIndex + 1) % 2;
    uiManager->HighlightSide(curRandomIndex);
    curPlayerType = HunterSeeker_CharacterType(curRandomIndex);
}

void HunterSeeker_BaseGameManager::Call_CharacterInit() {
    // Has to come before the display. With the defaults a hiding player makes it 8 seekers against
    // 2 hunters, a hunting one 7 against 3.
    ++(PlayerHides() ? seekerCount : hunterCount);
    uiManager->DisplayPreStart(seekerCount, hunterCount, timer);
    m_player->Init(curPlayerType);
    m_player->Teleport(curMap->GetSpawnerPoint(PlayerHides()));
    m_player->ToggleMovement(true);
    m_bots->Seeker_CallStarting(*curMap);
    m_bots->Hunter_CallSearching();
}

void HunterSeeker_BaseGameManager::StartMap() {
    gameState = GameState::Playing;
    curMap->StartMap();
    m_clock = Start(IEGamePlay());
    m_whistles = Start(IEWarningSound());
}

Routine HunterSeeker_BaseGameManager::IEGamePlay() {
    while (timer >= 0) {
        // Shows 60 down to 0 by default, so a full game lasts 61 seconds; timer is then -1 until
        // InitSide resets it.
        uiManager->DisplayTime(timer--);
        co_await Seconds(1);
    }
    EndGame(PlayerHides());
}

Routine HunterSeeker_BaseGameManager::IEWarningSound() {
    // Ends only when EndGame stops the task. With the defaults the whistle sounds 14, 28, 42 and
    // 56 seconds into the game.
    while (true) {
        co_await Seconds(float(warningTimeCD));
        if (PlayerHides()) uiManager->WarnOfWhistle();
        co_await Seconds(kWarningToWhistle);
        Seeker_WarningSound();
    }
}

void HunterSeeker_BaseGameManager::Seeker_WarningSound() {
    AudioManager::Instance->WhistleSound();
    if (PlayerHides()) m_player->SoundLeak();
    m_bots->Seeker_CallSound();
}

void HunterSeeker_BaseGameManager::Seeker_Caught() {
    uiManager->DisplayCount(true, --seekerCount);
    if (seekerCount == 0) EndGame(!PlayerHides());
}

void HunterSeeker_BaseGameManager::EndGame(bool isWin) {
    if (gameState != GameState::Playing) return;
    gameState = isWin ? GameState::Win : GameState::Lose;
    m_clock.Stop();
    m_whistles.Stop();
    m_bots->Bot_Stopped();
    m_player->ToggleMovement(false);
    G2_ObjectPool::Instance->ReturnAll();
    if (isWin) {
        AudioManager::Instance->WinSound();
        m_player->OnWin();
        After(1, [this] { WinUI(); });
        TrackingEvent::LogCompleteMiniGame(GameId(), 0, PlayerHides() ? "Seeker" : "Hunter");
    } else {
        uiManager->Game_ShowEndGame(false);
    }
    curMap->EndMap();
}

void HunterSeeker_BaseGameManager::WinUI() { uiManager->Game_ShowEndGame(true); }

float G2_GameManager::DisguiseHeight(const Object& prop, const Mesh& mesh) const {
    // A mesh whose lowest point is at -0.5, on a prop scaled by 2, is raised by 1, so that point
    // meets the ground.
    return -prop.LocalScale().y * mesh.LocalBounds().min.y;
}

}  // namespace kv
