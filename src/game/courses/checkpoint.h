#pragma once

#include "engine/character/character_detector.h"
#include "game/characters/respawn.h"

namespace kv {

class AIFollowWaypointBehaviour;
class WaypointScript;

/// The trigger volume of a checkpoint. It lies like a decal: its forward axis points away from the ground, and its up
/// axis back along the course.
class CheckPoint : public CharacterDetector {
public:
    /// Where a skin pad may stand, in the checkpoint's space, and which of the four grid directions it faces.
    struct SkinPoint {
        Vec3 position{0};
        int rotation = 0;
    };

    Ref<WaypointScript> m_wp;  ///< where bots head from here
    bool m_saveAICP = true;    ///< bots that enter come back here
    std::vector<SkinPoint> m_skinPoints;

    /// The player has walked in. Being put here by the game does not count.
    Event<CheckPoint&> m_checkpointReachedEvent;

protected:
    void ProcessEnterAction(CharacterActor& actor) override;
    virtual void OnAIReached(CharacterActor& bot);
};

class FinalCheckpoint : public CheckPoint {
public:
    Callback<BaseAIRespawn&> m_aiEvent;

protected:
    void OnAIReached(CharacterActor& bot) override;
};

/// The respawn of a bot that walks waypoints from checkpoint to checkpoint.
class AIRespawn : public BaseAIRespawn {
public:
    using DeathDelegate = Callback<AIRespawn&>;

    Ref<AIFollowWaypointBehaviour> m_followAI;
    DeathDelegate m_deathEvent;  ///< the mode's manager, which decides where it comes back
    Ref<CheckPoint> m_currentCheckpoint;

    /// Makes that the checkpoint it comes back at and walks on from, unless it is already.
    void ForceSetCP(CheckPoint* checkpoint);
    void KillCharacter() override;

protected:
    void ResetActions() override;
};

}  // namespace kv
