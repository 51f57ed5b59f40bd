#pragma once
// The pooled records behind a Tween handle: the state of each tween and the extras
// that only starts, loops, sequences and callbacks use. Running simple tweens are
// also copied into packed batches (TweenBatch.h), which step them every frame.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenValue.h"
#include "engine/tween/ValueWriter.h"

namespace Engine::TweenDetail {

enum StateFlag : uint16_t {
    Alive = 1 << 0,       ///< in use: not killed
    Playing = 1 << 1,     ///< advanced by the manager (roots only)
    Started = 1 << 2,     ///< start values read, delay over
    Completed = 1 << 3,   ///< reached its end
    AutoKill = 1 << 4,    ///< killed when it completes
    Unscaled = 1 << 5,    ///< advanced by unscaled time
    SpeedBased = 1 << 6,  ///< duration is a speed until it starts
    Snapping = 1 << 7,    ///< values rounded to whole numbers
    Nested = 1 << 8,      ///< owned by a sequence
    CustomEase = 1 << 9,  ///< eased by the extras' curve instead of ease
    Fresh = 1 << 10,      ///< made during the current frame: first advanced in the next one
    Direct = 1 << 11,     ///< writes a float variable (ValueWriter::BindDirect)
    Hot = 1 << 12,        ///< stepped by a batch (TweenBatch.h); its position lives there
};

/// No record (a callback item of a sequence).
inline constexpr uint32_t NoSlot = UINT32_MAX;
/// Time slack when deciding that an end was reached: frame times summed in floats drift.
inline constexpr double Tolerance = 1e-5;

/// The state of one tween: timing, flags, values and setter.
struct TweenState {
    double position = 0.0;  ///< seconds played, delay included (the batch's while Hot)
    float delay = 0.0f;
    float duration = 0.0f;         ///< one loop, in seconds (a speed before a speed-based start)
    float inverseDuration = 0.0f;  ///< 1 / duration once started (0 for no duration)
    uint32_t generation = 0;
    int32_t loops = 1;  ///< -1 repeats for ever
    uint16_t flags = 0;
    Ease ease = DefaultEase;
    ValueKind kind = ValueKind::Float;
    ObjectHandle target;
    uint16_t batch = 0;  ///< while Hot: the batch and the lane in it
    uint32_t lane = 0;
    float from[4] = {};
    float to[4] = {};
    ValueWriter write;

    bool Has(uint16_t flag) const { return (flags & flag) != 0; }
    void Set(uint16_t flag, bool on) { flags = on ? (flags | flag) : (flags & ~flag); }
};

/// A tween or callback placed at a time inside a sequence.
struct SequenceItem {
    double time = 0.0;
    uint32_t child = NoSlot;
    std::function<void()> callback;
};

/// What a tween needs beyond its per-frame state.
struct TweenExtras {
    LoopType loopType = LoopType::Restart;
    float jumpPower = 0.0f;
    int32_t jumpCount = 0;
    double rendered = -1.0;  ///< sequences: playhead inside the current loop (-1 before a loop begins)
    int32_t loopIndex = 0;   ///< sequences: loop of that playhead
    double lastInsertTime = 0.0;
    std::function<void(float*)> read;
    std::function<void()> onComplete;
    AnimationCurve curve;
    std::vector<SequenceItem> items;
};

}  // namespace Engine::TweenDetail
