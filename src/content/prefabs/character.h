#pragma once

#include "content/art/character_model.h"
#include "game/characters/normal_movement.h"

namespace kv {

/// What a plain character can do, for laying out levels. Metres and seconds.
namespace feel {

inline constexpr float kBodyWidth = 0.8f;
inline constexpr float kBodyHeight = 1.8f;
inline constexpr float kRunSpeed = 7;
inline constexpr float kStepHeight = 0.45f;  ///< walked up without a jump
inline constexpr float kSteepestSlope = 60;  ///< degrees
inline constexpr float kJumpHeight = 2;
inline constexpr float kJumpTime = 0.7f;
/// From take-off to landing on the same level, at full speed. Brinks and a late jump forgive a little more.
inline constexpr float kLongestJump = kRunSpeed * kJumpTime;

}  // namespace feel

struct CharacterOptions {
    int skin = 0;
    float runSpeed = feel::kRunSpeed;
    int airJumps = 0;
};

/// The parts of a character just built. All but the model and its parts sit on its root object.
struct Character {
    Object& object;
    CharacterActor& actor;
    CharacterBrain& brain;
    StateController& controller;
    NormalMovement& movement;
    Object& model;         ///< everything that is seen, shadow included; hide this to hide the character
    CharacterModel parts;  ///< of the model
};

// Both build on the root object they are given, feet at its position. Every character can climb trusses, ride the
// carpet, flop (`RagdollState`) and carry status effects.

/// Tagged "Player" and steered by the on-screen controls, as seen from the main camera. It has a jetpack whose
/// `JetpackFuel` is disabled until a `FuelGraphic` is shown; the action that flies it is "Jet Pack".
Character BuildPlayer(Object& root, const CharacterOptions& options = {});
/// Tagged "AI". It stands still until given `brain.SetAIBehaviour(root.Add<SomeBehaviour>())`.
Character BuildBot(Object& root, const CharacterOptions& options = {});

}  // namespace kv
