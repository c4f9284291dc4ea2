#pragma once

#include "engine/core/component.h"

namespace kv {

/// What weapons need to know of a character's part in its mode. The mode's own status component derives from it.
class Combatant : public Component {
public:
    /// It is about to be sent home.
    Event<Combatant&> OnTeleport;
    bool m_isBeed = false;

    bool IsBeed() const { return m_isBeed; }
    void SetBee(bool isBeed) { m_isBeed = isBeed; }
    /// Its hands are full of loot.
    virtual bool IsStealing() const { return false; }
};

/// The characters that aimed weapons choose from.
class WeaponTargets : public Component {
public:
    static inline Ref<WeaponTargets> Instance;

    std::vector<Ref<Object>> m_players;

private:
    void OnCreate() override { ClaimInstance(Instance); }
};

}  // namespace kv
