// Playing tweens: the per-frame step (batches of hot tweens, then the others one
// by one), moving a tween to a time, easing, writing values, and the timeline of sequences.
#include <algorithm>
#include <cmath>

#include "engine/tween/TweenManager.h"

namespace Engine {

using namespace TweenDetail;

namespace {

/// Number of batch keys: every ease, write mode and clock.
constexpr size_t BatchKeyCount = static_cast<size_t>(EaseCount) * WriteModeCount * 2;

// Only a directly bound float gets Variable. Default stands for rotations: Jump and Sequence would
// land there too, but CanHeat keeps both out of batches.
WriteMode WriteModeOf(const TweenState& s) {
    switch (s.kind) {
        case ValueKind::Float:
            return s.Has(Direct) ? WriteMode::Variable : WriteMode::Float;
        case ValueKind::Vector2:
            return WriteMode::Vector2;
        case ValueKind::Vector3:
            return WriteMode::Vector3;
        case ValueKind::Color:
            return WriteMode::Color;
        default:
            return WriteMode::Quaternion;
    }
}

// Packs ease, write mode and clock into one index below BatchKeyCount. Ease 2, Vector3 (3) and
// unscaled time give (2 * 6 + 3) * 2 + 1 = 31.
uint16_t BatchKey(const TweenState& s) {
    const int key = (static_cast<int>(s.ease) * WriteModeCount + static_cast<int>(WriteModeOf(s))) * 2;
    return static_cast<uint16_t>(key + (s.Has(Unscaled) ? 1 : 0));
}

// Feeds the speed-based duration in Begin, so s.from must have been read first. Rotations are
// measured by angle, other kinds by straight-line length.
float Distance(const TweenState& s) {
    if (s.kind == ValueKind::Quaternion)
        return Quaternion::Angle(TweenValue<Quaternion>::Load(s.from), TweenValue<Quaternion>::Load(s.to));
    float sum = 0.0f;
    for (int i = 0; i < Components(s.kind); ++i) sum += (s.to[i] - s.from[i]) * (s.to[i] - s.from[i]);
    return std::sqrt(sum);
}

}  // namespace

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    BusyScope busy(*this);
    // Tweens listed from here on were stepped by their batch in this frame.
    const size_t count = _cold.size();
    StepBatches(deltaTime, unscaledDeltaTime);
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        // Copied, because callbacks run by Goto can append to _cold and move its storage.
        const ActiveEntry entry = _cold[i];
        TweenState& s = State(entry.index);
        if (s.generation != entry.generation || s.Has(Nested)) continue;
        // Kept before it is stepped; the branches below that release or heat the tween take the
        // entry back with --kept.
        _cold[kept++] = entry;
        if ((s.flags & (Playing | Fresh)) != Playing) continue;
        if (s.target.index != 0 && !Object::Resolve(s.target)) {
            Release(entry.index);
            --kept;
            continue;
        }
        Goto(entry.index, s.position + (s.Has(Unscaled) ? unscaledDeltaTime : deltaTime));
        // Tested after Goto, which may have completed, paused or killed the tween.
        if (CanHeat(entry)) {
            Heat(entry.index);
            --kept;
        }
    }
    // Removes only the gap left by dropped entries. With count 5, kept 3 and two entries appended
    // meanwhile, indexes 3 and 4 go and the appended two move down into them.
    _cold.erase(_cold.begin() + static_cast<std::ptrdiff_t>(kept),
                _cold.begin() + static_cast<std::ptrdiff_t>(count));
}

// The order matters: lanes are tidied before any setter runs, tweens of dead targets go before
// anything is written, and due tweens are finished after all batches have written.
void TweenManager::StepBatches(float deltaTime, float unscaledDeltaTime) {
    for (uint16_t key : _liveBatches) _batches[key]->Tidy(*this, _tidy);
    _dead.clear();
    for (uint16_t key : _liveBatches) _batches[key]->FindDeadTargets(_dead);
    for (uint32_t index : _dead) Release(index);
    _due.clear();
    for (uint16_t key : _liveBatches) {
        TweenBatch& batch = *_batches[key];
        batch.Advance(batch.unscaled() ? unscaledDeltaTime : deltaTime, _due);
    }
    for (const DueTween& due : _due) {
        TweenState& s = State(due.slot);
        s.position = s.delay + _batches[s.batch]->Played(s.lane);
        // Advance has already removed this lane. With Hot cleared before setters run, Cool returns
        // early for this tween instead of removing the lane again.
        s.Set(Hot, false);
        _cold.push_back({due.slot, due.generation});
    }
    for (uint16_t key : _liveBatches) _batches[key]->Write();
    // Setters may have killed or paused tweens that were due.
    for (const DueTween& due : _due) {
        const TweenState& s = State(due.slot);
        if (s.generation == due.generation && s.Has(Playing)) Goto(due.slot, FullDuration(s));
    }
}

