#pragma once

#include "engine/core/component.h"
#include "game/foundation/data_assets.h"
#include "game/modes/hide_and_seek/hide_enums.h"

namespace kv {

class Animator;
class CharacterActor;
class CharacterBrain;
class HunterSeeker_ChangeObjectHidden;
class MeshView;
class NormalMovement;
class Particles;

/// Anyone in a game of hide-and-seek: a side, a state and a disguise. A role (`HunterSeeker_Player`,
/// `HunterSeeker_Bot`) derives from this, and a variant's equipment (`G2_BaseCharacter`, `G11_BaseCharacter`) from
/// that.
class HunterSeeker_BaseCharacter : public Component {
public:
    using Side = HunterSeeker_CharacterType;
    using State = HunterSeeker_CharacterState;
    using Prop = HunterSeeker_ChangeObjectHidden;

    Ref<Animator> characterAnimator;  ///< its object is the humanoid model
    Ref<MeshView> meshRenderer;       ///< the disguise, on a child object
    Ref<Particles> changeObjectParticle;
    Ref<Particles> winParticle;
    Ref<NormalMovement> normalMovement;
    Ref<CharacterActor> actor;
    Ref<CharacterBrain> brain;

    /// Makes it ready for a new game. A seeker starts as a random prop of the current map.
    virtual void Init(Side type);
    virtual void ResetState();
    /// The game is over.
    virtual void Stopped();
    /// Catches it, if it is a free seeker in a running game.
    void Dead();
    /// Gives its place away, unless it is caught.
    virtual void SoundLeak();

    /// Makes the prop the candidate for the next disguise.
    virtual void AddChangeObject(Prop& prop);
    virtual void RemoveChangeObject(Prop& prop);
    /// Takes the candidate's shape, which uses the candidate up.
    void ChangeObject();
    void ChangeObject(const Prop& prop);
    Prop* Candidate() const { return changeObject.Get(); }

    bool CheckType(Side type) const { return characterType == type; }
    bool IsSeeker() const { return CheckType(Side::Seeker); }
    bool CheckState(State state) const { return characterState == state; }
    void SetState(State state) { characterState = state; }
    void Teleport(Vec3 position);
    void OnWin();

    void OnZoneEnter(Collider& other) override;

protected:
    bool CanBeCaught() const;
    /// How the variant shows a catch. It comes before the catch is counted.
    virtual void ShowCaught() = 0;
    /// What a catch means for the role. It comes after.
    virtual void OnCaught() = 0;

    Ref<Prop> changeObject;
    SO_G2_SkinMeshData curSkinData;

private:
    void ChangeTransform(const Object& changeTransform, const Mesh& mesh);

    Side characterType = Side::Hunter;
    State characterState = State::Frozen;
};

}  // namespace kv
