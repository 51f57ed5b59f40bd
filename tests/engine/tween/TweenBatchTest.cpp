// Running tweens are stepped in batches; these cases change, kill and reorder tweens
// while they sit there, and check that each one still lands where and when it should.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/Time.h"
#include "tests/engine/tween/TweenFixture.h"
#include "tests/support/CountingAllocator.h"

namespace {

using Engine::Ease;
using Engine::Tween;
using Engine::Tweens;

class TweenBatchTest : public TweenTesting::TweenFixture {
protected:
    /// A linear tween of target written through a getter and a setter of one kind for every target.
    static Tween Linear(float& target, float end, float duration) {
        return Tweens::To<float>([&target] { return target; }, [&target](float v) { target = v; }, end,
                                 duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(TweenBatchTest, ChangesToARunningTweenKeepItsProgress) {
    Tween tween = FloatTween(1.0f, 1.0f).SetEase(Ease::Linear);
    runtime.StepFrames(25);
    EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-5f);
    tween.SetEase(Ease::InQuad);
    runtime.Step();
    EXPECT_NEAR(value, 0.52f * 0.52f, 1e-5f);
    tween.Pause();
    runtime.StepFrames(10);
    EXPECT_NEAR(tween.Elapsed(), 0.52f, 1e-5f);
    tween.Play().SetUnscaledTime();
    Engine::Time::SetTimeScale(0.0f);
    runtime.StepFrames(4);
    EXPECT_NEAR(value, 0.6f * 0.6f, 1e-5f);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(FramesUntilDone(tween), 20);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenBatchTest, ValuesOfSeveralFloatsAreHalfWayAtHalfTimeAndLandOnTheirEnds) {
    // Two tweens of each kind, so that the second of a batch reads its own values.
    std::array<Engine::Vector2, 2> points{};
    std::array<Engine::Color, 2> colors{Engine::Color{0.0f, 0.0f, 0.0f, 0.0f},
                                        Engine::Color{0.0f, 0.0f, 0.0f, 0.0f}};
    const std::array<Engine::Vector2, 2> pointEnds{Engine::Vector2{2.0f, -4.0f}, Engine::Vector2{6.0f, 8.0f}};
    const std::array<Engine::Color, 2> colorEnds{Engine::Color{1.0f, 0.5f, 0.25f, 1.0f},
                                                 Engine::Color{0.2f, 0.4f, 0.6f, 0.8f}};
    for (int i = 0; i < 2; ++i) {
        Tweens::To<Engine::Vector2>([&points, i] { return points[i]; },
                                    [&points, i](Engine::Vector2 v) { points[i] = v; }, pointEnds[i], 1.0f)
            .SetEase(Ease::Linear);
        Tweens::To<Engine::Color>([&colors, i] { return colors[i]; },
                                  [&colors, i](Engine::Color c) { colors[i] = c; }, colorEnds[i], 1.0f)
            .SetEase(Ease::Linear);
    }
    for (float part : {0.5f, 1.0f}) {
        runtime.StepFrames(25);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(points[i].x, part * pointEnds[i].x, 1e-5f);
            EXPECT_NEAR(points[i].y, part * pointEnds[i].y, 1e-5f);
            EXPECT_NEAR(colors[i].r, part * colorEnds[i].r, 1e-5f);
            EXPECT_NEAR(colors[i].g, part * colorEnds[i].g, 1e-5f);
            EXPECT_NEAR(colors[i].b, part * colorEnds[i].b, 1e-5f);
            EXPECT_NEAR(colors[i].a, part * colorEnds[i].a, 1e-5f);
        }
    }
}

TEST_F(TweenBatchTest, TweensKilledOrStartedOutOfOrderLeaveTheOthersOnTheirFrames) {
    // Delayed tweens made first join the batch after later ones. Every third is killed after
    // 8 frames, enough for the batch to drop them and move the rest; some moved ones are
    // killed a frame later.
    constexpr int Count = 36;
    std::array<float, Count> values{};
    std::array<int, Count> completedAt{};
    std::array<Tween, Count> tweens;
    auto delayOf = [](int i) { return i < Count / 2 ? 0.1f : 0.0f; };
    auto durationOf = [](int i) { return 0.2f * static_cast<float>(i % 4 + 1); };
    auto killedAt = [](int i) { return i % 3 == 0 ? 8 : (i % 3 == 1 && i % 2 == 0 ? 9 : 0); };
    auto valueAt = [&](int i, int frame) {
        const float played = std::max(static_cast<float>(frame) / 50.0f - delayOf(i), 0.0f);
        return static_cast<float>(i + 1) * std::min(played / durationOf(i), 1.0f);
    };
    auto shownAt = [&](int i, int frame) {
        return valueAt(i, killedAt(i) != 0 ? std::min(frame, killedAt(i)) : frame);
    };
    for (int i = 0; i < Count; ++i)
        tweens[i] =
            Linear(values[i], static_cast<float>(i + 1), durationOf(i))
                .SetDelay(delayOf(i))
                .OnComplete([&, i] { completedAt[i] = static_cast<int>(Engine::Time::frameCount()); });
    const int start = static_cast<int>(Engine::Time::frameCount());
    for (int frame = 1; frame <= 70; ++frame) {
        runtime.Step();
        for (int i = 0; i < Count; ++i)
            if (killedAt(i) == frame) tweens[i].Kill();
        if (frame == 9) {
            for (int i = 0; i < Count; ++i) EXPECT_NEAR(values[i], shownAt(i, 9), 1e-4f) << i;
        }
    }
    for (int i = 0; i < Count; ++i) {
        SCOPED_TRACE(i);
        if (killedAt(i) != 0) {
            EXPECT_EQ(completedAt[i], 0);
            EXPECT_NEAR(values[i], shownAt(i, 70), 1e-4f);
        } else {
            EXPECT_EQ(completedAt[i] - start, std::lround((delayOf(i) + durationOf(i)) * 50.0f));
            EXPECT_EQ(values[i], static_cast<float>(i + 1));
        }
    }
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenBatchTest, TheLaterMadeOfTwoTweensOfOneValueWinsEvenAfterTheEarlierIsPausedAndPlayed) {
    Tween first = Linear(value, 10.0f, 1.0f);
    Tween second = Linear(value, -10.0f, 1.0f);
    auto secondAt = [](int frame) {
        return 0.2f - 10.2f * static_cast<float>(frame) / 50.0f;
    };  // starts on first's 0.2
    runtime.StepFrames(10);
    EXPECT_NEAR(value, secondAt(10), 1e-4f);
    first.Pause();
    runtime.Step();
    first.Play();
    runtime.StepFrames(4);
    EXPECT_NEAR(value, secondAt(15), 1e-4f);
    second.Kill();
    runtime.Step();
    EXPECT_NEAR(value, 10.0f * 15.0f / 50.0f, 1e-4f);  // first read 0 at its start, paused for a frame
}

/// A float whose setter also runs a hook: tweens of Watched share one kind of setter.
struct Watched {
    float value = 0.0f;
    std::function<void(float)> onWrite;
};

Tween Watch(Watched& w, float duration) {
    return Tweens::To<float>([&w] { return w.value; },
                             [&w](float v) {
                                 w.value = v;
                                 if (w.onWrite) w.onWrite(v);
                             },
                             1.0f, duration)
        .SetEase(Ease::Linear);
}

TEST_F(TweenBatchTest, ASetterMayKillAndPauseOtherTweensWhileTheFrameIsWritten) {
    Watched killer, killed, paused;
    int completions = 0;
    bool fired = false;
    Tween victim, sleeper;
    killer.onWrite = [&](float v) {
        if (v < 0.5f || std::exchange(fired, true)) return;
        victim.Kill();
        sleeper.Pause();
    };
    Watch(killer, 1.0f);
    victim = Watch(killed, 1.0f).OnComplete([&] { ++completions; });
    sleeper = Watch(paused, 0.5f).OnComplete([&] { ++completions; });  // due on that same frame
    runtime.StepFrames(25);
    EXPECT_NEAR(killed.value, 0.48f, 1e-5f);  // killed before its write of the frame
    EXPECT_FALSE(victim.IsActive());
    EXPECT_NEAR(paused.value, 0.96f, 1e-5f);
    EXPECT_FALSE(sleeper.IsPlaying());
    EXPECT_NEAR(sleeper.Elapsed(), 0.5f, 1e-5f);
    runtime.StepFrames(5);
    EXPECT_EQ(completions, 0);
    sleeper.Play();
    runtime.Step();
    EXPECT_EQ(paused.value, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenBatchTest, ABatchDroppingAsManyLanesAsAnotherDidBeforeAllocatesNothing) {
    // Every batch has run at its largest size once; the one that now drops lanes never had to
    // before, at that size.
    constexpr int Count = 300;
    std::array<float, Count> values{};
    std::array<Tween, Count> tweens;
    auto start = [&](Ease ease, float duration) {
        for (int i = 0; i < Count; ++i) tweens[i] = Linear(values[i], 1.0f, duration).SetEase(ease);
        runtime.Step();
    };
    auto killEveryThird = [&] {
        for (int i = 0; i < Count; i += 3) tweens[i].Kill();
        runtime.Step();
    };
    start(Ease::OutQuad, 0.1f);  // all end together: this batch empties without dropping lanes
    runtime.StepFrames(10);
    start(Ease::InQuad, 10.0f);
    killEveryThird();
    for (Tween& tween : tweens) tween.Kill();
    runtime.Step();
    HoneyTest::AllocationCounter counter;
    start(Ease::OutQuad, 10.0f);
    killEveryThird();
    EXPECT_EQ(counter.count(), 0u);
    EXPECT_EQ(Tweens::ActiveCount(), Count - Count / 3);
}

}  // namespace
