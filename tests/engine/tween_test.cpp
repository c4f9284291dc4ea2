/*
 * Checks tweens by running time forward and comparing the pose of the object with the place the
 * tween should have reached: easing, completion, killing, frozen time, paths and sequences. Tweens
 * are started and left to the engine, which advances them during Pass.
 */
#include "engine/tween/tween.h"

#include "support/engine_test.h"

namespace kv {
namespace {

using Tweening = EngineTest;

TEST_F(Tweening, EasesOutGoesOnWhileInactiveAndCompletesOnce) {
    Object& box = NewObject("box");
    int completed = 0;
    tween::Move(box, {4, 0, 0}, 1).OnComplete(box, [&] { ++completed; });
    box.SetActive(false);
    Pass(0.5f);
    // The default ease slows down towards the end: at half time 1 - 0.5² = 0.75 of the way is
    // done, which is 3 of 4.
    EXPECT_NEAR(box.Position().x, 3, 1e-3f);
    Pass(0.5f);
    EXPECT_EQ(box.Position().x, 4);
    Pass(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tween::Count(), 0);
}

TEST_F(Tweening, DiesUncompletedWhenKilledOrWithItsTarget) {
    Object &killed = NewObject("killed"), &destroyed = NewObject("destroyed"), &owner = NewObject("owner");
    for (Object* target : {&killed, &destroyed}) tween::Scale(*target, 2, 1).OnComplete(owner, [] { FAIL(); });
    // Serves as a timer. At 0.5 s, with both scalings half done, it kills one and destroys the
    // target of the other from within a tween callback.
    tween::Value(owner, 0, 1, 0.5f, [](float) {}).OnComplete(owner, [&] {
        tween::Kill(killed);
        destroyed.Destroy();
    });
    Pass(2);
    EXPECT_LT(killed.LocalScale().x, 2);
}

TEST_F(Tweening, OnlyUnscaledTweensMoveInFrozenTime) {
    Object &scaled = NewObject("scaled"), &real = NewObject("real");
    tween::MoveY(scaled, 1, 0.5f);
    tween::MoveY(real, 1, 0.5f).Unscaled();
    Time::SetScale(0);
    // Pass counts real time, so a second goes by although scaled time stands still.
    Pass(1);
    EXPECT_EQ(scaled.Position().y, 0);
    EXPECT_EQ(real.Position().y, 1);
}

TEST_F(Tweening, FollowsAPathBySpeedThereAndBack) {
    Object& box = NewObject("box");
    // The path is 1 + 3 = 4 m long, and BySpeed makes the 2 a speed, so each way takes 2 s. After
    // 1 s the box is 1 m into the second leg; after 2.5 s it is 1 m back from the far end.
    tween::Path(box, {{1, 0, 0}, {1, 0, 3}}, 2).BySpeed().SetEase(Ease::Linear).Loops(2, Loop::Yoyo).InPhysicsStep();
    Pass(1);
    EXPECT_THAT(box.Position(), IsNear(Vec3{1, 0, 1}, 1e-3f));
    Pass(1.5f);
    EXPECT_THAT(box.Position(), IsNear(Vec3{1, 0, 2}, 1e-3f));
    Pass(2);
    EXPECT_THAT(box.Position(), IsNear(Vec3{0}, 1e-3f));
}

TEST_F(Tweening, ASequencePlaysItsStepsInOrderInEveryLoop) {
    Object& box = NewObject("box");
    std::vector<float> seen;
    const auto note = [&] { seen.push_back(box.Position().y * box.LocalScale().y); };
    // Join runs beside the move, so the first note sees 2 × 3 = 6 at 1 s. After the pause and the
    // second move, the other sees 5 × 3 = 15 at 3 s. Two loops take 6 of the 7 s.
    Sequence(box)
        .Append(tween::MoveY(box, 2, 1))
        .Join(tween::Scale(box, 3, 0.5f))
        .Call(note)
        .Pause(1)
        .Append(tween::MoveY(box, 5, 1))
        .Call(note)
        .Loops(2);
    Pass(7);
    EXPECT_THAT(seen, testing::ElementsAre(6, 15, 6, 15));
}

}  // namespace
}  // namespace kv
