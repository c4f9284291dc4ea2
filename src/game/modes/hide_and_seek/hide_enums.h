#pragma once

namespace kv {

/// A hunter searches; a seeker hides.
enum class HunterSeeker_CharacterType { Hunter, Seeker };

enum class HunterSeeker_CharacterState {
    Frozen,  ///< between games, and a gunman while it fires
    Idle,
    Searching,  ///< a hunter roams
    Tracking,   ///< a hunter follows a seeker
    Attack,
    MovingChange,  ///< a seeker heads for a prop, or has just been heard
    Hiding,        ///< a seeker walks to a hiding spot
    Stealth,       ///< a seeker stands still, and no scan finds it
    Stun,          ///< caught
};

enum class GameState { Waiting, Playing, Win, Lose };

}  // namespace kv
