#pragma once

#include "engine/behaviour_tree/blackboard.h"
#include "game/weapons/hittable.h"

// What a rival's tree can remember, and the components that tell it what happens.
namespace kv {

class BaseBrainrot;
class CharacterStatus;

using BaseBrainrotVariable = bt::Variable<Ref<BaseBrainrot>>;
using CharacterStatusVariable = bt::Variable<Ref<CharacterStatus>>;
using BaseBrainrotReference = bt::Reference<Ref<BaseBrainrot>>;
using CharacterStatusReference = bt::Reference<Ref<CharacterStatus>>;
using ObjectReference = bt::Reference<Ref<Object>>;

/// Keeps a flag set while something is being carried off from a character's base under alarm.
class NotifyStolen : public Component {
public:
    CharacterStatusReference m_characterStatus;
    bt::Reference<bool> m_isBeingStolen;

private:
    void OnStart() override;
};

/// Keeps a flag set while a character carries loot.
class NotifyStealing : public Component {
public:
    CharacterStatusReference m_self;
    bt::Reference<bool> m_stolenState;

private:
    void OnCreate() override;
};

/// Remembers who last hit its character.
class NotifyHittable : public ChildHittable {
public:
    CharacterStatusReference m_csRef;

    void OnHit(PlayerHitInfo hit) override;
};

}  // namespace kv
