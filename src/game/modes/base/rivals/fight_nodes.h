#pragma once

#include <string>

#include "engine/behaviour_tree/node.h"
#include "game/modes/base/rivals/rival_memory.h"

// How a rival fights. Distances are metres.
namespace kv {

class WeaponController;

/// Uses the weapon in hand.
struct CCPHit {
    Ref<WeaponController> m_weaponController;
    bool m_waitForCooldown = false;

    bt::Status Execute(const bt::Tick&);
};

/// Takes out that weapon, if the character carries it.
struct CCPSwapWeapon {
    CharacterStatusReference m_characterStatus;
    std::string m_weaponName;

    bt::Status Execute(const bt::Tick&);
};

struct HasWeaponCondition {
    bool invert = false;
    CharacterStatusReference m_characterStatus;
    std::string m_weaponName;

    bool Check() const;
};

/// Without a source it forgets the character.
struct SetCharacterStatus {
    CharacterStatusReference destination;
    Ref<CharacterStatus> source;

    bt::Status Execute(const bt::Tick&);
};

/// Notes whether the character has just attacked: its weapon is cooling down.
struct SCS_Attacking {
    CharacterStatusReference source;
    bt::Reference<bool> destination;

    bt::Status Execute(const bt::Tick&);
};

/// The variable holds a character.
struct EnemyFoundCondition {
    bt::Abort abort = bt::Abort::None;
    bool invert = false;
    CharacterStatusReference transformReference;

    bool Check() const { return bool(transformReference.Value()) != invert; }
    void Watch(bt::Watcher& watcher) const { transformReference.Listen(watcher, &bt::Watcher::Notify); }
};

/// Keeps measuring from one character to another, or to an object; which, is settled on entering.
struct CCPCalculateDistance {
    CharacterStatusReference transform1;
    CharacterStatusReference transform2;  ///< must be set even when measuring to the object
    ObjectReference m_transformRef2;
    bt::Reference<float> variable;
    bool m_useTransformRef = false;
    float interval = 0.1f;

    void Enter(const bt::Tick&);
    void Run(const bt::Tick&);

    Ref<Object> m_second;
};

/// Compares a measured distance with a limit.
struct CCPDistanceCondition {
    enum class Comparator {
        GreaterThan,
        LessThan,  ///< or equal
    };

    bt::Abort abort = bt::Abort::None;
    Comparator comparator = Comparator::GreaterThan;
    bt::Reference<float> distance = 10.0f;
    bt::Reference<float> m_savedDistance;

    bool Check() const {
        return (m_savedDistance.Value() > distance.Value()) == (comparator == Comparator::GreaterThan);
    }
    void Watch(bt::Watcher& watcher) const { m_savedDistance.Listen(watcher, &bt::Watcher::Notify); }
};

}  // namespace kv
