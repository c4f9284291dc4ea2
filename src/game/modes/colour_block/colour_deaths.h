#pragma once

#include "game/characters/respawn.h"

namespace kv {

class AIColorBlockBehaviour;

/// A colour bot that falls is out for good.
class AIColorDeathEvent : public Component, public IDeathAction {
public:
    Ref<AIColorBlockBehaviour> m_aiColor;

private:
    void DeathAction() override;
};

/// The player's death loses the game; a revive can undo it.
class ColorDeathAddon : public Component {
    void OnCreate() override;
};

/// Loses the game in place of a death, and takes the player out of the scene until a revive brings it back.
class ParkourDeathEvent : public Component, public IDeathAction {
public:
    float m_respawnDuration = 1;  ///< seconds

    void DeathAction() override;
    /// Stops the body for a moment.
    Routine PlayerDead();
    void SetPlayerPosition(Vec3 position);
};

}  // namespace kv
