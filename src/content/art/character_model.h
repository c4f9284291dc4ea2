#pragma once

#include "content/art/character_rig.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_view.h"

namespace kv {

class WingScript;

/// The parts of a character's model that the rest of a template is wired to. For use while building only.
struct CharacterModel {
    Object& root;        ///< "Graphics": carries the animator; an `Outline` added here takes in whatever is held
    Animator& animator;  ///< character_poses.h lists its states, parameters and layers
    JointedMeshView& body;
    WingScript& wings;
    DropShadow& shadow;
    /// In a holding pose a hand's axes are the character's: model a thing with its grip at the origin, its barrel
    /// along +Z and its blade along +Y.
    Object& rightHand;
    Object& leftHand;
    Object& back;        ///< between the shoulders, for a jetpack
    Object& carryPoint;  ///< above the head, where the carrying pose holds a load

    Object& Bone(CharacterBone bone) const { return body.Bone(bone); }
};

/// Builds the jointed character, wearing that skin without its wings, as a child of `parent`.
CharacterModel AddCharacterModel(Object& parent, int skin = 0);

/// An inactive twin of the body that shows whatever it wears, turned to stone.
Object& AddStoneBody(const CharacterModel& model);

}  // namespace kv
