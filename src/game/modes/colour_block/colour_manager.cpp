/*
 * Runs the colour game as one chain of routines: a warm-up, then rounds that paint the floor, send
 * the bots out, drop the wrong blocks and count who is left. The loop ends in a win, while the
 * player's death calls `End` from outside and stops it. A rewarded revive goes through
 * `GrantRevive` to `ResetGame`, which starts the loop again at the same level.
 */
#include "game/modes/colour_block/colour_manager.h"

#include "engine/core/format.h"
#include "game/ads/ads_adapter.h"
#include "game/bots/waypoint.h"
#include "game/foundation/button_effect_logic.h"
#include "game/foundation/timer.h"
#include "game/startup/game_manager.h"
#include "game/startup/tracking_event.h"

namespace kv {

void G6_AIManager::OnStart() {
    TrackingEvent::LogStartMiniGame(GameManager::MiniGameIndex());
    m_currentAIList = m_aiParent->FindAll<AIColorBlockBehaviour>(Search::Active);
    for (const Ref<AIColorBlockBehaviour>& bot : m_currentAIList) {
        bot->m_pickNewBlockEvent.Listen(*this, &G6_AIManager::FindNewDestination);
        bot->InitAI();
    }
    m_player->m_playerRespawnEvent.Listen(*this, &G6_AIManager::TeleportPlayer);
    // The blocks have to exist before the first round paints them.
    LevelGenerator::m_instance->GenerateBlocks();
    Start(StartRound());
}

Routine G6_AIManager::StartRound() {
    G6_UIManager::m_instance->SetPanelCDState(false);
    SetUpFloor();
    // Nobody is sent to a safe block on purpose in the warm-up. The first real round draws a new
    // colour and new targets at the same level.
    AssignNewTarget(0);
    for (int left = m_preGameWarmup; left > 0; --left) {
        G6_UIManager::m_instance->SetWaitText(left);
        co_await Seconds(1);
    }
    co_await ColorGameProgress();
}

Routine G6_AIManager::ColorGameProgress() {
    constexpr int kRoundsToOutlastOneBot = 3;
    G6_UIManager::m_instance->SetWaitTextState(false);
    G6_UIManager::m_instance->SetPanelCDState(true);
    for (;; ++m_currentLevel) {
        // Has to come before the repaint: `SetBlockStatus` skips blocks of the target colour, so a
        // hidden block painted in the new one would stay hidden.
        LevelGenerator::m_instance->SetBlockStatus(true);
        SetUpFloor();
        // With the defaults, level 3 sends 5 bots to safety, or all that are left if fewer; from
        // level 8 on it sends none.
        AssignNewTarget(std::clamp(m_startingNumOfWinners - m_currentLevel * m_reduceWinnerPerLevel, 0, BotsLeft()));
        Timer::m_instance->StartUp(m_timeLimit);
        co_await Seconds(m_timeLimit - 1);
        // For the last second the bots stop dodging and drop any pending retry.
        if (!std::exchange(m_oneSecondLeft, true)) SetAvoidanceState(false);
        co_await Seconds(1);

        LevelGenerator::m_instance->SetBlockStatus(false);
        co_await Seconds(m_nextRoundInterval);
        // Counted after the floor has been away, when the bots that fell are off the list. No bots
        // left wins at once; a single survivor has to be outlasted for three such rounds.
        if (BotsLeft() <= 1) ++m_l2Check;
        if (BotsLeft() == 0 || m_l2Check >= kRoundsToOutlastOneBot) break;
        m_oneSecondLeft = false;
        SetAvoidanceState(true);
    }
    End(GameRunState::WIN);
}

void G6_AIManager::SetUpFloor() {
    LevelGenerator& floor = *LevelGenerator::m_instance;
    floor.SetupLevel(m_currentLevel);
    const ColorPair& target = floor.m_colorData[floor.TargetColor()];
    G6_UIManager::m_instance->SetColorImage(target.m_color);
    G6_UIManager::m_instance->SetColorText(target.m_name);
}

// Passing true only wakes the bots; the rounds are started by `ResetGame`.
void G6_AIManager::SetGameState(bool running) {
    if (!running) StopRoutines();
    SetAIState(running);
}

void G6_AIManager::End(GameRunState outcome) {
    // Stops the rounds first, so a lost game cannot go on to reach the win.
    SetGameState(false);
    G6_UIManager::m_instance->SetGameEndState(outcome, 0, 0);
}

// The level rises only when a round is completed, so the interrupted one is played again. Bots
// already out stay out.
void G6_AIManager::ResetGame() {
    Start(ColorGameProgress());
    SetAIState(true);
    m_player->RespawnCharacter();
}

void G6_AIManager::AssignNewTarget(int count) {
    const LevelGenerator& floor = *LevelGenerator::m_instance;
    // These are positions in the current list, good only for this call, since `RemoveAI` shifts
    // them.
    const std::vector<int> chosen = WaypointUtils::RandomKfromN(count, BotsLeft());
    for (int i = 0; i < BotsLeft(); ++i) {
        const bool isChosen = std::ranges::count(chosen, i) > 0;
        SetDestination(*m_currentAIList[i], isChosen ? floor.GetRandomChosenBlock() : floor.GetRandomBlock());
    }
}

void G6_AIManager::FindNewDestination(AIColorBlockBehaviour& bot) {
    // Any block will do, so a bot may land on a wrong one again and ask once more.
    SetDestination(bot, LevelGenerator::m_instance->GetRandomBlock());
}

void G6_AIManager::SetDestination(AIColorBlockBehaviour& bot, const BlockColor& block) {
    bot.SetDestination(block.m_go->Position(), LevelGenerator::m_instance->TargetColor(), block.m_colr);
    bot.SetReactionDelay();
}

void G6_AIManager::SetAIState(bool on) {
    for (const Ref<AIColorBlockBehaviour>& bot : m_currentAIList) bot->Get<CharacterBrain>().SetEnabled(on);
}

void G6_AIManager::SetAvoidanceState(bool on) {
    for (const Ref<AIColorBlockBehaviour>& bot : m_currentAIList) bot->SetAvoidanceState(on);
}

void G6_UIManager::OnStart() {
    m_reviveButton->onClick.Listen(*this, [this] {
        AdsAdapter::Instance->ShowRewardedVideo(AdPlacement::rw_revive, {*this, &G6_UIManager::GrantRevive});
    });
}

void G6_UIManager::GrantRevive() {
    // The reward counts only while the game is still lost.
    if (State() != GameRunState::LOSE) return;
    SetGameEndState(GameRunState::RUNNING, 0, 0);
    G6_AIManager::m_instance->ResetGame();
}

void G6_UIManager::SetWaitText(int seconds) { PopWaitText(Format("Game starts in {0} seconds", seconds)); }

}  // namespace kv
