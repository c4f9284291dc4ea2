#pragma once

#include "engine/character/character_brain.h"

namespace kv {

/// Walks its character from corner to corner of a navigation-mesh path, and plans the path afresh every second.
class PathFollower : public AIBehaviour {
public:
    float minDistance = 0.7f;  ///< metres from a corner at which it counts as reached
    float timeRefresh = 1;     ///< seconds between plans

    void SetTarget(Vec3 position);
    virtual void RefreshPath() { SetTarget(targetPos); }
    /// Presses the jump if there is ground to jump from.
    virtual void CheckJump();
    /// Lets go of the controls and forgets the path.
    void ClearPath();

    void UpdateBehaviour(float dt) override;

protected:
    /// The end of the path. It comes again after every plan for as long as the character stays there.
    virtual void TargetMoved() {}
    virtual void OnCornerTurned() {}
    virtual void BeforeRefresh() { characterActions.jump.value = false; }
    /// Where to head in a straight line when no path leads to `wanted`.
    virtual Vec3 StraightGoal(Vec3 wanted);

    Vec3 targetPos{0};

private:
    void Follow();
    void NextPos();

    std::vector<Vec3> navMeshPath;
    size_t posIndex = 0;
    bool oncePos = false;  ///< heading straight for `targetPos`, without a path
    Vec3 movePath{0};
    float timer = 0;
};

}  // namespace kv
