/*
 * Builds a character as a tree of bone objects from kCharacterRig and gives the same bones to the
 * mesh view, which bends the skin, and to the animator, which poses them. Hands, back and wings
 * hang from bones and move with them, while the shadow and the carry point hang from the root. The
 * stone body borrows the finished bones, so it must be added afterwards.
 */
#include "content/art/character_model.h"

#include "content/art/character_poses.h"
#include "content/art/palette.h"
#include "content/art/skins.h"
#include "game/characters/wing_script.h"

namespace kv {
namespace {

/// Takes on another view's mesh whenever it is shown.
class SameMeshAs : public Component {
public:
    explicit SameMeshAs(MeshView& original) : m_original(original) {}

private:
    // The wearer may have changed skin while this was hidden, so the mesh is fetched at each
    // showing.
    void OnEnabled() override { Get<MeshView>().m_mesh = m_original->m_mesh; }

    Ref<MeshView> m_original;
};

}  // namespace

CharacterModel AddCharacterModel(Object& parent, int skin) {
    Object& root = parent.AddChild("Graphics");
    auto& animator = root.Add<Animator>(CharacterAnimations());
    auto& body = root.AddChild("Body").Add<JointedMeshView>(Skins().at(skin).mesh);
    // A parent must come before its children in the rig, because its bone is looked up here.
    // Joints are given in the model's space: a parent at height 1.0 and a child at 1.4 make a
    // local offset of 0.4. Both lists are filled in rig order, so a CharacterBone indexes either.
    for (const BoneRest& rest : kCharacterRig) {
        Object& bone = rest.parent < 0
                           ? root.AddChild(rest.name, rest.joint)
                           : body.Bone(rest.parent).AddChild(rest.name, rest.joint - kCharacterRig[rest.parent].joint);
        body.AddBone(bone);
        animator.AddBone(bone);
    }

    auto& wings = body.Bone(kWings).AddChild("Wings").Add<WingScript>();
    wings.m_wingRenderer = AddMesh(wings.Self(), nullptr);
    wings.Self().SetActive(false);

    const auto hand = [&](const char* name, CharacterBone forearm) -> Object& {
        return body.Bone(forearm).AddChild(name, kCharacterRig[forearm].end - kCharacterRig[forearm].joint,
                                           Euler(90, 0, 0));
    };
    return {.root = root,
            .animator = animator,
            .body = body,
            .wings = wings,
            .shadow = root.AddChild("Shadow").Add<DropShadow>(0.48f),
            .rightHand = hand("Right hand", kRightForearm),
            .leftHand = hand("Left hand", kLeftForearm),
            .back = body.Bone(kChest).AddChild("Back", {0, 0.2f, -0.22f}),
            .carryPoint = root.AddChild("Carry point", {0, 1.85f, 0})};
}

Object& AddStoneBody(const CharacterModel& model) {
    Object& stone = model.root.AddChild("Stone body");
    auto& view =
        stone.Add<JointedMeshView>(model.body.m_mesh, Material{.color = palette::kStone, .finish = Finish::Dye});
    // Sharing the bones makes the stone follow the pose without an animator of its own.
    for (int bone = 0; bone < kCharacterBoneCount; ++bone) view.AddBone(model.body.Bone(bone));
    stone.Add<SameMeshAs>(model.body);
    stone.SetActive(false);
    return stone;
}

}  // namespace kv