// One masked comparison demands three flags set and two clear. Finished tweens fail because Finish
// clears Playing, and zero durations fail on inverseDuration.
bool TweenManager::CanHeat(const ActiveEntry& entry) const {
    const TweenState& s = State(entry.index);
    constexpr uint16_t mask = Alive | Playing | Started | CustomEase | Snapping;
    return s.generation == entry.generation && (s.flags & mask) == (Alive | Playing | Started) &&
           s.loops == 1 && s.inverseDuration > 0.0f && s.write && s.kind != ValueKind::Jump &&
           s.kind != ValueKind::Sequence;
}

// The caller must drop the tween's _cold entry, or it would be stepped twice. The table gets its
// full size once, so keys stay valid indexes.
void TweenManager::Heat(uint32_t index) {
    TweenState& s = State(index);
    const uint16_t key = BatchKey(s);
    if (_batches.empty()) _batches.resize(BatchKeyCount);
    if (!_batches[key]) {
        _batches[key] = std::make_unique<TweenBatch>(s.ease, WriteModeOf(s), s.Has(Unscaled));
        _liveBatches.push_back(key);
    }
    s.batch = key;
    s.Set(Hot, true);
    _batches[key]->Add(*this, index, s);
}

// Does nothing unless the tween is hot. A delay of 0.5 s and 1.2 s played in the lane give
// position 1.7. During Update the new entry lies past count, so it is not stepped again in that
// frame.
void TweenManager::Cool(uint32_t index) {
    TweenState& s = State(index);
    if (!s.Has(Hot)) return;
    TweenBatch& batch = *_batches[s.batch];
    s.position = s.delay + batch.Played(s.lane);
    batch.Remove(s.lane);
    s.Set(Hot, false);
    _cold.push_back({index, s.generation});
}

// Reads the start value when the delay ends, not at creation. A speed-based tween then turns its
// speed into seconds: distance 10 at speed 4 lasts 2.5 s. The inverse comes last because it needs
// the final duration.
void TweenManager::Begin(uint32_t index) {
    TweenState& s = State(index);
    s.Set(Started, true);
    if (TweenExtras& x = Extras(index); x.read) x.read(s.from);
    if (s.Has(SpeedBased) && s.kind != ValueKind::Sequence)
        s.duration = s.duration > 0.0f ? Distance(s) / s.duration : 0.0f;
    s.inverseDuration = s.duration > 0.0f ? 1.0f / s.duration : 0.0f;
}

