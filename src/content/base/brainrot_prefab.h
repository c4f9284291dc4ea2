#pragma once

#include "engine/render/mesh.h"
#include "game/foundation/enums.h"

namespace kv {

class JointedMeshView;
class Object;

inline constexpr float kBrainrotSpeed = 2.2f;  ///< metres a second, also of the belt

/// How a creature gets along.
enum class Gait { Waddle, Hop, Glide };

/// One row of the brainrot table.
struct BrainrotKind {
    const char* name;
    Brainrot_Rarity rarity;
    int price;
    int profit;  ///< a second
    MeshPtr (*body)();
    Gait gait = Gait::Waddle;
};

/// The creature alone, as a child of `parent`, with an animator that has "Idle" and "Moving".
JointedMeshView& AddCreature(Object& parent, const MeshPtr& body, Gait gait);
/// The whole brainrot, with its labels and the trigger by which it is reached.
void BuildBrainrot(Object& root, int id, const BrainrotKind& kind, const MeshPtr& body);

}  // namespace kv
