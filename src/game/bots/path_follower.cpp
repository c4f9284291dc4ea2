/*
 * Plans a mesh path to targetPos and walks its corners, each in a direction fixed when that corner
 * becomes current. Follow applies the direction, NextPos turns to the next corner or ends the
 * walk, and the timer replans from wherever the character is. Without a path, oncePos marks a
 * straight run to a substitute goal.
 */
#include "game/bots/path_follower.h"

#include "engine/character/character_actor.h"
#include "engine/navigation/navigation.h"

namespace kv {
namespace {

constexpr float kMeshReach = 10;  // metres

}  // namespace

void PathFollower::SetTarget(Vec3 position) {
    const Vec3 here = Actor().Position();
    const std::optional<Vec3> start = nav::NearestPoint(here, kMeshReach);
    targetPos = start ? position : here;
    posIndex = 1;
    if (!start) return;

    navMeshPath = nav::FindPath(*start, position);
    oncePos = navMeshPath.size() < 2;
    if (oncePos) targetPos = StraightGoal(position);
    movePath = (oncePos ? targetPos : navMeshPath[1]) - here;
}

Vec3 PathFollower::StraightGoal(Vec3 wanted) {
    return nav::NearestPoint(wanted, kMeshReach).value_or(Actor().Position());
}

void PathFollower::CheckJump() {
    if (Actor().IsGrounded() || Actor().IsOnEdge()) characterActions.jump.value = true;
}

void PathFollower::ClearPath() {
    characterActions.Reset();
    navMeshPath.clear();
    oncePos = false;
}

void PathFollower::UpdateBehaviour(float dt) {
    Follow();
    timer += dt;
    if (timer <= timeRefresh) return;
    timer = 0;
    BeforeRefresh();
    RefreshPath();
}

void PathFollower::Follow() {
    if (!oncePos && posIndex >= navMeshPath.size()) return;
    if (Distance(Actor().Position(), oncePos ? targetPos : navMeshPath[posIndex]) < minDistance) return NextPos();
    SetMovementAction(movePath);
}

void PathFollower::NextPos() {
    // A straight run skips the increment and ends here. On a path of three points, reaching index
    // 1 turns to 2; reaching 2 gives 3, the size, so the path ends and Follow idles until the next
    // plan.
    if (!std::exchange(oncePos, false) && ++posIndex < navMeshPath.size()) {
        OnCornerTurned();
        movePath = navMeshPath[posIndex] - Actor().Position();
        return;
    }
    characterActions.Reset();
    TargetMoved();
}

}  // namespace kv
