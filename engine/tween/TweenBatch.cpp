#include "engine/tween/TweenBatch.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "engine/tween/TweenManager.h"

namespace Engine::TweenDetail {

namespace {

/// Lanes eased into a stack buffer at a time before their values are written.
constexpr size_t ChunkLanes = 256;
constexpr double Never = std::numeric_limits<double>::infinity();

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

constexpr auto EaseLoopTable = EaseLoops(std::make_integer_sequence<int, EaseCount>{});

constexpr ValueKind KindOf(WriteMode mode) {
    constexpr ValueKind kinds[WriteModeCount] = {ValueKind::Float,   ValueKind::Float, ValueKind::Vector2,
                                                 ValueKind::Vector3, ValueKind::Color, ValueKind::Quaternion};
    return kinds[static_cast<int>(mode)];
}

template <class T>
void InsertLane(std::vector<T>& values, size_t lane, size_t stride, const T* value) {
    values.insert(values.begin() + static_cast<std::ptrdiff_t>(lane * stride), value, value + stride);
}

/// Moves lane from to lane to, stride values each.
template <class T>
void MoveLane(std::vector<T>& values, size_t from, size_t to, size_t stride) {
    std::copy_n(values.begin() + static_cast<std::ptrdiff_t>(from * stride), stride,
                values.begin() + static_cast<std::ptrdiff_t>(to * stride));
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
        float values[ChunkLanes * n];
        for (size_t i = 0; i < count; ++i) Interpolate<kind>(from + i * n, to + i * n, eased[i], values + i * n);
        ValueWriter* writers = batch._writers.data() + begin;
        for (size_t i = 0; i < count;) i += ValueWriter::WriteLeading(writers + i, count - i, values + i * n, n);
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
    const size_t lane = static_cast<size_t>(std::upper_bound(_order.begin(), _order.end(), s.generation) -
                                            _order.begin());
    const double start = _clock - (s.position - s.delay);
    const double deadline = start + s.duration - Tolerance;
    float* out = _variable ? s.write.variable() : nullptr;
    InsertLane(_slot, lane, 1, &slot);
    InsertLane(_order, lane, 1, &s.generation);
    InsertLane(_start, lane, 1, &start);
    InsertLane(_deadline, lane, 1, &deadline);
    InsertLane(_inverse, lane, 1, &s.inverseDuration);
    InsertLane(_from, lane, _stride, s.from);
    InsertLane(_to, lane, _stride, s.to);
    InsertLane(_out, lane, OutStride(), &out);
    InsertLane(_writers, lane, WriterStride(), &s.write);
    InsertLane(_targets, lane, 1, &s.target);
    if (s.target.index != 0) ++_targeted;
    _nextDeadline = std::min(_nextDeadline, deadline);
    for (size_t i = lane; i < _slot.size(); ++i)
        if (_slot[i] != NoSlot) manager.State(_slot[i]).lane = static_cast<uint32_t>(i);
}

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
    if (_clock < _nextDeadline) return;
    _nextDeadline = Never;
    for (size_t i = 0; i < _slot.size(); ++i) {
        if (_deadline[i] <= _clock) {
            due.push_back({_slot[i], _order[i]});
            Remove(static_cast<uint32_t>(i));
        } else {
            _nextDeadline = std::min(_nextDeadline, _deadline[i]);
        }
    }
}

void TweenBatch::FindDeadTargets(std::vector<uint32_t>& dead) const {
    if (_targeted == 0) return;
    for (size_t i = 0; i < _targets.size(); ++i)
        if (_targets[i].index != 0 && !Object::Resolve(_targets[i])) dead.push_back(_slot[i]);
}

void TweenBatch::Write() {
    float eased[ChunkLanes];
    for (size_t begin = 0; begin < _slot.size(); begin += ChunkLanes) {
        const size_t count = std::min(ChunkLanes, _slot.size() - begin);
        _ease(_clock, _start.data() + begin, _inverse.data() + begin, eased, count);
        _write(*this, begin, eased, count);
    }
}

void TweenBatch::Compact(TweenManager& manager) {
    if (_removed == 0 || _removed * 4 < _slot.size()) return;
    size_t kept = 0;
    for (size_t i = 0; i < _slot.size(); ++i) {
        if (_slot[i] == NoSlot) continue;
        if (kept != i) {
            EachArray([&](auto& values, size_t stride) { MoveLane(values, i, kept, stride); });
            manager.State(_slot[kept]).lane = static_cast<uint32_t>(kept);
        }
        ++kept;
    }
    EachArray([&](auto& values, size_t stride) { values.resize(kept * stride); });
    _removed = 0;
    if (kept == 0) _clock = 0.0, _nextDeadline = Never;
}

}  // namespace Engine::TweenDetail
