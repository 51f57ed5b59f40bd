#pragma once
// Frame and fixed-step timing. Inside a fixed step deltaTime is the step.
#include <cstdint>

namespace Engine {

class Time {
public:
    /// Scaled seconds of the current frame (of the current step inside a fixed step).
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    /// Scaled seconds since start-up, at the beginning of this frame.
    static float time();
    static float unscaledTime();
    /// Scaled time of the current fixed step.
    static float fixedTime();
    /// Unscaled seconds since start-up; headless runs advance it by their fixed frame time.
    static float realtimeSinceStartup();
    static float timeScale();
    /// 0 pauses game time; unscaled time and realtime go on.
    static void SetTimeScale(float scale);
    static int64_t frameCount();
    /// Longest frame the game time advances by (longer frames are clipped).
    static float maximumDeltaTime();
    static bool inFixedTimeStep();

private:
    friend class Runtime;
    static void Reset();
    static void BeginFrame(float unscaledFrameSeconds);
    static bool FixedStepDue();  // the next fixed step's time has been reached
    static void BeginFixedStep();
    static void EndFixedStep();
};

}  // namespace Engine
