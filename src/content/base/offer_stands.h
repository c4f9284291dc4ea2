#pragma once

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/render/mesh.h"

// What stands on the base mode's map to be bought or unlocked. Each is built on a new child of `parent`.
namespace kv {

class CharacterDetector;
class Reward_LuckyBlock;
class SkinAdZone;
class WeaponAdZone;

/// The weapon turns above a ring.
WeaponAdZone& AddWeaponAdZone(Object& parent, const char* weapon, const Pose& pose = {});
/// The skin turns above a ring.
SkinAdZone& AddSkinAdZone(Object& parent, int skinId, const Pose& pose = {});
/// Inactive.
Reward_LuckyBlock& AddLuckyBlock(Object& parent);

struct StallLook {
    const char* sign;
    Color color;
    std::vector<MeshPtr> wares;
    float wareScale = 1;
};
/// A market stall. Returns the mat in front of its counter.
CharacterDetector& AddStall(Object& parent, const Pose& pose, const StallLook& look);

}  // namespace kv
