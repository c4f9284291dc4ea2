#pragma once

#include "engine/behaviour_tree/node.h"
#include "game/modes/base/rivals/rival_memory.h"

// How a rival chooses what to go for. Distances are metres.
namespace kv {

// These fill `m_targetTransform`, and always succeed.

struct CCPSetBaseAsTargetTransform {
    CharacterStatusReference m_characterStatusReference;
    ObjectReference m_targetTransform;
    bool m_collectionPos = true;  ///< the base's collect point rather than the base itself

    bt::Status Execute(const bt::Tick&);
};

struct CCPSetBrainrotAsTargetTransform {
    BaseBrainrotReference m_brReference;
    ObjectReference m_targetTransform;

    bt::Status Execute(const bt::Tick&);
};

struct CCPSetLockAsTargetTransform {
    CharacterStatusReference m_self;
    ObjectReference m_targetTransform;

    bt::Status Execute(const bt::Tick&);
};

struct CCPSetPlayerAsTargetTransform {
    CharacterStatusReference m_characterStatusReference;
    ObjectReference m_targetTransform;

    bt::Status Execute(const bt::Tick&);
};

struct FindPlateInBase {
    CharacterStatusReference m_self;
    ObjectReference m_targetTransform;
    int m_index = 0;  ///< of the slot

    bt::Status Execute(const bt::Tick&);
};

/// Any of the places beside the belt.
struct FindSpotsTask {
    ObjectReference m_targetTransform;

    bt::Status Execute(const bt::Tick&);
};

// These pick something, and fail when there is nothing to pick.

/// A brainrot nearby that came down the belt; the dearest are mostly overlooked.
struct FindBrainrotTask {
    BaseBrainrotReference variableToSet;
    float m_maxDistance = 5;

    bt::Status Execute(const bt::Tick& tick);

    std::vector<Ref<BaseBrainrot>> m_candidates;
};

/// Any other character in range. It succeeds with nobody too.
struct FindEnemyTask {
    float m_range = 15;
    CharacterStatusReference variableToSet;
    CharacterStatusReference m_self;

    bt::Status Execute(const bt::Tick& tick);

    std::vector<Ref<CharacterStatus>> m_candidates;
};

class BaseManager;

/// Something to steal from an open base within `m_distance`, or else from the nearest. A beginner's base is let off
/// three times in four.
struct FindOpenedBaseTask {
    BaseBrainrotReference m_target;
    CharacterStatusReference m_self;
    bt::Reference<float> m_distance;

    bt::Status Execute(const bt::Tick& tick);

    std::vector<Ref<BaseManager>> m_candidates;
};

/// The rival's worst earner; the fuller its base, the likelier.
struct FindBrainrotToSell {
    CharacterStatusReference m_self;
    BaseBrainrotReference m_targetBrainrot;

    bt::Status Execute(const bt::Tick&);
};

/// The dearest brainrot being carried off from the rival's base, and the chance that it is worth a chase.
struct EvaluateStolenValue {
    CharacterStatusReference m_self;
    BaseBrainrotReference m_stolenChosen;
    bt::Reference<float> m_chance;

    bt::Status Execute(const bt::Tick&);
};

}  // namespace kv
