#pragma once
// A tween made of other tweens and callbacks placed on one timeline. The sequence
// plays them (their own play/pause/kill calls do nothing once inside), loops and
// completes as one tween; killing it kills them all.
//
//   Sequence s = Tweens::MakeSequence();
//   s.Append(TransformTweens::Move(t, a, 1.0f))        // 0..1 s
//    .Join(TransformTweens::Scale(t, {2, 2, 2}, 0.5f)) // 0..0.5 s, with the move
//    .AppendInterval(0.25f)                            // 1..1.25 s: nothing
//    .AppendCallback([] { Log::Info("halfway"); })     // at 1.25 s
//    .Append(TransformTweens::Move(t, b, 1.0f));       // 1.25..2.25 s
//
// Tweens must be added before the sequence and they have started; a tween joins
// one sequence only, and endless loops play once inside a sequence. A speed-based
// tween placed in a sequence reads its duration as seconds again.
#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {

class Sequence : public Tween {
public:
    /// No sequence; inactive.
    Sequence() = default;

    /// Adds tween at the end of the sequence.
    Sequence& Append(Tween tween);
    /// Adds tween at the start time of the last added tween (time 0 in an empty sequence).
    Sequence& Join(Tween tween);
    /// Adds tween at the given time in seconds.
    Sequence& Insert(float time, Tween tween);
    /// Adds a callback at the end of the sequence.
    Sequence& AppendCallback(std::function<void()> callback);
    /// Adds a callback at the given time in seconds.
    Sequence& InsertCallback(float time, std::function<void()> callback);
    /// Adds seconds of nothing at the end.
    Sequence& AppendInterval(float seconds);
    /// Tweens and callbacks placed so far.
    int ItemCount() const;

    /// The handle of a sequence record (used by the library).
    static Sequence FromIndex(uint32_t index);
};

}  // namespace Engine
