/*
 * Plays many tweens that share one ease and write mode as parallel arrays, where a lane is one
 * index across all of them. Add turns a tween's state into a lane timed against the batch clock,
 * Advance moves that clock and hands back the lanes that are due, and Write eases and writes the
 * rest in chunks. Remove only neutralises a lane, so the lane numbers kept in the manager's states
 * stay valid until Tidy compacts the arrays and renumbers them.
 */
#include "engine/tween/TweenBatch.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

#include "engine/tween/TweenManager.h"

namespace Engine::TweenDetail {

namespace {

/// Lanes eased into a stack buffer at a time before their values are written.
constexpr size_t ChunkLanes = 256;
// An infinite deadline is greater than any finite clock, so such a lane is not found due.
constexpr double Never = std::numeric_limits<double>::infinity();

// With the ease as a template argument, its selection inside Evaluate can be resolved at compile
// time, leaving a plain loop. The subtraction is done in double before narrowing, which keeps
// precision as the clock grows: clock 5.0, start 4.5 and inverse 0.5 give t = 0.25.
template <int E>
void EaseLanes(double clock, const double* start, const float* inverse, float* eased, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(clock - start[i]) * inverse[i];
        eased[i] = Easing::Evaluate(static_cast<Ease>(E), std::clamp(t, 0.0f, 1.0f));
    }
}

template <int... E>
constexpr auto EaseLoops(std::integer_sequence<int, E...>) {
    return std::array{&EaseLanes<E>...};
}

// Indexed by the numeric value of Ease. EaseCount is taken from InOutBounce, so that has to remain
// the last enumerator.
constexpr auto EaseLoopTable = EaseLoops(std::make_integer_sequence<int, EaseCount>{});

// The kinds are listed in WriteMode's enumerator order and must change together with it.
constexpr ValueKind KindOf(WriteMode mode) {
    constexpr ValueKind kinds[WriteModeCount] = {ValueKind::Float,   ValueKind::Float, ValueKind::Vector2,
                                                 ValueKind::Vector3, ValueKind::Color, ValueKind::Quaternion};
    return kinds[static_cast<int>(mode)];
}

/// Keeps the lanes listed in lanes, in that order, of an array of stride values per lane.
template <class T>
void Gather(std::vector<T>& values, size_t stride, const std::vector<uint32_t>& lanes,
            std::vector<std::byte>& scratch) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (stride == 0) return;
    const size_t bytes = stride * sizeof(T);
    scratch.resize(lanes.size() * bytes);
    // The copy goes through scratch because lanes may be in any order, and moving in place could
    // overwrite a lane not yet read. With stride 3, lanes {2, 0} take values 6..8, then 0..2.
    for (size_t j = 0; j < lanes.size(); ++j)
        std::memcpy(scratch.data() + j * bytes, values.data() + lanes[j] * stride, bytes);
    values.resize(lanes.size() * stride);
    if (!lanes.empty()) std::memcpy(values.data(), scratch.data(), scratch.size());
}

}  // namespace

TweenBatch::TweenBatch(Ease ease, WriteMode mode, bool unscaled)
    : _ease(EaseLoopTable[static_cast<int>(ease)]),
      _write(WriteLoopOf(mode)),
      _stride(static_cast<size_t>(Components(KindOf(mode)))),
      _variable(mode == WriteMode::Variable),
      _unscaled(unscaled) {}

template <WriteMode M>
void TweenBatch::WriteLanes(TweenBatch& batch, size_t begin, const float* eased, size_t count) {
    constexpr ValueKind kind = KindOf(M);
    constexpr size_t n = Components(kind);
    const float* from = batch._from.data() + begin * n;
    const float* to = batch._to.data() + begin * n;
    if constexpr (M == WriteMode::Variable) {
        float* const* out = batch._out.data() + begin;
        for (size_t i = 0; i < count; ++i) *out[i] = Mix(from[i], to[i], eased[i]);
    } else {
        // Room for one chunk, so count must not exceed ChunkLanes; Write keeps to that.
        float values[ChunkLanes * n];
        for (size_t i = 0; i < count; ++i)
            Interpolate<kind>(from + i * n, to + i * n, eased[i], values + i * n);
        ValueWriter* writers = batch._writers.data() + begin;
        // WriteLeading returns how many lanes it handled, and the loop relies on that being at
        // least 1 to move on.
        for (size_t i = 0; i < count;)
            i += ValueWriter::WriteLeading(writers + i, count - i, values + i * n, n);
    }
}

TweenBatch::WriteLoop TweenBatch::WriteLoopOf(WriteMode mode) {
    switch (mode) {
        case WriteMode::Variable:
            return &WriteLanes<WriteMode::Variable>;
        case WriteMode::Float:
            return &WriteLanes<WriteMode::Float>;
        case WriteMode::Vector2:
            return &WriteLanes<WriteMode::Vector2>;
        case WriteMode::Vector3:
            return &WriteLanes<WriteMode::Vector3>;
        case WriteMode::Color:
            return &WriteLanes<WriteMode::Color>;
        case WriteMode::Quaternion:
            return &WriteLanes<WriteMode::Quaternion>;
    }
    return &WriteLanes<WriteMode::Float>;
}

