#pragma once
// A handle to a tween: a value that moves from where it is to an end value over a
// duration, eased, then stops. Handles are small values; a killed tween's handle
// reads as inactive and every call on it does nothing.
//
//   Tween t = TransformTweens::Move(door.transform(), {0, 3, 0}, 1.5f)
//                 .SetEase(Ease::InOutQuad)
//                 .SetDelay(0.5f)
//                 .OnComplete([] { Log::Info("open"); });
//   t.Pause();  t.Play();
//   t.Kill();          // stops where it is; OnComplete does not run
//   t.Kill(true);      // jumps to the end, runs OnComplete, then stops
//   co_await Tweens::WaitForCompletion(t);    // inside a routine
//
// Defaults of a new tween: playing (auto-play), killed once complete (auto-kill),
// ease DefaultEase (OutQuad, see Ease.h), no delay, one loop, scaled game time.
// The start value is read when the delay is over. A tween with a target is killed
// silently (no OnComplete) once its target is destroyed; transform shortcuts use
// the transform as target. A tween inside a sequence is played by the sequence:
// its own play, pause and kill calls do nothing there.
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace Engine {

namespace TweenDetail {
struct TweenState;
}

class Tween {
public:
    /// No tween; inactive.
    Tween() = default;

    /// The ease of the tween.
    Tween& SetEase(Ease ease);
    /// A designer curve over 0..1 as the ease (copied).
    Tween& SetEase(const AnimationCurve& curve);
    /// Seconds to wait before starting (once, not per loop).
    Tween& SetDelay(float seconds);
    /// Plays loops times (-1: for ever), each loop restarting or going back and forth.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Reads the duration as units per second (degrees per second for rotations) once started.
    Tween& SetSpeedBased(bool speedBased = true);
    /// The object by which the tween is found and killed; its destruction kills the tween.
    Tween& SetTarget(const Object* target);
    /// Whether the tween is killed when complete (default true); else it stays, complete, until killed.
    Tween& SetAutoKill(bool autoKill);
    /// Advances by unscaled time (true) or by game time (false, the default).
    Tween& SetUnscaledTime(bool unscaled = true);
    /// Rounds the tweened values to whole numbers.
    Tween& SetSnapping(bool snapping = true);
    /// Runs callback when the tween reaches its end (not when it is killed without completing).
    Tween& OnComplete(std::function<void()> callback);

    /// Resumes a paused tween.
    Tween& Play();
    /// Stops advancing until Play.
    Tween& Pause();
    /// Stops the tween for good; with complete it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false);
    /// Jumps to the end values and runs OnComplete (then auto-kill applies).
    void Complete();

    /// Alive: not killed (a complete tween without auto-kill stays active).
    bool IsActive() const;
    /// Active, not paused and not complete.
    bool IsPlaying() const;
    /// Has reached its end.
    bool IsComplete() const;
    /// One loop in seconds (a speed until a speed-based tween starts).
    float Duration() const;
    /// Delay before the start, in seconds.
    float Delay() const;
    /// Seconds played, delay included.
    float Elapsed() const;
    /// Number of loops (-1: for ever).
    int Loops() const;
    /// The ease set with SetEase(Ease).
    Ease GetEase() const;
    /// True after SetSpeedBased(true).
    bool IsSpeedBased() const;
    /// The target's handle (null when none).
    ObjectHandle Target() const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween&) const = default;

    /// The handle of a pool record (used by the library).
    static Tween FromIndex(uint32_t index);
    /// Index of the pool record.
    uint32_t index() const { return _index; }

protected:
    /// The tween's record to read, or nullptr once killed.
    TweenDetail::TweenState* Slot() const;
    /// The tween's record to change (taken out of its batch), or nullptr once killed.
    TweenDetail::TweenState* Edit() const;

    uint32_t _index = 0;
    uint32_t _generation = 0;
};

}  // namespace Engine
