/*
 * Keeps one process-wide clock that a frame driver advances and other code reads. BeginFrame moves
 * the frame clocks; while FixedStepDue then reports true, the driver wraps each step in
 * BeginFixedStep and EndFixedStep, which brings fixedTime up towards time. Between those two calls
 * deltaTime and time answer with fixed-step values, so the same game code can run in either kind
 * of update.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

namespace {

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 1.0f / 50.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double realtime = 0.0;
    float timeScale = 1.0f;
    int pauseHolds = 0;
    int64_t frameCount = 0;
    float maximumDeltaTime = 1.0f / 3.0f;
    bool inFixedStep = false;
};

TimeState& State() {
    static TimeState state;
    return state;
}

}  // namespace

float Time::deltaTime() {
    return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // The floor keeps the step positive; with a zero step fixedTime would not advance and a loop
    // on FixedStepDue would not end.
    State().fixedDeltaTime = std::max(seconds, 1e-4f);
}
float Time::time() {
    return static_cast<float>(State().inFixedStep ? State().fixedTime : State().time);
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::fixedTime() {
    return static_cast<float>(State().fixedTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(State().realtime);
}
float Time::timeScale() {
    return State().pauseHolds > 0 ? 0.0f : State().timeScale;
}
void Time::SetTimeScale(float scale) {
    State().timeScale = std::max(scale, 0.0f);
}
void Time::HoldPause() {
    ++State().pauseHolds;
}
void Time::ReleasePause() {
    State().pauseHolds = std::max(State().pauseHolds - 1, 0);
}
int64_t Time::frameCount() {
    return State().frameCount;
}
float Time::maximumDeltaTime() {
    return State().maximumDeltaTime;
}
bool Time::inFixedTimeStep() {
    return State().inFixedStep;
}

void Time::Reset() {
    State() = TimeState{};
}

void Time::BeginFrame(float unscaledFrameSeconds) {
    TimeState& s = State();
    float clipped = std::clamp(unscaledFrameSeconds, 0.0f, s.maximumDeltaTime);
    // Realtime takes the unclipped length: with the default maximum, a 2 s hitch adds 2 s here but
    // only 1/3 s to unscaledTime.
    s.realtime += unscaledFrameSeconds;
    s.unscaledDeltaTime = clipped;
    s.unscaledTime += clipped;
    // Goes through timeScale() rather than the stored field so that a held pause yields a zero
    // delta.
    s.deltaTime = clipped * timeScale();
    s.time += s.deltaTime;
    ++s.frameCount;
}

bool Time::FixedStepDue() {
    const TimeState& s = State();
    // The tolerance absorbs rounding in the summed steps. At time 0.05 with a 0.02 step, steps
    // start at 0 and 0.02; the remaining 0.01 waits for a later frame.
    return s.fixedTime + s.fixedDeltaTime <= s.time + 1e-6;
}

void Time::BeginFixedStep() {
    State().inFixedStep = true;
}

void Time::EndFixedStep() {
    State().inFixedStep = false;
    // Advances after the step has run, so code inside a step reads the time at which that step
    // starts.
    State().fixedTime += State().fixedDeltaTime;
}

}  // namespace Engine
