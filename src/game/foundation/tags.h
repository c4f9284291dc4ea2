#pragma once

/// The object tags that the rules compare.
namespace kv::tags {

inline constexpr char kPlayer[] = "Player";
inline constexpr char kBot[] = "AI";
inline constexpr char kKillBlock[] = "KillBlock";  ///< kills unless the shield is on
inline constexpr char kDeadZone[] = "DeadZone";    ///< always kills
inline constexpr char kJumpBlock[] = "JumpBlock";  ///< bots jump over it
inline constexpr char kTrap[] = "Trap";            ///< goes off under whoever steps in, and throws them
inline constexpr char kAttackCollider[] = "AttackCollider";
inline constexpr char kLaserDoor[] = "LazeDoor";
inline constexpr char kBrainrot[] = "Brainrot";
inline constexpr char kHideAndSeekBot[] = "HunterSeeker_BOTPlayer";
inline constexpr char kDeath[] = "DEATH";

}  // namespace kv::tags
