#pragma once

#include "game/bots/parkour_ai_base.h"
#include "game/modes/colour_block/level_generator.h"

namespace kv {

/// Runs to the block that it is sent to, dodging others, and asks for another when that is the wrong colour.
class AIColorBlockBehaviour : public ParkourAIBase {
public:
    float m_diffTolerance = 0.8f;  ///< metres within which it has arrived
    float m_minWaitDur = 0.3f;     ///< seconds on a wrong block
    float m_maxWaitDur = 1.2f;
    float m_avoidanceCooldown = 0.2f;  ///< seconds that a dodge lasts
    Event<AIColorBlockBehaviour&> m_pickNewBlockEvent;

    void InitAI() { SetWaiting(true); }
    void SetWaiting(bool waiting) { m_isWaiting = waiting; }
    void SetDestination(Vec3 point, ColorEnum target, ColorEnum current);
    void SetReactionDelay();
    /// Either way it drops whatever it was waiting for.
    void SetAvoidanceState(bool on);
    void AvoidanceAction(CharacterActor& other) override;

    void UpdateBehaviour(float dt) override;

private:
    void OnDestinationReached() override;
    Routine React();
    Routine TryAnotherBlock();
    Routine Dodge();

    bool m_headsForTarget = false;
    bool m_canAvoid = true;
    Vec3 m_avoidDir{0};
    Task m_avoidCoroutine;
};

}  // namespace kv
