/*
 * Checks when coroutine routines run, pause and end. A test starts a routine on a host component,
 * where it runs at once up to its first unfinished wait, then steps the runtime in frames of 0.02
 * s and reads the counters, flags or trace that the routine writes. Time therefore moves only
 * through Step and StepFrames, and the expected values follow from counting frames.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace {

using Engine::GameObject;
using Engine::Routine;

// Adds nothing to Behaviour. It serves as the owner whose disabling, deactivation and destruction
// are played against its routines.
class Host : public Engine::Behaviour {};

class RoutineTest : public ::testing::Test {
protected:
    Engine::Runtime runtime{{.frameTime = 0.02f, .fixedDeltaTime = 0.02f}};
    // Members are initialised in declaration order, so the runtime already exists when this object
    // is created. Keep it below the runtime.
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    std::vector<std::string> trace;

    // Writes the frame number on both sides of the wait, so the trace shows in which frame the
    // routine was resumed.
    Routine Waits(float seconds) {
        trace.push_back("begin@" + std::to_string(Engine::Time::frameCount()));
        co_await Engine::WaitForSeconds(seconds);
        trace.push_back("end@" + std::to_string(Engine::Time::frameCount()));
    }
};

TEST_F(RoutineTest, RunsAtOnceUntilFirstWaitThenResumesWhenTimeHasPassed) {
    runtime.Step();  // frame 1, t = 0.02
    // The wait begins at t = 0.02 and is due at 0.12, which is frame 6.
    host->StartRoutine(Waits(0.1f));
    EXPECT_EQ(trace, (std::vector<std::string>{"begin@1"}));
    runtime.StepFrames(4);  // t = 0.10: not yet 0.12
    EXPECT_EQ(trace.size(), 1u);
    runtime.Step();  // frame 6, t = 0.12
    EXPECT_EQ(trace.back(), "end@6");
    EXPECT_EQ(runtime.routineCount(), 0u);
}

TEST_F(RoutineTest, GameTimeWaitsFreezeWithTimeScaleButRealtimeWaitsGoOn) {
    bool game = false, real = false;
    // The captures live in the lambda object, not in the coroutine's own frame. The lambda must
    // therefore stay a named local that outlives the frames in which its routine runs.
    auto gameWait = [&]() -> Routine {
        co_await Engine::WaitForSeconds(0.05f);
        game = true;
    };
    auto realWait = [&]() -> Routine {
        co_await Engine::WaitForSecondsRealtime(0.05f);
        real = true;
    };
    host->StartRoutine(gameWait());
    host->StartRoutine(realWait());
    // Five frames are 0.10 s of real time, twice the wait, while game time stands still.
    Engine::Time::SetTimeScale(0.0f);
    runtime.StepFrames(5);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    // Three frames at normal scale add 0.06 s of game time, enough for the 0.05 s wait.
    Engine::Time::SetTimeScale(1.0f);
    runtime.StepFrames(3);
    EXPECT_TRUE(game);
}

TEST_F(RoutineTest, NextFrameAndWaitUntil) {
    int steps = 0;
    bool flag = false;
    auto routine = [&]() -> Routine {
        co_await Engine::NextFrame();
        ++steps;
        co_await Engine::WaitUntil{[&] { return flag; }};
        ++steps;
        co_await Engine::WaitUntil{[] { return true; }};  // already true: no frame lost
        ++steps;
    };
    host->StartRoutine(routine());
    EXPECT_EQ(steps, 0);
    runtime.Step();
    EXPECT_EQ(steps, 1);
    runtime.StepFrames(3);
    EXPECT_EQ(steps, 1);
    // One step now takes the count from 1 to 3: the flag ends the first WaitUntil, and the second
    // one passes without waiting.
    flag = true;
    runtime.Step();
    EXPECT_EQ(steps, 3);
}

TEST_F(RoutineTest, ChildRoutineThatDoesNotWaitCostsNoFrame) {
    std::vector<int> order;
    auto child = [&](bool waits) -> Routine {
        order.push_back(1);
        if (waits) co_await Engine::NextFrame();
        order.push_back(2);
    };
    auto parent = [&]() -> Routine {
        co_await child(false);
        order.push_back(3);
        co_await child(true);
        order.push_back(4);
    };
    host->StartRoutine(parent());
    // All four entries are made inside StartRoutine: 1 and 2 by the first child, 3 by the parent,
    // and 1 by the second child before it waits.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 1}));
    runtime.Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 1, 2, 4}));  // parent resumes the moment the child ends
}

TEST_F(RoutineTest, EndsWhenHostDestroyedOrObjectDeactivatedButNotWhenDisabled) {
    int ticks = 0;
    auto ticker = [&]() -> Routine {
        for (;;) {
            co_await Engine::NextFrame();
            ++ticks;
        }
    };
    host->StartRoutine(ticker());
    host->SetEnabled(false);
    runtime.StepFrames(2);
    EXPECT_EQ(ticks, 2);  // a disabled host keeps its routines
    host->SetEnabled(true);

    // Off and on again with no frame in between is still enough to end the routine.
    host->gameObject().SetActive(false);
    host->gameObject().SetActive(true);
    runtime.StepFrames(2);
    EXPECT_EQ(ticks, 2);  // deactivation ended it for good

    // A new routine from the same lambda shows that the reactivated host can run routines again.
    host->StartRoutine(ticker());
    runtime.Step();
    EXPECT_EQ(ticks, 3);
    Engine::Object::DestroyImmediate(&host->gameObject());
    runtime.StepFrames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(runtime.routineCount(), 0u);
}

TEST_F(RoutineTest, DestroyMidWaitNeverResumes) {
    bool resumed = false;
    auto routine = [&]() -> Routine {
        co_await Engine::WaitForSeconds(0.05f);
        resumed = true;
    };
    host->StartRoutine(routine());
    runtime.Step();
    Engine::Object::Destroy(host);
    // The host goes at the end of the first of these frames, at t = 0.04, before the wait is due
    // at 0.05. The remaining frames run well past that time.
    runtime.StepFrames(10);
    EXPECT_FALSE(resumed);
}

TEST_F(RoutineTest, ExceptionEndsRoutineAndIsLogged) {
    Engine::CaptureLogSink log;
    int after = 0;
    auto failing = [&]() -> Routine {
        co_await Engine::NextFrame();
        throw std::runtime_error("boom");
    };
    auto parent = [&]() -> Routine {
        co_await failing();
        ++after;
    };
    host->StartRoutine(parent());
    runtime.StepFrames(3);
    // The exception does not resume the parent after its co_await. The whole chain ends, with a
    // single log entry.
    EXPECT_EQ(after, 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "boom"), 1);
    EXPECT_EQ(runtime.routineCount(), 0u);
}

TEST_F(RoutineTest, StopRoutineAndStopFromInside) {
    int ticks = 0;
    // Captured by reference and assigned only when StartRoutine returns, so the routine must not
    // use it before its first wait.
    Engine::RoutineHandle self;
    auto stopsItself = [&]() -> Routine {
        ++ticks;
        co_await Engine::NextFrame();
        ++ticks;
        // The routine stops itself while its own body is running. The count ends at 2, so the code
        // after the following wait is never reached.
        host->StopRoutine(self);
        co_await Engine::NextFrame();
        ++ticks;
    };
    self = host->StartRoutine(stopsItself());
    EXPECT_TRUE(runtime.IsRoutineRunning(self));
    runtime.StepFrames(3);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(runtime.IsRoutineRunning(self));
}

}  // namespace