// Moves a tween to an absolute position, delay included. With delay 0.5, duration 2 and 3 loops,
// position 3.0 means 2.5 s played: loop 1, 0.5 s into it, t = 0.25, or 0.75 for Yoyo.
void TweenManager::Goto(uint32_t index, double position) {
    TweenState& s = State(index);
    if (!s.Has(Started)) {
        if (position + Tolerance < s.delay) {
            s.position = std::max(position, 0.0);
            return;
        }
        Begin(index);
    }
    // Must follow Begin, which can change the duration of a speed-based tween.
    const double end = FullDuration(s);
    const bool reached = position + Tolerance >= end;
    position = reached ? end : std::max(position, 0.0);
    s.position = position;
    const double length = s.duration;
    const double played = std::max(position - s.delay, 0.0);
    int loop = 0;
    double inLoop = length;
    // Stays at the end of the last loop; dividing would give the start of a loop past it.
    if (reached) {
        loop = std::max(s.loops - 1, 0);
    } else if (length > 0.0) {
        loop = static_cast<int>(played / length);
        inLoop = played - loop * length;
    }
    const uint32_t generation = s.generation;
    if (s.kind == ValueKind::Sequence) {
        if (!RenderSequence(index, loop, inLoop)) return;
    } else {
        float t = length > 0.0 ? static_cast<float>(inLoop / length) : 1.0f;
        if (Extras(index).loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
        Apply(index, s, t);
    }
    // The setter may have killed the tween, so it finishes only if the generation still matches.
    if (reached && State(index).generation == generation) Finish(index);
}

// Completed is set before the callback, so OnComplete runs once even if the end is reached again,
// until Rewind clears the flag. Nested tweens are not released here, since their sequence may play
// them again.
void TweenManager::Finish(uint32_t index) {
    TweenState& s = State(index);
    if (s.Has(Completed)) return;
    s.Set(Completed, true);
    s.Set(Playing, false);
    const uint32_t generation = s.generation;
    if (TweenExtras& x = Extras(index); x.onComplete) x.onComplete();
    const TweenState& after = State(index);
    if (after.generation == generation && after.Has(AutoKill) && !after.Has(Nested)) Release(index);
}

inline void TweenManager::Apply(uint32_t index, TweenState& s, float t) {
    float e;
    if (s.Has(CustomEase)) {
        e = Extras(index).curve.Evaluate(t);
    } else {
        // Built-in eases are pinned at both ends, so the exact start and end values are written.
        e = t >= 1.0f ? 1.0f : (t <= 0.0f ? 0.0f : Easing::Evaluate(s.ease, t));
    }
    float value[4];
    Interpolate(s.kind, s.from, s.to, e, value);
    // Hops follow t, not the eased e, and each is a parabola. With 2 jumps of power 3, t = 0.25
    // gives hop 0.5 and adds 3; t = 0.5 gives hop 0 and adds nothing.
    if (s.kind == ValueKind::Jump) {
        const TweenExtras& x = Extras(index);
        float hop = t * static_cast<float>(x.jumpCount);
        hop -= std::floor(hop);
        value[1] += x.jumpPower * 4.0f * hop * (1.0f - hop);
    }
    if (s.Has(Snapping) && s.kind != ValueKind::Quaternion)
        for (int i = 0; i < Components(s.kind); ++i) value[i] = std::round(value[i]);
    if (s.write) s.write(value);
}

// Plays each loop passed since the last step to its end before entering the current one, so a long
// frame skips no callbacks. Returns false once a callback has killed the sequence.
bool TweenManager::RenderSequence(uint32_t index, int loop, double inLoop) {
    const double length = State(index).duration;
    const bool yoyo = Extras(index).loopType == LoopType::Yoyo;
    // Odd Yoyo loops run backwards: in a loop of length 4, 1 s into loop 1 is playhead 3.
    auto playhead = [&](int l, double q) { return yoyo && l % 2 == 1 ? length - q : q; };
    TweenExtras& x = Extras(index);
    while (x.loopIndex < loop) {
        if (!MovePlayhead(index, x.rendered, playhead(x.loopIndex, length))) return false;
        ++x.loopIndex;
        if (!yoyo) Rewind(index);
    }
    return MovePlayhead(index, x.rendered, playhead(loop, inLoop));
}

bool TweenManager::MovePlayhead(uint32_t index, double from, double to) {
    const uint32_t generation = State(index).generation;
    TweenExtras& x = Extras(index);
    x.rendered = to;
    for (size_t i = 0; i < x.items.size(); ++i) {
        SequenceItem& item = x.items[i];
        if (item.child != NoSlot) {
            const TweenState& child = State(item.child);
            // A child ahead of the playhead stays unstarted, so its start value is read only on
            // arrival. One already started is still moved, which returns it to its start when
            // playing backwards.
            if (to + Tolerance < item.time && !child.Has(Started)) continue;
            Goto(item.child, std::clamp(to - item.time, 0.0, FullDuration(child)));
        } else {
            // The interval leaves out from and includes to, so a callback at 2 runs in the step 1
            // to 2 but not in 2 to 3, nor when a Yoyo turns at 2.
            bool crossed = from < to ? (from + Tolerance < item.time && item.time <= to + Tolerance)
                                     : (to - Tolerance <= item.time && item.time < from - Tolerance);
            if (crossed && item.callback) item.callback();
        }
        if (State(index).generation != generation) return false;
    }
    return true;
}

// Prepares a sequence for another Restart loop. The playhead goes to -1 so that callbacks at time
// 0 are crossed again.
void TweenManager::Rewind(uint32_t index) {
    TweenExtras& x = Extras(index);
    x.rendered = -1.0;
    // Runs backwards so that, when several children write one value, the start value of the first
    // in the list is written last and stays.
    for (size_t i = x.items.size(); i-- > 0;) {
        const uint32_t child = x.items[i].child;
        if (child == NoSlot) continue;
        TweenState& c = State(child);
        c.Set(Completed, false);
        c.position = 0.0;
        if (c.kind == ValueKind::Sequence) {
            Rewind(child);
            Extras(child).loopIndex = 0;
        } else if (c.Has(Started)) {
            Apply(child, c, 0.0f);
        }
    }
}

}  // namespace Engine
