#pragma once

#include "content/prefabs/character.h"
#include "game/bots/follow_waypoints.h"
#include "game/courses/checkpoint.h"

/// What turns a plain character into one that runs a course.
namespace kv {

/// Wires the respawn to its character, which vanishes in a puff when it dies.
void WireRespawn(BaseRespawn& respawn, const Character& character);

template <class Respawn>
Respawn& AddRespawn(const Character& character) {
    Respawn& respawn = character.object.Add<Respawn>();
    WireRespawn(respawn, character);
    return respawn;
}

/// The bubble that the shield perk raises.
void AddShield(const Character& player);

/// Gives the behaviour one of a few temperaments, chosen by `number`, and a jump detector.
void EquipParkourAI(ParkourAIBase& behaviour, const Character& bot, int number);

/// Makes the behaviour the bot's mind, with wandering for the end of the way, and returns its respawn. The bot is left
/// inactive, for the mode's manager to spawn.
AIRespawn& MakeWaypointBot(const Character& bot, AIFollowWaypointBehaviour& behaviour, int number);

/// A new bot that walks waypoints, a little slower than the player.
Character AddCourseBot(Object& parent, int number);

}  // namespace kv
