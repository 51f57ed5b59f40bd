/*
 * Pins down when a single tween starts, advances, completes and dies, counted in frames of 0.02 s,
 * so one second is 50 frames. Most cases tween the fixture's float, step part of the way, check
 * the value, then step to the end and check the completions. Others change what drives the tween,
 * such as delay, speed, loops, time scale or a curve, or end it early through its handle or its
 * target. The last case has coroutines wait on tweens.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/tween/CanvasGroupTweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Tween;
using Engine::Tweens;
using TweenTimingTest = TweenTesting::TweenFixture;

TEST_F(TweenTimingTest, OneSecondAtFiftyFramesEndsOnTheFiftiethFrameExactlyOnItsEndValue) {
    value = 0.1f;
    int completions = 0;
    Tween tween = FloatTween(0.7f, 1.0f).SetEase(Ease::InOutQuad).OnComplete([&] { ++completions; });
    runtime.StepFrames(25);
    // 0.1 + 0.5 * (0.7 - 0.1) = 0.4.
    EXPECT_NEAR(value, 0.4f, 1e-5f);  // half-way through InOutQuad is half the distance
    runtime.StepFrames(24);
    EXPECT_EQ(completions, 0);
    EXPECT_LT(value, 0.7f);
    runtime.Step();
    EXPECT_EQ(completions, 1);
    // Compared exactly: the final write has to be the end value itself, with no rounding left over
    // from interpolation.
    EXPECT_EQ(value, 0.7f);
    EXPECT_FALSE(tween.IsActive());  // auto-kill
    runtime.StepFrames(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTimingTest, DefaultsArePlayingAutoKilledOutQuadOnGameTime) {
    Tween tween = FloatTween(1.0f, 1.0f);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(tween.GetEase(), Engine::DefaultEase);
    EXPECT_EQ(Engine::DefaultEase, Ease::OutQuad);
    runtime.StepFrames(25);
    // OutQuad at half time is 1 - 0.5^2 = 0.75, where a linear tween would give 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-5f);
}

// Runs a hook from inside a frame's Update, which a test body cannot do because it only acts
// between frames.
class Maker : public Engine::Behaviour {
public:
    std::function<void()> onUpdate;
    void Update() override {
        // The hook is taken out before it is called, so it runs in one frame only and makes one
        // tween.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

TEST_F(TweenTimingTest, ATweenMadeDuringAFrameRunsItsFullDurationFromThatFrame) {
    auto* maker = Engine::GameObject::Create("Maker")->AddComponent<Maker>();
    Tween tween;
    int64_t madeAt = 0, doneAt = 0;
    runtime.StepFrames(3);
    maker->onUpdate = [&] {
        madeAt = Engine::Time::frameCount();
        tween = FloatTween(1.0f, 1.0f).OnComplete([&] { doneAt = Engine::Time::frameCount(); });
    };
    runtime.StepFrames(60);
    // The frame that makes the tween does not count towards its duration; if it did, the
    // difference would be 49.
    EXPECT_EQ(doneAt - madeAt, 50);
}

TEST_F(TweenTimingTest, KillStopsInPlaceWithoutCompletionAndKillCompleteLandsAndCompletes) {
    struct Case {
        bool complete;
        float expectedValue;
        int expectedCompletions;
    };
    for (Case c : {Case{false, 0.5f, 0}, Case{true, 1.0f, 1}}) {
        // The tween takes its start from value, so the second case needs it back at 0.
        value = 0.0f;
        int completions = 0;
        Tween tween = FloatTween(1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        runtime.StepFrames(25);
        tween.Kill(c.complete);
        // Enough frames to pass the original end, so a killed tween that still ran would show in
        // the value or the count.
        runtime.StepFrames(50);
        EXPECT_NEAR(value, c.expectedValue, 1e-5f);
        EXPECT_EQ(completions, c.expectedCompletions);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTimingTest, CompleteJumpsToTheEndOnceAndAutoKillOffKeepsItActive) {
    int completions = 0;
    Tween tween = FloatTween(3.0f, 1.0f).SetAutoKill(false).OnComplete([&] { ++completions; });
    // Takes effect at once, with no frame stepped. The second call finds the tween complete and
    // must not run the callback again, and neither must Kill(true) below.
    tween.Complete();
    tween.Complete();
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Kill(true);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTimingTest, DelayWaitsAndReadsTheStartValueWhenItIsOver) {
    Tween tween = FloatTween(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    runtime.StepFrames(10);
    EXPECT_EQ(value, 0.0f);
    value = 5.0f;  // moved during the delay: the tween starts from here
    // Frame 25 is the end of the 0.5 s delay, so the value is still the start. Half of the
    // remaining distance later it is 5 + 0.5 * (10 - 5) = 7.5.
    runtime.StepFrames(15);
    EXPECT_EQ(value, 5.0f);
    runtime.StepFrames(25);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    EXPECT_EQ(FramesUntilDone(tween), 25);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTimingTest, SpeedBasedReadsTheDurationAsUnitsPerSecond) {
    value = 2.0f;
    // Starting at 2 shows that the distance is measured from the start value: 12 units instead of
    // 10 would take 120 frames.
    Tween tween = FloatTween(12.0f, 5.0f).SetEase(Ease::Linear).SetSpeedBased();
    EXPECT_TRUE(tween.IsSpeedBased());
    EXPECT_EQ(FramesUntilDone(tween), 100);  // 10 units at 5 per second
    EXPECT_EQ(value, 12.0f);
}

TEST_F(TweenTimingTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        LoopType type;
        float atOneAndAHalf;
        float atEnd;
    };
    // Half-way through the second loop both types show 0.5, one going up and the other down. Only
    // the end tells them apart: Restart stops on 1, Yoyo is back on 0.
    for (Case c : {Case{LoopType::Restart, 0.5f, 1.0f}, Case{LoopType::Yoyo, 0.5f, 0.0f}}) {
        value = 0.0f;
        int completions = 0;
        Tween tween = FloatTween(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, c.type).OnComplete([&] {
            ++completions;
        });
        runtime.StepFrames(75);
        EXPECT_NEAR(value, c.atOneAndAHalf, 1e-4f);
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(FramesUntilDone(tween), 25);
        EXPECT_EQ(value, c.atEnd);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTimingTest, EndlessLoopsNeverCompleteUntilAskedAtTheEndOfTheLoop) {
    int completions = 0;
    Tween tween =
        FloatTween(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { ++completions; });
    // 510 frames are 10.2 s, which is ten full loops and 0.2 s of the eleventh.
    runtime.StepFrames(510);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_NEAR(value, 0.2f, 1e-3f);
    // An endless tween has no final loop, so Complete lands on the end of the current one.
    tween.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTimingTest, UnscaledTweensIgnoreTimeScaleAndPausedTweensWait) {
    float unscaled = 0.0f;
    Tweens::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUnscaledTime();
    Tween scaled = FloatTween(1.0f, 1.0f).SetEase(Ease::Linear);
    Engine::Time::SetTimeScale(0.0f);
    runtime.StepFrames(25);
    EXPECT_EQ(value, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    // Time runs again before the next check, so that only Pause can be holding the value at 0.
    Engine::Time::SetTimeScale(1.0f);
    scaled.Pause();
    runtime.StepFrames(10);
    EXPECT_EQ(value, 0.0f);
    scaled.Play();
    // Neither the stopped time nor the pause used up any of the duration, so all 50 frames remain.
    EXPECT_EQ(FramesUntilDone(scaled), 50);
}

TEST_F(TweenTimingTest, SnappingRoundsAndACurveReplacesTheEase) {
    Tween snapped = FloatTween(10.0f, 1.0f).SetEase(Ease::Linear).SetSnapping();
    runtime.StepFrames(12);  // 2.4 -> 2
    EXPECT_EQ(value, 2.0f);
    // Both tweens write value, so the first has to go before the second starts.
    snapped.Kill();

    value = 0.0f;
    // The curve rises to 1 at half time and falls back to 0. The tween therefore reaches 4 in the
    // middle and finishes on its start value, since the curve decides where it lands.
    Engine::AnimationCurve upAndBack(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    Tween curved = FloatTween(4.0f, 1.0f).SetEase(upAndBack);
    runtime.StepFrames(25);
    EXPECT_NEAR(value, 4.0f, 1e-4f);
    FramesUntilDone(curved);
    EXPECT_NEAR(value, 0.0f, 1e-5f);
}

TEST_F(TweenTimingTest, DestroyedTargetKillsSilentlyAndKillByTargetCounts) {
    auto* doomed = Engine::GameObject::Create("Doomed");
    auto* kept = Engine::GameObject::Create("Kept");
    int completions = 0;
    Tween dies = FloatTween(1.0f, 1.0f).SetTarget(doomed).OnComplete([&] { ++completions; });
    Tween a = FloatTween(1.0f, 1.0f).SetTarget(kept).OnComplete([&] { ++completions; });
    Tween b = FloatTween(1.0f, 1.0f).SetTarget(kept);
    EXPECT_TRUE(Tweens::IsTweening(kept));
    Engine::Object::DestroyImmediate(doomed);
    // The step gives the tween system a frame in which to drop the tween of the destroyed target.
    runtime.Step();
    EXPECT_FALSE(dies.IsActive());
    // Kills a and b and completes them, but only a has a callback; the one on doomed must not add
    // to the count.
    EXPECT_EQ(Tweens::Kill(kept, true), 2);
    EXPECT_FALSE(a.IsActive() || b.IsActive());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tweens::IsTweening(kept));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTimingTest, CanvasGroupFadeAndFloatVariablesLandOnTheirEnds) {
    auto* group = Engine::GameObject::Create("Logo")->AddComponent<Engine::CanvasGroup>();
    group->alpha = 0.0f;
    float variable = 4.0f;
    Tween fade = Engine::CanvasGroupTweens::Fade(*group, 1.0f, 0.5f).SetEase(Ease::Linear);
    // This overload takes the variable itself, which must outlive the tween. After 0.2 of 0.5 s it
    // is 4 - 8 * 0.4 = 0.8.
    Tweens::To(variable, -4.0f, 0.5f).SetEase(Ease::Linear);
    runtime.StepFrames(10);
    EXPECT_NEAR(group->alpha, 0.4f, 1e-5f);
    EXPECT_NEAR(variable, 0.8f, 1e-5f);
    EXPECT_EQ(FramesUntilDone(fade), 15);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(variable, -4.0f);
}

// Adds nothing of its own; it exists to give StartRoutine a component to run on.
class Waiter : public Engine::Behaviour {};

TEST_F(TweenTimingTest, ARoutineWaitsForCompletionOrForAKill) {
    auto* host = Engine::GameObject::Create("Host")->AddComponent<Waiter>();
    Tween finishes = FloatTween(1.0f, 0.5f);
    Tween killed = FloatTween(1.0f, 5.0f);
    int64_t resumedAfterFinish = 0, resumedAfterKill = 0;
    // The lambda captures nothing, because a coroutine can outlive its closure. t is copied into
    // the coroutine, while at is a reference, so the counters must outlive the routines.
    auto wait = [](Tween t, int64_t& at) -> Engine::Routine {
        co_await Tweens::WaitForCompletion(t);
        at = Engine::Time::frameCount();
    };
    host->StartRoutine(wait(finishes, resumedAfterFinish));
    host->StartRoutine(wait(killed, resumedAfterKill));
    runtime.StepFrames(30);
    // The tween itself ends on frame 25.
    EXPECT_EQ(resumedAfterFinish, 26);  // tweens step after routines: the wait sees it the frame after
    killed.Kill();
    runtime.Step();
    // killed would run for 250 frames, so resuming on frame 31 can only come from the kill after
    // frame 30.
    EXPECT_EQ(resumedAfterKill, 31);
}

}  // namespace
