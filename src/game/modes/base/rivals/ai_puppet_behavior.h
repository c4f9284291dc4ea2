#pragma once

#include "engine/character/character_actor.h"
#include "engine/character/character_brain.h"

namespace kv {

/// A rival's hands on the controls: it holds whatever its tree last asked for.
class AIPuppetBehavior : public AIBehaviour {
public:
    void MoveTowards(Vec3 targetPosition) { SetMovementAction(Normalized(targetPosition - Actor().Position())); }
    void MoveInDirection(Vec3 direction) { SetMovementAction(direction); }
    void ResetMovement() { characterActions.Reset(); }
    /// Presses jump for one update.
    void Jump() { m_switched = true; }

    void UpdateBehaviour(float) override { characterActions.jump.value = std::exchange(m_switched, false); }

private:
    bool m_switched = false;
};

}  // namespace kv
