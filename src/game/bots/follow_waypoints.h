#pragma once

#include "game/bots/parkour_ai_base.h"
#include "game/bots/waypoint.h"

namespace kv {

/// What a bot needs of its glove. The slap action implements it.
class ISlapper {
public:
    virtual bool CanHit() const = 0;
    virtual void StartHit() = 0;
    virtual bool CanAbility() const = 0;
    virtual void StartAbility() = 0;

protected:
    ~ISlapper() = default;
};

/// Walks the waypoint graph: arrives, pauses, waits at gates, picks a successor, and wanders where the graph ends.
class AIFollowWaypointBehaviour : public ParkourAIBase {
public:
    Ref<WaypointScript> m_spawnWaypoint;  ///< where it heads after a reset
    Event<AIFollowWaypointBehaviour&> m_onGoalReachedEvent;

    Ref<ISlapper> m_slapAction;  ///< absent on a bot without a glove
    Ref<Collider> slapTrigger;   ///< and so is this
    float slapRate = 0.3f;
    float ratePlus = 0;  ///< added to the chance of arming a slap; the tower raises it as the player climbs

    WaypointScript* CurrentWaypoint() const { return m_currentWaypoint.Get(); }
    /// Sends the bot there now. Null changes nothing.
    void ForceSetDes(WaypointScript* waypoint);
    /// Makes the current waypoint the one to restart from.
    void ResetDes() { m_spawnWaypoint = m_currentWaypoint; }
    void ResetCharacter() override;

    void ResetSlapTrigger();
    /// Slaps and uses the glove's ability, each if it is ready.
    void SlapRandom();

    void EnterBehaviour(float dt) override;
    void UpdateBehaviour(float dt) override;

protected:
    void OnDestinationReached() override;
    virtual Routine PerformWait();
    virtual void GetNextWaypoint();
    Routine WaitForGate();
    Wait RandomPause() const;

    Ref<WaypointScript> m_currentWaypoint;
    Vec3 m_currentOffset{0};

private:
    Routine WaitForPlatform();
    void RollSlap();
    void DrawOffset(float radius);
    float OffsetRadius() const;
};

/// Starts its bot over when it touches something tagged as death.
class CharacterReset : public Component {
public:
    Ref<AIFollowWaypointBehaviour> m_behaviour;

private:
    void OnZoneEnter(Collider& other) override;
};

/// A bot's reach. While it is armed, the first character to come into it is slapped.
class SlapTrigger : public Component {
public:
    Ref<AIFollowWaypointBehaviour> m_aiFollow;
    Ref<Object> parrentTranform;  ///< the bot's root

private:
    void OnZoneEnter(Collider& other) override;
};

}  // namespace kv
