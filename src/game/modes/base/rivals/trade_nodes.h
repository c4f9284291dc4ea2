#pragma once

#include "engine/behaviour_tree/node.h"
#include "game/modes/base/base_brainrot.h"
#include "game/modes/base/rivals/rival_memory.h"

// What a rival does with brainrots and with its base.
namespace kv {

/// Buys, sells or steals, as the brainrot's state has it. Fails only when the rival's hands are full.
struct CCPBuyBrainrot {
    BaseBrainrotReference m_brainrot;
    CharacterStatusReference m_self;

    bt::Status Execute(const bt::Tick&);
};

/// Looks again when the brainrot is stolen.
struct BrainrotTypeCondition {
    bt::Abort abort = bt::Abort::None;
    BaseBrainrotReference m_baseBrainrot;
    Brainrot_State m_compareState = Brainrot_State::MovingInConveyor;

    bool Check() const;
    void Watch(bt::Watcher& watcher) const;
};

/// There is a brainrot, and it has not gone back to the pool. Looks again when another is chosen.
struct BrainrotRemainsCondition {
    bt::Abort abort = bt::Abort::None;
    BaseBrainrotReference m_baseBrainrot;

    bool Check() const { return m_baseBrainrot.Value() && m_baseBrainrot.Value()->Self().IsActive(); }
    void Watch(bt::Watcher& watcher) const { m_baseBrainrot.Listen(watcher, &bt::Watcher::Notify); }
};

/// Keeps a flag on whether the brainrot is in that state.
struct BrainrotTypeSetService {
    BaseBrainrotReference m_brainrot;
    bt::Reference<bool> m_isCorrectType;
    Brainrot_State m_state = Brainrot_State::MovingInConveyor;
    float interval = 0.25f;

    void Run(const bt::Tick&);
};

/// The rival's base has a seat free.
struct HasRoomCondition {
    CharacterStatusReference m_self;

    bool Check() const;
};

/// Locks the rival's base, unless it is locked.
struct CCPTurnOnLock {
    CharacterStatusReference m_self;
    bt::Reference<bool> m_lock;

    bt::Status Execute(const bt::Tick&);
};

/// How long to wait for the rival's lock to run out. Fails when more than `m_hasToBeLessThan` seconds are left.
struct SetRemainingBaseTime {
    CharacterStatusReference m_self;
    bt::Reference<float> m_remainingTime;
    float m_hasToBeLessThan = 5;

    bt::Status Execute(const bt::Tick&);
};

/// Keeps a flag on whether the rival's base is locked. Against a beginner it looks 5 to 8 seconds less often.
struct CheckBaseOpenService {
    CharacterStatusReference m_self;
    bt::Reference<bool> m_isBaseLocked;
    float interval = 1;

    void Start();
    void Run(const bt::Tick&);
};

}  // namespace kv
