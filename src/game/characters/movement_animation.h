#pragma once

#include "engine/character/character_actor.h"

namespace kv {

/// The animator layer that has a character hold a weapon out.
inline constexpr int kHoldingLayer = 1;

}  // namespace kv

/// How the movement states tell a character's animator, if it has one, what the body is doing.
namespace kv::movement_animation {

/// "Grounded", "Stable", "HorizontalAxis", "VerticalAxis" and "Height".
void ShowStance(const CharacterActor& actor, Vec2 stick);
/// "VerticalSpeed" and "PlanarSpeed".
void ShowSpeeds(const CharacterActor& actor);

}  // namespace kv::movement_animation
