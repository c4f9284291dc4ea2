/*
 * Sorts arrivals at a checkpoint by tag: a bot gets its respawn point and its walk moved there,
 * while a player raises an event that a course listens to. A bot's death is passed on through a
 * callback.
 */
#include "game/courses/checkpoint.h"

#include "game/bots/follow_waypoints.h"
#include "game/foundation/tags.h"

namespace kv {

void CheckPoint::ProcessEnterAction(CharacterActor& actor) {
    if (actor.HasTag(tags::kBot)) return OnAIReached(actor);
    if (!actor.HasTag(tags::kPlayer)) return;
    const auto* player = actor.Find<PlayerRespawn>();
    if (!player || !player->WasJustPlaced()) m_checkpointReachedEvent(*this);
}

void CheckPoint::OnAIReached(CharacterActor& bot) {
    if (auto* respawn = bot.Find<AIRespawn>(); respawn && m_saveAICP) respawn->ForceSetCP(this);
}

void FinalCheckpoint::OnAIReached(CharacterActor& bot) {
    CheckPoint::OnAIReached(bot);
    if (auto* respawn = bot.Find<BaseAIRespawn>()) m_aiEvent(*respawn);
}

void AIRespawn::ForceSetCP(CheckPoint* checkpoint) {
    // A bot that walks back in keeps its present destination; without this return it would be sent
    // to this checkpoint's waypoint again.
    if (m_currentCheckpoint == checkpoint) return;
    m_currentCheckpoint = checkpoint;
    if (!checkpoint) return;
    SetCheckPoint(*checkpoint);
    m_followAI->ForceSetDes(checkpoint->m_wp.Get());
    m_followAI->ResetDes();
}

void AIRespawn::KillCharacter() {
    BaseAIRespawn::KillCharacter();
    m_deathEvent(*this);
}

void AIRespawn::ResetActions() {
    brain->SetEnabled(true);
    m_followAI->ResetCharacter();
    m_followAI->ResetAction();
    m_followAI->ResetSlapTrigger();
}

}  // namespace kv
