#pragma once

#include <array>

#include "engine/core/math.h"

namespace kv {

/// The bones of the character, parents first. It stands 1.8 m tall on its origin, faces +Z, and its right is +X.
enum CharacterBone {
    kHips,
    kChest,
    kHead,
    kRightArm,
    kRightForearm,
    kLeftArm,
    kLeftForearm,
    kRightThigh,
    kRightShin,
    kLeftThigh,
    kLeftShin,
    kEyes,  ///< this and the two after it are only for show: a ragdoll leaves them alone
    kTail,
    kWings,
    kCharacterBoneCount,
};

/// One bone at rest, unturned, in the character's space. A capsule from `joint` to `end` roughly fills its flesh.
struct BoneRest {
    const char* name;
    int parent;  ///< -1 for the hips
    Vec3 joint;
    Vec3 end;
    float radius;
};

inline constexpr std::array<BoneRest, kCharacterBoneCount> kCharacterRig{{
    {"Hips", -1, {0, 0.6f, 0}, {0, 0.66f, 0}, 0.22f},
    {"Chest", kHips, {0, 0.7f, 0}, {0, 0.95f, 0}, 0.24f},
    {"Head", kChest, {0, 1.12f, 0}, {0, 1.46f, 0}, 0.34f},
    {"Right arm", kChest, {0.3f, 1.02f, 0}, {0.34f, 0.82f, 0}, 0.09f},
    {"Right forearm", kRightArm, {0.34f, 0.82f, 0}, {0.37f, 0.6f, 0}, 0.1f},
    {"Left arm", kChest, {-0.3f, 1.02f, 0}, {-0.34f, 0.82f, 0}, 0.09f},
    {"Left forearm", kLeftArm, {-0.34f, 0.82f, 0}, {-0.37f, 0.6f, 0}, 0.1f},
    {"Right thigh", kHips, {0.135f, 0.56f, 0}, {0.14f, 0.33f, 0}, 0.11f},
    {"Right shin", kRightThigh, {0.14f, 0.33f, 0}, {0.14f, 0.11f, 0}, 0.11f},
    {"Left thigh", kHips, {-0.135f, 0.56f, 0}, {-0.14f, 0.33f, 0}, 0.11f},
    {"Left shin", kLeftThigh, {-0.14f, 0.33f, 0}, {-0.14f, 0.11f, 0}, 0.11f},
    {"Eyes", kHead, {0, 1.45f, 0.3f}, {0, 1.45f, 0.3f}, 0},
    {"Tail", kHips, {0, 0.6f, -0.18f}, {0, 0.6f, -0.18f}, 0},
    {"Wing joint", kChest, {0, 0.98f, -0.24f}, {0, 0.98f, -0.24f}, 0},
}};

}  // namespace kv