void TweenBatch::Add(TweenManager& manager, uint32_t slot, const TweenState& s) {
    // _ordered is the length of the leading part sorted by generation. It grows only while the
    // whole array is still sorted, so it has to be checked before the push.
    if (_ordered == _slot.size() && (_order.empty() || _order.back() < s.generation)) ++_ordered;
    // The start is placed on the batch clock, without the delay. At clock 10, position 1.5 and
    // delay 0.5 give start 9; a duration of 2 then ends at 11, less Tolerance.
    const double start = _clock - (s.position - s.delay);
    const double deadline = start + s.duration - Tolerance;
    _slot.push_back(slot);
    _order.push_back(s.generation);
    _start.push_back(start);
    _deadline.push_back(deadline);
    _inverse.push_back(s.inverseDuration);
    _from.insert(_from.end(), s.from, s.from + _stride);
    _to.insert(_to.end(), s.to, s.to + _stride);
    if (_variable) {
        _out.push_back(s.write.variable());
    } else {
        _writers.push_back(s.write);
    }
    _targets.push_back(s.target);
    if (s.target.index != 0) ++_targeted;
    _nextDeadline = std::min(_nextDeadline, deadline);
    manager.State(slot).lane = static_cast<uint32_t>(_slot.size() - 1);
}

// The lane must still be live, or _removed would count it twice. Write still runs over it,
// harmlessly: the zero inverse holds its progress at 0, and its output goes to _sink or a muted
// writer.
void TweenBatch::Remove(uint32_t lane) {
    _slot[lane] = NoSlot;
    _deadline[lane] = Never;
    _inverse[lane] = 0.0f;
    if (_variable) {
        _out[lane] = &_sink;
    } else {
        _writers[lane].Mute();
    }
    if (_targets[lane].index != 0) --_targeted;
    _targets[lane] = {};
    ++_removed;
}

void TweenBatch::Advance(double seconds, std::vector<DueTween>& due) {
    _clock += seconds;
    // _nextDeadline is never later than the earliest live deadline, so most calls can stop here.
    // Remove does not raise it, which costs at most an extra scan.
    if (_clock < _nextDeadline) return;
    _nextDeadline = Never;
    for (size_t i = 0; i < _slot.size(); ++i) {
        if (_deadline[i] <= _clock) {
            // The slot has to be recorded before Remove overwrites it with NoSlot. Remove erases
            // nothing, so the index stays valid.
            due.push_back({_slot[i], _order[i]});
            Remove(static_cast<uint32_t>(i));
        } else {
            _nextDeadline = std::min(_nextDeadline, _deadline[i]);
        }
    }
}

void TweenBatch::FindDeadTargets(std::vector<uint32_t>& dead) const {
    if (_targeted == 0) return;
    // Only reports the slots; the lanes stay as they are. Removed lanes have a cleared target and
    // are skipped.
    for (size_t i = 0; i < _targets.size(); ++i)
        if (_targets[i].index != 0 && !Object::Resolve(_targets[i])) dead.push_back(_slot[i]);
}

void TweenBatch::Write() {
    float eased[ChunkLanes];
    for (size_t begin = 0; begin < _slot.size(); begin += ChunkLanes) {
        // The last chunk may be short: 600 lanes are written as 256, 256 and 88.
        const size_t count = std::min(ChunkLanes, _slot.size() - begin);
        _ease(_clock, _start.data() + begin, _inverse.data() + begin, eased, count);
        _write(*this, begin, eased, count);
    }
}

void TweenBatch::Tidy(TweenManager& manager, TidyBuffers& buffers) {
    const size_t size = _slot.size();
    // Compacting waits until a quarter of the lanes are removed, but a lane out of order triggers
    // it at once. With 100 ordered lanes, 24 removed are left alone and 25 are compacted.
    if (_ordered == size && (_removed == 0 || _removed * 4 < size)) return;
    // The live lanes in order form one run; those that joined out of order are sorted into a
    // second run after it; merging the two gives the lanes to keep, oldest first.
    std::vector<uint32_t>& runs = buffers.runs;
    std::vector<uint32_t>& lanes = buffers.lanes;
    runs.clear();
    lanes.clear();
    for (uint32_t i = 0; i < size; ++i)
        if (_slot[i] != NoSlot) (i < _ordered ? runs : lanes).push_back(i);
    auto byAge = [this](uint32_t a, uint32_t b) { return _order[a] < _order[b]; };
    std::sort(lanes.begin(), lanes.end(), byAge);
    const auto second = static_cast<std::ptrdiff_t>(runs.size());
    // The sorted second run is copied behind the first, which frees lanes to receive the merged
    // result.
    runs.insert(runs.end(), lanes.begin(), lanes.end());
    lanes.resize(runs.size());
    std::merge(runs.begin(), runs.begin() + second, runs.begin() + second, runs.end(), lanes.begin(), byAge);
    EachArray([&](auto& values, size_t stride) { Gather(values, stride, lanes, buffers.scratch); });
    // Each lane has moved, so the lane number stored in its tween's state has to follow.
    for (size_t i = 0; i < _slot.size(); ++i) manager.State(_slot[i]).lane = static_cast<uint32_t>(i);
    _removed = 0;
    _ordered = _slot.size();
    // Starts and deadlines are relative to the clock, so it can return to zero only when no lane
    // is left.
    if (_slot.empty()) _clock = 0.0, _nextDeadline = Never;
}

}  // namespace Engine::TweenDetail
