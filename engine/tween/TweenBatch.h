#pragma once
// The running tweens that share an ease, a way of writing their value and a clock
// (game or unscaled time), packed as parallel arrays in the order they were made.
// Batches are kept behind pointers: removed variable lanes write to the batch itself.
// One frame is a few loops over those arrays: advance the shared clock, hand back the
// lanes that reach their end, then ease and write every lane with the ease and the
// value kind fixed for the whole loop. A removed lane keeps its place, writing
// nowhere, until enough of them gather to be dropped; a tween that joins after
// younger ones (it had a delay, or was paused) is put back in place before the next
// write, so of two tweens of one value the one made later wins. Nothing moves while
// values are being written, so setters may play, pause or kill tweens.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSlot.h"

namespace Engine {
class TweenManager;
}

namespace Engine::TweenDetail {

/// How a batch writes values: into a float variable, or through the setter as a value of a kind.
enum class WriteMode : uint8_t { Variable, Float, Vector2, Vector3, Color, Quaternion };
/// Number of write modes.
inline constexpr int WriteModeCount = 6;

/// The record of a lane that reached its end in this frame's step.
struct DueTween {
    uint32_t slot;
    uint32_t generation;
};

/// Tidy's working lists, shared by all of a manager's batches: their capacity grows to the largest
/// batch once, instead of to every batch's own size, so a steady churn allocates nothing.
struct TidyBuffers {
    std::vector<uint32_t> lanes;
    std::vector<uint32_t> runs;
    std::vector<std::byte> scratch;
};

class TweenBatch {
public:
    /// An empty batch of tweens eased by ease, written as mode, on unscaled or game time.
    TweenBatch(Ease ease, WriteMode mode, bool unscaled);

    /// Whether the batch runs on unscaled time.
    bool unscaled() const { return _unscaled; }
    /// Adds the started tween of record s at slot as the last lane and links the record to it.
    void Add(TweenManager& manager, uint32_t slot, const TweenState& s);
    /// Stops stepping lane; it stays in place, writing nowhere, until Tidy.
    void Remove(uint32_t lane);
    /// Seconds lane has played since its delay ended.
    double Played(uint32_t lane) const { return _clock - _start[lane]; }
    /// Moves the clock by seconds; lanes that reach their end are removed and added to due.
    void Advance(double seconds, std::vector<DueTween>& due);
    /// Adds the slots of lanes whose target was destroyed to dead.
    void FindDeadTargets(std::vector<uint32_t>& dead) const;
    /// Eases and writes the value of every lane.
    void Write();
    /// Puts lanes added out of order back in the order made and drops removed lanes once they
    /// are a quarter of the batch (or when reordering anyway); relinks moved lanes. Not while writing.
    void Tidy(TweenManager& manager, TidyBuffers& buffers);

private:
    using EaseLoop = void (*)(double clock, const double* start, const float* inverse, float* eased,
                              size_t count);
    using WriteLoop = void (*)(TweenBatch& batch, size_t begin, const float* eased, size_t count);

    template <WriteMode M>
    static void WriteLanes(TweenBatch& batch, size_t begin, const float* eased, size_t count);
    static WriteLoop WriteLoopOf(WriteMode mode);
    size_t OutStride() const { return _variable ? 1 : 0; }
    size_t WriterStride() const { return _variable ? 0 : 1; }
    /// Calls f(array, values per lane) for every per-lane array.
    template <class F>
    void EachArray(F f) {
        f(_slot, 1), f(_order, 1), f(_start, 1), f(_deadline, 1), f(_inverse, 1), f(_targets, 1);
        f(_from, _stride), f(_to, _stride), f(_out, OutStride()), f(_writers, WriterStride());
    }

    EaseLoop _ease;
    WriteLoop _write;
    size_t _stride;  ///< floats per value in _from and _to
    bool _variable;  ///< lanes write through _out, not _writers
    bool _unscaled;
    double _clock = 0.0;  ///< seconds this batch has run since it was last empty
    double _nextDeadline = std::numeric_limits<double>::infinity();
    size_t _ordered = 0;  ///< leading lanes known to be in the order made
    size_t _removed = 0;
    size_t _targeted = 0;
    float _sink = 0.0f;             ///< where removed variable lanes write
    std::vector<uint32_t> _slot;    ///< NoSlot once removed
    std::vector<uint32_t> _order;   ///< generation: the order tweens were made in
    std::vector<double> _start;     ///< clock when the delay ended
    std::vector<double> _deadline;  ///< clock at which the lane reaches its end
    std::vector<float> _inverse;    ///< 1 / duration
    std::vector<float> _from;
    std::vector<float> _to;
    std::vector<float*> _out;
    std::vector<ValueWriter> _writers;
    std::vector<ObjectHandle> _targets;
};

}  // namespace Engine::TweenDetail
