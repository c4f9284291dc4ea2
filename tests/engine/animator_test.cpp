/*
 * Tests the animator first on a single bone with made-up states, where positions can be worked out
 * by hand, and then on the real character model. Each state of the small set shifts the bone along
 * one axis from its place at (0, 0, 5), so the position tells which states are at work and how
 * strongly.
 */
#include "engine/animation/animator.h"

#include "content/art/character_model.h"
#include "support/engine_test.h"

namespace kv {
namespace {

class Animation : public EngineTest {
protected:
    Animation() {
        const auto shift = [](int axis, float metres) {
            return [=](Posture& posture, float, const Animator&) { posture[0].shift[axis] = metres; };
        };
        // Rest gives x = 1 and Reach x = 3 on the base layer; Lift gives y = 2 on layer 1, whose
        // weight of 0 hides it until a test raises it.
        const auto set =
            std::make_shared<AnimationSet>(AnimationSet{.states = {{.name = "Rest", .pose = shift(0, 1)},
                                                                   {.name = "Reach", .pose = shift(0, 3), .length = 1},
                                                                   {.name = "Lift", .layer = 1, .pose = shift(1, 2)}},
                                                        .layerWeights = {1, 0}});
        Object& model = NewObject("Model");
        m_animator = model.Add<Animator>(set);
        m_bone = model.AddChild("Bone", {0, 0, 5});
        m_animator->AddBone(*m_bone);
        Frames();
    }

    Ref<Animator> m_animator;
    Ref<Object> m_bone;
};

TEST_F(Animation, AStateFadesInRunsAtTheAnimatorsSpeedAndGivesWay) {
    m_animator->m_speed = 2;
    m_animator->CrossFade("Reach", 0.2f);
    Pass(0.1f);
    // Halfway through the fade, x is midway between 1 and 3. The fade does not run at the doubled
    // speed, or x would be 3 already.
    EXPECT_THAT(m_bone->Position(), IsNear(Vec3{2, 0, 5}, 0.01f));
    Pass(0.3f);
    EXPECT_THAT(m_bone->Position(), IsNear(Vec3{3, 0, 5}, 0.01f));
    Pass(0.3f);
    // After 0.7 s at double speed the state has run 1.4, past its length of 1. At normal speed it
    // would still be playing.
    EXPECT_TRUE(m_animator->IsPlaying("Rest"));
    EXPECT_THAT(m_bone->Position(), IsNear(Vec3{1, 0, 5}, 0.01f));
}

TEST_F(Animation, ALayerChangesOnlyWhatItPosesAndByItsWeight) {
    m_animator->SetLayerWeight(1, 0.5f);
    // The set has no layer 7, and naming it must change nothing.
    m_animator->SetLayerWeight(7, 1);
    Pass(0.2f);
    // Half of Lift's 2 gives y = 1, while x stays as Rest poses it.
    EXPECT_THAT(m_bone->Position(), IsNear(Vec3{1, 1, 5}, 0.01f));
}

TEST_F(Animation, BonesThatARagdollMovedComeBackEvenIfThePoseNeverChanged) {
    m_animator->SetEnabled(false);
    m_bone->SetPose({9, 9, 9}, Yaw(90));
    Frames();
    EXPECT_THAT(m_bone->Position(), IsNear(Vec3{9, 9, 9}, 0.01f));
    m_animator->SetEnabled(true);
    Frames();
    // Rest yields the same posture as before, so an animator that wrote bones only when the
    // posture changed would leave this one at (9, 9, 9).
    EXPECT_THAT(m_bone->Position(), IsNear(Vec3{1, 0, 5}, 0.01f));
    EXPECT_THAT(m_bone->Forward(), IsNear(kForward, 0.01f));
}

TEST_F(Animation, TheCharacterKeepsAWeaponPointedAheadOnTheRunWithNothingDrawn) {
    const CharacterModel model = AddCharacterModel(NewObject("Runner"));
    model.animator.SetFloat("PlanarSpeed", 7);
    model.animator.SetLayerWeight(1, 1);
    Pass(0.2f);
    // Checks every frame, as a swing of the arm could pass the limits for a moment only.
    for (int frame = 0; frame < 40; ++frame) {
        Frames();
        ASSERT_LT(Angle(model.rightHand.Forward(), kForward), 12);
        ASSERT_GT(model.rightHand.Position().z, 0.2f);
    }
}

TEST_F(Animation, TheCharacterFollowsItsMovementWhileItsArmsSlap) {
    Animator& animator = AddCharacterModel(NewObject("Jumper")).animator;
    animator.CrossFade("Slapping", 0.1f);
    animator.SetBool("Grounded", false);
    for (const auto& [speed, state] : {std::pair{5.f, "Jump"}, {-5.f, "Fall"}}) {
        animator.SetFloat("VerticalSpeed", speed);
        Pass(0.1f);
        EXPECT_TRUE(animator.IsPlaying(state));
        // The slap must go on while the movement state changes beneath it.
        EXPECT_TRUE(animator.IsPlaying("Slapping"));
    }
    animator.SetBool("Grounded", true);
    Pass(0.5f);
    EXPECT_TRUE(animator.IsPlaying("StableGrounded"));
    EXPECT_FALSE(animator.IsPlaying("Slapping"));
}

}  // namespace
}  // namespace kv
