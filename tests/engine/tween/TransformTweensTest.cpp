/*
 * Runs transform tweens on a child whose parent is moved and scaled, so that a mix-up of world and
 * local space shows up as a wrong number. The cases step the runtime and read the transform back,
 * covering moves, single axes, rotations and jumps. The last two check what happens when the
 * transform is destroyed and that warmed-up tweening makes no heap allocations.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenFixture.h"
#include "tests/support/CountingAllocator.h"

namespace {

using Engine::Ease;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::TransformTweens;
using Engine::Tween;
using Engine::Tweens;
using Engine::Vector3;

class TransformTweensTest : public TweenTesting::TweenFixture {
protected:
    // The base class, and with it the runtime, is constructed before these members. Their own
    // order matters as well: child needs parent, and t refers into child.
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    Engine::Transform& t = child->transform();

    void SetUp() override {
        // With this parent and no rotation, world = (10 + 2x, 2y, 2z) for a local (x, y, z).
        parent->transform().SetPosition({10.0f, 0.0f, 0.0f});
        parent->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTweensTest, WorldAndLocalMovesLandInTheirSpaces) {
    Tween world = TransformTweens::Move(t, {0.0f, 4.0f, 0.0f}, 1.0f);
    FramesUntilDone(world);
    // In local space this is (-5, 2, 0), so a tween that wrote the end value as a local position
    // would miss it.
    ExpectNear(t.position(), {0.0f, 4.0f, 0.0f});
    Tween local = TransformTweens::LocalMove(t, {1.0f, 1.0f, 1.0f}, 0.5f);
    FramesUntilDone(local);
    EXPECT_EQ(t.localPosition(), Vector3(1.0f, 1.0f, 1.0f));
    ExpectNear(t.position(), {12.0f, 2.0f, 2.0f});
}

TEST_F(TransformTweensTest, SingleAxisTweensLeaveTheOtherAxesAlone) {
    t.SetLocalPosition({1.0f, 2.0f, 3.0f});
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
    TransformTweens::LocalMoveY(t, 5.0f, 0.5f).SetEase(Ease::Linear);
    TransformTweens::ScaleY(t, 3.0f, 0.5f).SetEase(Ease::Linear);
    runtime.StepFrames(10);
    // Passes y back unchanged and replaces x and z, so a tween that wrote back a whole vector
    // stored at its start would undo the change.
    t.SetLocalPosition({7.0f, t.localPosition().y, 8.0f});  // moved meanwhile on x and z
    runtime.StepFrames(15);
    EXPECT_EQ(t.localPosition(), Vector3(7.0f, 5.0f, 8.0f));
    EXPECT_EQ(t.localScale(), Vector3(1.0f, 3.0f, 1.0f));
    TransformTweens::MoveX(t, 20.0f, 0.1f);
    runtime.StepFrames(5);
    // Only world x is tweened; y and z follow from the local 5 and 8 doubled by the parent's
    // scale.
    ExpectNear(t.position(), {20.0f, 10.0f, 16.0f});
}

TEST_F(TransformTweensTest, RotationsAreSphericalAndEndOnTheirEndValue) {
    Quaternion end = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    Tween tween = TransformTweens::LocalRotate(t, end, 1.0f).SetEase(Ease::Linear);
    runtime.StepFrames(25);
    EXPECT_NEAR(Quaternion::Angle(t.localRotation(), Quaternion::Euler(0.0f, 45.0f, 0.0f)), 0.0f, 0.05f);
    FramesUntilDone(tween);
    EXPECT_NEAR(Quaternion::Angle(t.localRotation(), end), 0.0f, 1e-3f);
    // With the parent turned, a world rotation of identity needs a local one that cancels the 30
    // degrees, which tells Rotate from LocalRotate.
    parent->transform().SetRotation(Quaternion::Euler(0.0f, 0.0f, 30.0f));
    FramesUntilDone(TransformTweens::Rotate(t, Quaternion::Identity(), 0.2f));
    EXPECT_NEAR(Quaternion::Angle(t.rotation(), Quaternion::Identity()), 0.0f, 1e-2f);
}

TEST_F(TransformTweensTest, LocalJumpHopsAndLandsOnTheEnd) {
    Tween jump = TransformTweens::LocalJump(t, {4.0f, 0.0f, 0.0f}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    runtime.StepFrames(12);  // 0.24 s: near the top of the first hop
    // Each of the two hops takes 0.5 s, so 0.24 s is 0.48 of the first. The arc is height * 4 * p
    // * (1 - p), here about 1.997 of a height of 2.
    EXPECT_NEAR(t.localPosition().y, 2.0f * 4.0f * 0.48f * 0.52f, 1e-3f);
    runtime.StepFrames(13);  // 0.5 s: between the hops, on the ground
    ExpectNear(t.localPosition(), {2.0f, 0.0f, 0.0f});
    FramesUntilDone(jump);
    EXPECT_EQ(t.localPosition(), Vector3(4.0f, 0.0f, 0.0f));
}

TEST_F(TransformTweensTest, TheTransformIsTheTargetAndItsDestructionKillsSilently) {
    int completions = 0;
    Tween tween = TransformTweens::Scale(t, 3.0f, 1.0f).OnComplete([&] { ++completions; });
    EXPECT_TRUE(Tweens::IsTweening(&t));
    runtime.StepFrames(5);
    // t refers into child, so it is not used after this.
    Engine::Object::Destroy(child);
    runtime.StepFrames(60);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TransformTweensTest, SteadyFramesAndPooledCreateAndKillDoNotAllocate) {
    // Makes 400 tweens and kills them all before a frame is stepped. The looped ones die at once
    // through their handle, the moves together through their target.
    auto churn = [&] {
        for (int i = 0; i < 200; ++i) {
            TransformTweens::Move(t, {1.0f, 2.0f, 3.0f}, 1.0f).OnComplete([this] { value += 1.0f; });
            FloatTween(1.0f, 0.5f).SetLoops(2).Kill();
        }
        Tweens::Kill(&t);
        runtime.Step();
    };
    churn();  // warm-up: the pool and lists grow once
    // These last 10 s, or 500 frames, so they are still running throughout the 102 frames
    // measured. They are made before the counter exists, which keeps their own creation out of the
    // count.
    for (int i = 0; i < 100; ++i) FloatTween(1.0f, 10.0f);
    TransformTweens::LocalJump(t, {1.0f, 0.0f, 0.0f}, 1.0f, 3, 10.0f);
    runtime.Step();
    HoneyTest::AllocationCounter counter;
    runtime.StepFrames(100);
    churn();
    EXPECT_EQ(counter.count(), 0u);
}

}  // namespace
