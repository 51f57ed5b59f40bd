/*
 * Builds sequences out of linear tweens and callbacks, steps the runtime in frames of 0.02 s and
 * compares the floats and the logged events with the timeline. Linear easing keeps each expected
 * value a plain fraction of the time played. Callbacks add their name and frame number to one
 * shared list, so a single comparison covers both order and timing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using Engine::Ease;
using Engine::Sequence;
using Engine::Tween;
using Engine::Tweens;

class SequenceTest : public TweenTesting::TweenFixture {
protected:
    float a = 0.0f, b = 0.0f, c = 0.0f;
    std::vector<std::string> events;

    // The getter and setter hold target by reference, so it must outlive the tween.
    Tween Linear(float& target, float end, float duration) {
        return Tweens::To<float>([&target] { return target; }, [&target](float v) { target = v; }, end,
                                 duration)
            .SetEase(Ease::Linear);
    }
    // The frame number is read when the callback runs, not when Note is called; what is copied
    // into the closure.
    auto Note(std::string what) {
        return [this, what] { events.push_back(what + "@" + std::to_string(Engine::Time::frameCount())); };
    }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksLandOnTheirFrames) {
    Sequence s = Tweens::MakeSequence();
    s.Join(Linear(a, 1.0f, 1.0f).OnComplete(Note("a")))       // empty sequence: at 0
        .Join(Linear(b, 1.0f, 0.5f).OnComplete(Note("b")))    // with a: 0..0.5
        .AppendInterval(0.2f)                                 // 1..1.2
        .AppendCallback(Note("callback"))                     // 1.2
        .Append(Linear(c, 1.0f, 1.0f).OnComplete(Note("c")))  // 1.2..2.2
        .InsertCallback(0.5f, Note("inserted"));
    s.OnComplete(Note("sequence"));
    // Three tweens and two callbacks; the interval adds length but is not counted as an item.
    EXPECT_EQ(s.ItemCount(), 5);
    EXPECT_FLOAT_EQ(s.Duration(), 2.2f);
    runtime.StepFrames(25);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 0.0f);
    runtime.StepFrames(85);  // 2.2 s
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(c, 1.0f);
    // Frames are seconds times 50: 1.2 s is frame 60 and 2.2 s is frame 110. Where two events
    // share a frame their order matters too: b ends before the callback inserted at 0.5 s, and c
    // before the whole sequence.
    EXPECT_EQ(events, (std::vector<std::string>{"b@25", "inserted@25", "a@50", "callback@60", "c@110",
                                                "sequence@110"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, InsertAtATimeAndJoinFollowsTheLastInsertedTween) {
    Sequence s = Tweens::MakeSequence();
    // Join starts b with a at 0.5 s, and Append waits for the longer of the two: a runs 0.5..1, b
    // 0.5..0.75, c 1..1.5.
    s.Insert(0.5f, Linear(a, 1.0f, 0.5f)).Join(Linear(b, 1.0f, 0.25f)).Append(Linear(c, 1.0f, 0.5f));
    runtime.StepFrames(25);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    runtime.StepFrames(13);  // 0.76 s
    EXPECT_NEAR(a, 0.52f, 1e-3f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 0.0f);
    // 1.5 s is 75 frames, of which 25 + 13 are already played.
    EXPECT_EQ(FramesUntilDone(s), 37);  // the appended tween ends at 1.5 s
    EXPECT_EQ(c, 1.0f);
}

TEST_F(SequenceTest, KillingASequenceKillsItsTweensWithoutTheirCompletions) {
    Tween inner = Linear(a, 1.0f, 1.0f).OnComplete(Note("inner"));
    Sequence s = Tweens::MakeSequence();
    s.Append(inner).AppendCallback(Note("callback")).OnComplete(Note("sequence"));
    inner.Kill();  // played by the sequence: ignored
    runtime.StepFrames(10);
    s.Kill();
    runtime.StepFrames(60);
    EXPECT_FALSE(inner.IsActive());
    EXPECT_TRUE(events.empty());
    EXPECT_NEAR(a, 0.2f, 1e-4f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, LoopingSequencesReplayTheirTweensAndCallbacks) {
    Sequence s = Tweens::MakeSequence();
    s.Append(Linear(a, 1.0f, 0.5f)).AppendCallback(Note("end")).SetLoops(3);
    runtime.StepFrames(60);  // 1.2 s: third loop, 0.2 s in
    // 0.2 s into a pass of 0.5 s gives 0.4, so a began again from 0 and not from the 1 it had
    // reached.
    EXPECT_NEAR(a, 0.4f, 1e-3f);
    EXPECT_EQ(events, (std::vector<std::string>{"end@25", "end@50"}));
    FramesUntilDone(s);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(a, 1.0f);
}

TEST_F(SequenceTest, YoyoSequencePlaysBackToTheStart) {
    Sequence s = Tweens::MakeSequence();
    s.Append(Linear(a, 1.0f, 0.5f)).Append(Linear(b, 1.0f, 0.5f)).SetLoops(2, Engine::LoopType::Yoyo);
    runtime.StepFrames(60);  // 1.2 s: going back, 0.8 s on the timeline
    // At 0.8 s on the timeline a's span (0..0.5) is not re-entered yet, while b is at (0.8 - 0.5)
    // / 0.5 = 0.6.
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.6f, 1e-3f);
    FramesUntilDone(s);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
}

TEST_F(SequenceTest, ATweenJoinsOneSequenceOnly) {
    Tween shared = Linear(a, 1.0f, 1.0f);
    Sequence first = Tweens::MakeSequence();
    Sequence second = Tweens::MakeSequence();
    first.Append(shared);
    // The first sequence keeps the tween; the second append adds nothing.
    second.Append(shared);
    EXPECT_EQ(first.ItemCount(), 1);
    EXPECT_EQ(second.ItemCount(), 0);
}

}  // namespace
