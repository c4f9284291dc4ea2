#pragma once

#include "engine/behaviour_tree/node.h"
#include "game/modes/base/rivals/rival_memory.h"

// How a rival gets about. Distances are metres and times seconds.
namespace kv {

class AIPuppetBehavior;

/// Follows the navigation mesh until it is within reach of the target. Fails without a target.
struct CCPMoveTowards {
    ObjectReference m_target;
    bt::Reference<float> m_minDistance;
    Ref<AIPuppetBehavior> m_puppet;
    bool m_stopOnReached = true;
    float refreshTime = 0.3f;  ///< between two plans

    bt::Status Execute(const bt::Tick& tick);

    float m_sincePlan = 0;
    bool m_direct = false;  ///< there is no path, so it heads straight there
};

/// Keeps following the target while its branch does something else.
struct MoveTowardsService {
    ObjectReference m_target;
    float m_minDistance = 1;
    Ref<AIPuppetBehavior> m_puppet;
    bool m_stopOnReached = true;
    float interval = 0.3f;

    void Run(const bt::Tick& tick);
};

/// Walks off at an angle for a while, and does not stop afterwards.
struct CCPMoveInDirection {
    float m_angleOffset = 0;  ///< degrees from its forward
    float m_interval = 1;
    float m_randomOffset = 0;  ///< added to the time, either way
    bool m_isRandom = false;   ///< any angle
    Ref<AIPuppetBehavior> m_puppet;

    void Enter(const bt::Tick&);
    bt::Status Execute(const bt::Tick& tick);

    float m_left = 0;
};

struct CCPStopMove {
    Ref<AIPuppetBehavior> m_puppet;

    bt::Status Execute(const bt::Tick&);
};

struct CCPJumpService {
    Ref<AIPuppetBehavior> m_puppet;
    float interval = 1;

    void Run(const bt::Tick&);
};

/// Waits for `time`, give or take the deviation.
struct DynamicWait {
    bt::Reference<float> time;
    float randomDeviation = 0;
    bool continueOnRestart = false;  ///< an interrupted wait goes on where it stopped

    void Enter(const bt::Tick&);
    bt::Status Execute(const bt::Tick& tick);

    float m_timer = 0;
};

/// Sets `m_isStuck` after so many checks in a row that find the rival against a wall, short of its target.
struct CCPValidDistanceService {
    ObjectReference m_targetTransform;
    Ref<CharacterActor> m_characterActor;
    Ref<SlapHittable> m_slapHittable;
    float m_minDistance = 2;
    int m_maxTries = 3;
    bt::Reference<bool> m_isStuck;
    float interval = 1;

    void Enter(const bt::Tick& tick);
    void Run(const bt::Tick& tick);

    Vec3 m_lastPosition{0};
    int m_tries = 0;
};

/// Sends the rival home when it is shut in another's base for more than ten seconds to come.
struct TeleportToBaseService {
    CharacterStatusReference m_self;
    float interval = 1;

    void Run(const bt::Tick&);
};

}  // namespace kv
