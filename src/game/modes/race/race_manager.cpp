/*
 * Runs a race from the intro to the player's result. GetMapData builds the course and measures it,
 * Prepare plays the intro, and StartGame sends the bots to the first waypoint and counts down.
 * From then on OnFrame reports progress. Bots that reach their goal collect in `m_atEnd`, and its
 * size gives the player's place when the last checkpoint is reached.
 */
#include "game/modes/race/race_manager.h"

#include "game/bots/follow_waypoints.h"
#include "game/courses/map_intro.h"
#include "game/foundation/pref_data.h"
#include "game/modes/race/race_screen.h"
#include "game/startup/game_manager.h"

namespace kv {

void G10_AIManager::OnCreate() {
    if (!ClaimInstance(m_instance)) return;
    m_mapId = GameManager::MiniGameIndex();
    for (const Ref<AIRespawn>& bot : m_aiList) {
        bot->m_deathEvent = {*this, &G10_AIManager::OnAIKilled};
        bot->m_followAI->m_onGoalReachedEvent.Listen(*this, &G10_AIManager::SetFinished);
    }
    m_player->m_playerRespawnEvent.Listen(*this, &G10_AIManager::OnPlayerRespawn);
    // A death does not end the race: the player is respawned as soon as the event is raised.
    m_player->m_characterDeathEvent.Listen(*m_player, &kv::PlayerRespawn::RespawnCharacter);
}

void G10_AIManager::OnStart() {
    m_intro->SetPlayableStates(false);
    m_intro->m_director->stopped.Listen(*this, &G10_AIManager::StartGame);
}

void G10_AIManager::GetMapData(const IndvidualMapData& map) {
    m_mapTransform = Spawn(map.m_map);
    m_checkpointList.clear();
    GetCheckpointsRuntime();
    for (const Ref<CheckPoint>& checkpoint : m_checkpointList) {
        checkpoint->m_checkpointReachedEvent.Listen(*this, &G10_AIManager::SetCurrentCheckpoint);
    }
    // ProgressOf divides by the squared length of this, so the first and last checkpoints must lie
    // apart when seen from above.
    m_raceDiff = Flat(m_checkpointList.back()->Position() - m_checkpointList.front()->Position());

    const Ref marker = Ref(m_mapTransform->FindChild("CP_RaceFinish"))->FindChild("ArrowParent");
    m_intro->m_targetVc->m_lookAt = marker;
    m_intro->m_targetVc->Self().SetPosition(marker->Position() + kForward * 20.0f);
}

void G10_AIManager::Prepare() {
    m_intro->Prepare();
    m_currentCheckpointIndx = 0;
    SetArrowPosition();
}

void G10_AIManager::StartGame() {
    auto& start = Ref(m_mapTransform->FindChild("Waypoint_ST"))->Get<WaypointScript>();
    for (const Ref<AIRespawn>& bot : m_aiList) {
        bot->m_followAI->ForceSetDes(&start);
        bot->m_followAI->ResetDes();
        bot->ForceSetCP(m_checkpointList.front().Get());
    }
    Start(CountDown());
}

Routine G10_AIManager::CountDown() {
    m_screen->SetWaitTextState(true);
    // Counts 3, 2, 1, 0 with a second after each, so the race starts four seconds in, once the
    // text for 0 has had its own second.
    for (int left = 3; left >= 0; --left) {
        m_screen->SetWaitText(left);
        co_await Seconds(1);
    }
    m_screen->SetWaitTextState(false);
    m_intro->SetPlayableStates(true);
    m_gameStarted = true;
}

void G10_AIManager::OnFrame() {
    if (!m_gameStarted) return;
    int index = 0;
    // The player takes the index after the last bot, which matches the order in which G10_UIHome
    // sets up the pictures.
    for (const Ref<AIRespawn>& bot : m_aiList) m_screen->SetProgress(index++, ProgressOf(*bot));
    m_screen->SetProgress(index, ProgressOf(*m_player));
}

// Projects the racer onto the level line from first to last checkpoint, so height and sideways
// drift count for nothing. With the last checkpoint 100 metres along z, a racer at 25 gets 2500 /
// 10000 = 0.25. Because of the absolute value, 10 metres behind the start reads as 0.1.
float G10_AIManager::ProgressOf(const Component& racer) const {
    return std::abs(Dot(racer.Position() - m_checkpointList.front()->Position(), m_raceDiff)) /
           LengthSquared(m_raceDiff);
}

void G10_AIManager::SetFinished(AIFollowWaypointBehaviour& bot) {
    // A bot counts once even if it reports its goal again; a duplicate would push the player down
    // a place.
    if (std::ranges::count(m_atEnd, Ref(bot)) == 0) m_atEnd.emplace_back(bot);
}

void G10_AIManager::SetCurrentCheckpoint(CheckPoint& checkpoint) {
    // Once a result is set, further checkpoints can't count a second win or raise `finished`
    // again.
    if (m_screen->State() != GameRunState::RUNNING) return;
    Generic_AIManager::SetCurrentCheckpoint(checkpoint);
    if (m_currentCheckpointIndx < LastIndex()) return;

    const int map = PrefData::RaceCurrentMap.Get();
    // With no bot or one at the end the player is first or second; with two the player is third
    // and loses.
    const bool won = BotsAtEnd() < 2;
    if (won) CountMapWon(PrefData::RaceMapProgress, map, m_mapId);
    finished(BotsAtEnd() + 1);
    m_screen->SetGameEndState(won ? GameRunState::WIN : GameRunState::LOSE, map, m_currentCheckpointIndx);
}

void G10_AIManager::SetCurrentCheckpointData(int index) {
    m_player->SetCheckPoint(*m_checkpointList[index]);
    SetArrowPosition();
}

}  // namespace kv
