/*
 * Runs pose tweens through a runtime with a fixed frame of 0.02 seconds, so 50 frames make one
 * second and midpoints can be checked by arithmetic. The first tests go from a builder and its
 * shared config to a sequence, which then moves the child as frames are stepped. The later fixture
 * puts a two-way component on the same child and checks its state, its busy flag and its
 * callbacks. Nothing moves by itself: a tween has to be started first and the runtime stepped
 * afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "framework/tweening/BaseTweenSettings.h"
#include "framework/tweening/SnapshotExtensions.h"
#include "framework/tweening/TwoWayTweener.h"

namespace {

using namespace Brisklet::Tavoro::Common::Snapshotting;
using Brisklet::Tavoro::Common::Utility::BaseTweenSettings;
using Brisklet::Tavoro::Common::Utility::TwoWayTweener;
using Engine::Ease;
using Engine::Quaternion;
using Engine::Vector3;

class SnapshotTweenTest : public ::testing::Test {
protected:
    Engine::Runtime runtime{{.frameTime = 0.02f, .fixedDeltaTime = 0.02f}};
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    Engine::GameObject* child = Engine::GameObject::Create("Child", &parent->transform());
    Engine::Transform& t = child->transform();
    const Snapshot pose{{4.0f, 0.0f, 0.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f), {3.0f, 3.0f, 3.0f}};

    // The offset parent separates the two spaces: local x 4 would be world x 14.
    void SetUp() override { parent->transform().SetPosition({10.0f, 0.0f, 0.0f}); }
};

TEST_F(SnapshotTweenTest, DefaultBuildTweensEveryChannelLocallyOverOneSecondLinearly) {
    Engine::Sequence s = SnapshotExtensions::DOOrient(t, pose).Build();
    // Each enabled channel contributes one tween to the sequence, here position, rotation and
    // scale.
    EXPECT_EQ(s.ItemCount(), 3);
    EXPECT_EQ(s.Target(), t.handle());
    // 25 frames are 0.5 of the default one second, so x is halfway from 0 to 4 and the scale
    // halfway from 1 to 3.
    runtime.StepFrames(25);
    EXPECT_NEAR(t.localPosition().x, 2.0f, 1e-4f);  // linear, parent-relative
    EXPECT_NEAR(t.localScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(t.localRotation(), Quaternion::Euler(0.0f, 45.0f, 0.0f)), 0.0f, 0.05f);
    runtime.StepFrames(25);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(t.localPosition(), pose.Position());
}

TEST_F(SnapshotTweenTest, ConfigIsSharedAndReadWhenBuilding) {
    auto config = std::make_shared<SnapshotTweenConfig>();
    // The builder keeps the shared pointer it is given, so its setters write into this very config
    // and every other holder sees the change.
    SnapshotTweenBuilder builder = SnapshotExtensions::DOOrient(t, pose, config);
    builder.SetDuration(2.0f).SetAllSpace(TransformSpace::World).SetRotationTweenEnabled(false);
    EXPECT_EQ(config->Duration(), 2.0f);
    EXPECT_EQ(config->PositionSpace(), TransformSpace::World);
    EXPECT_EQ(config->RotationSpace(), TransformSpace::World);
    Engine::Transform& other = Engine::GameObject::Create("Other")->transform();
    // Copying the builder copies the target but still points to the same config. Retargeting the
    // copy therefore leaves the first builder on the other transform, while the ease set through
    // the copy reaches both.
    SnapshotTweenBuilder copy = builder.SetTarget(other);
    copy.SetTarget(t).SetLocalScaleEase(Ease::InQuad);
    EXPECT_EQ(builder.Target(), &other);
    EXPECT_EQ(copy.Target(), &t);
    EXPECT_EQ(config->LocalScaleEase(), Ease::InQuad);

    // The config is read at this moment. Rotation is off, which leaves two tweens, and they run
    // side by side: the length is 2 seconds, not 4.
    Engine::Sequence s = copy.SetLocalScaleEase(Ease::Linear).Build();
    EXPECT_EQ(s.ItemCount(), 2);
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    runtime.StepFrames(100);
    EXPECT_EQ(t.position(), pose.Position());  // world space this time
    EXPECT_EQ(t.localRotation(), Quaternion::Identity());
}

TEST_F(SnapshotTweenTest, AnInvalidSpaceFailsBuildWithoutASequence) {
    SnapshotTweenBuilder builder = SnapshotExtensions::DOOrient(t, pose, 1.0f);
    // The setter accepts any value; the check happens when the sequence is built.
    builder.SetRotationSpace(static_cast<TransformSpace>(5));
    EXPECT_THROW(builder.Build(), std::out_of_range);
    // The failed build must not leave a started position tween behind, as that would keep moving
    // the transform without an owner.
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
    EXPECT_THROW(SnapshotExtensions::DOOrientPosition(t, pose, static_cast<TransformSpace>(5), 1.0f),
                 std::out_of_range);
}

TEST_F(SnapshotTweenTest, SettingsApplyDelayEaseOrCurveAndSpeedMode) {
    BaseTweenSettings settings;
    settings.delay = 0.5f;
    settings.customCurve = true;
    settings.ease = Ease::InQuad;
    settings.curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // In speed mode the third argument of To is units per second, so going from 0 to 4 at 2 takes
    // 2 seconds.
    settings.speedBased = true;
    float value = 0.0f;
    Engine::Tween tween = settings.ApplySettings(Engine::Tweens::To(value, 4.0f, 2.0f));
    EXPECT_EQ(tween.Delay(), 0.5f);
    EXPECT_TRUE(tween.IsSpeedBased());
    runtime.StepFrames(75);  // 0.5 s delay, then 1 s at 2 units per second on the linear curve
    // The custom curve wins over the ease: halfway through, the straight curve gives 2, whereas
    // InQuad would give 4 * 0.25 = 1.
    EXPECT_NEAR(value, 2.0f, 1e-3f);

    BaseTweenSettings plain;
    Engine::Tween speedy = Engine::Tweens::To(value, 0.0f, 1.0f).SetSpeedBased();
    // A false speedBased does not switch off a mode the tween already has, but the ease is
    // overwritten in any case, even by settings left at their defaults.
    plain.ApplySettings(speedy);
    EXPECT_TRUE(speedy.IsSpeedBased());
    EXPECT_EQ(speedy.GetEase(), Ease::Linear);  // the ease numbered 0
}

class TwoWayTweenerTest : public SnapshotTweenTest {
protected:
    TwoWayTweener* tweener = nullptr;
    std::vector<std::string> events;

    // Hides the base SetUp without calling it, so the parent is not moved to x 10 here.
    void SetUp() override {
        tweener = child->AddComponent<TwoWayTweener>();
        auto config = std::make_shared<SnapshotTweenConfig>();
        // Only position is tweened, so x alone tells how far a tween has come.
        config->SetRotationTweenEnabled(false).SetLocalScaleTweenEnabled(false);
        Snapshot first({0.0f, 0.0f, 0.0f}, Quaternion::Identity(), {1.0f, 1.0f, 1.0f});
        Snapshot second({10.0f, 0.0f, 0.0f}, Quaternion::Identity(), {1.0f, 1.0f, 1.0f});
        tweener->Configure(first, second, config, config);
    }
};

TEST_F(TwoWayTweenerTest, NextGoesToTheSecondPoseAndClearsTheFlagBeforeTheCallback) {
    EXPECT_EQ(tweener->CurrentState(), TwoWayTweener::State::First);
    // The callback records what it sees of the busy flag, so "rested" proves that the flag was
    // cleared before the callback ran. Code in a callback can thus rely on the tweener being idle.
    tweener->TweenToNext(false,
                         [&] { events.push_back(tweener->IsCurrentlyTweening() ? "busy" : "rested"); });
    // The state names the destination and changes at the call, not on arrival.
    EXPECT_EQ(tweener->CurrentState(), TwoWayTweener::State::Second);
    EXPECT_TRUE(tweener->IsCurrentlyTweening());
    runtime.StepFrames(50);
    EXPECT_EQ(t.localPosition(), Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(events, (std::vector<std::string>{"rested"}));
    EXPECT_FALSE(tweener->IsCurrentlyTweening());
}

TEST_F(TwoWayTweenerTest, ANewCallReplacesTheRunningTweenWhoseActionsNeverRun) {
    // With false the old tween is dropped where it stands, at x 5, and the new one passes 2.5
    // halfway back. With true it first jumps to its end at x 10, and the new one passes 5. In
    // neither case does the replaced tween's callback run.
    for (bool complete : {false, true}) {
        events.clear();
        t.SetLocalPosition({0.0f, 0.0f, 0.0f});
        tweener->TweenToSecond(false, [&] { events.push_back("second"); });
        runtime.StepFrames(25);
        tweener->TweenToFirst(complete, [&] { events.push_back("first"); });
        // The jump or stop happens inside the call, before another frame is stepped.
        EXPECT_NEAR(t.localPosition().x, complete ? 10.0f : 5.0f, 1e-3f);
        runtime.StepFrames(25);
        EXPECT_TRUE(tweener->IsCurrentlyTweening());
        EXPECT_NEAR(t.localPosition().x, complete ? 5.0f : 2.5f, 1e-3f);
        runtime.StepFrames(25);
        EXPECT_FALSE(tweener->IsCurrentlyTweening());
        EXPECT_EQ(t.localPosition(), Vector3(0.0f, 0.0f, 0.0f));
        EXPECT_EQ(events, (std::vector<std::string>{"first"}));
    }
}

}  // namespace
