#pragma once

#include <vector>

#include "engine/core/component.h"

namespace kv {

class Animator;
class CharacterActor;
class RigidBody;

/// Lets a jointed model flop. Its limbs tumble after the character's own body, which alone decides where the
/// character ends up. It sits beside the actor, switches itself on and off, and costs nothing while it is unused.
class Ragdoll : public Component {
public:
    /// A bone with a capsule round it. Bones rest unturned.
    struct Limb {
        Ref<Object> bone;
        Vec3 reach{0};  ///< from the bone to the far tip of the limb, along its y axis
        float radius = 0.12f;
        float mass = 1;
        float swingLimit = 70;  ///< degrees
    };

    Ragdoll() { SetEnabled(false); }

    Ref<Animator> m_animator;  ///< kept off meanwhile

    /// The first is the trunk, and the others hang from it. The bone must be in its resting pose.
    void AddLimb(const Limb& limb);
    /// A bone between the trunk and its limbs, which is held straight.
    void AddStiffBone(Object& bone) { m_stiffBones.emplace_back(bone); }

    void Flop();
    /// Flops with every joint broken and nothing to follow.
    void FallApart();
    /// Eases back to its feet, or is there at once when `seconds` is 0.
    void Rise(float seconds = 0.2f);
    bool IsFlopping() const { return IsEnabled() && m_stage != Stage::Rising; }
    /// For throwing them about while it flops; the trunk first.
    std::vector<Ref<RigidBody>> Parts() const;

private:
    enum class Stage { Jointed, Apart, Rising };

    struct Part {
        Limb limb;
        Pose rest;    ///< local
        Vec3 socket;  ///< where it hangs, in the trunk's space
        Ref<RigidBody> body;
    };

    void OnEnabled() override;
    void OnDeactivated() override;
    void OnRemoved() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    void Begin(Stage stage);
    void BuildBodies();
    void PlaceBodies();

    std::vector<Part> m_parts;
    std::vector<Ref<Object>> m_stiffBones;
    Ref<CharacterActor> m_actor;
    Ref<Object> m_bodies;  ///< top-level, so that the character's moves do not drag them
    Stage m_stage = Stage::Jointed;
    bool m_toppled = false;
    float m_riseLeft = 0;  ///< seconds
};

}  // namespace kv
