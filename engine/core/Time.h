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
    /// The scale game time runs at: 0 while any pause is held, else the scale last set.
    static float timeScale();
    /// Sets the scale kept for when no pause is held; 0 pauses game time, unscaled time and realtime go on.
    static void SetTimeScale(float scale);
    /// Pauses game time until the matching ReleasePause. Holds count, so pauses of separate owners
    /// (focus, a settings panel, an overlay) may begin and end in any order.
    static void HoldPause();
    /// Ends one HoldPause; a release without a hold is ignored.
    static void ReleasePause();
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
