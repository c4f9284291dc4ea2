#pragma once

#include "engine/core/color.h"

namespace kv {

class BaseManager;
class Object;

/// A base's measures in its own space, in metres. Its door faces +Z, and its origin is the middle of the yard.
namespace base_size {
inline constexpr float kHalfWidth = 9;
inline constexpr float kFront = 9;
inline constexpr float kBack = -21;
}  // namespace base_size

enum class BaseOwner { Player, Rival };

/// A fenced yard with eight slots, a lock pad and a laser door, and behind it the terrace that is its second floor.
/// The player's has the reward slots and the rewarded lock; a rival's door can be opened for an ad.
BaseManager& BuildBase(Object& root, Color color, BaseOwner owner);

}  // namespace kv
