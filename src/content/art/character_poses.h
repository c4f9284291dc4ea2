#pragma once

#include "engine/animation/animator.h"

namespace kv {

/// Everything the character can be seen doing.
///
/// Layer 0 moves between "StableGrounded", "Jump", "Fall", "Climb" and "Jetpack" by the bools "Grounded", "Climbing"
/// and "Jetpack" and the floats "PlanarSpeed", "VerticalSpeed" and "VerticalVelocity" (on a truss). It also has
/// "BackFlip", "Stun" (until another state is played), and "Dance" and "Wave", which last until the character moves.
///
/// Layers 1 (holding a weapon), 2 (carrying overhead) and 3 (riding the carpet) are switched on by their weight.
///
/// Layer 4 plays one action of the upper body and then lets go: "Slapping" (at the pace of "SlapSpeed"; with both hands
/// while "Slap" is 1), "Swing" (a quick blow), "Attack_Run" (overhead, landing at 0.5 s), "SwordSwing" (landing at
/// 0.7 s), and "Gunplay" (for as long as "Shooting" is set).
const std::shared_ptr<const AnimationSet>& CharacterAnimations();

}  // namespace kv
