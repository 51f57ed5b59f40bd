/*
 * Owns the pool of tween records and their life cycle. Create takes a free record or extends the
 * pool, Release invalidates the handles at once, and Free clears the record for reuse. The lists
 * hold index and generation pairs that may outlive their tween, so readers compare generations
 * before trusting an entry. Operations that can run callbacks hold a BusyScope; freeing and
 * compacting wait until the outermost one ends. Sequences are records too, and release their
 * children with themselves.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

using namespace TweenDetail;

namespace {

TweenManager* g_current = nullptr;

/// One counter for every manager, so a handle from an earlier runtime never matches a new record.
uint32_t NextGeneration() {
    static uint32_t generation = 0;
    // Skips 0 on wrap-around, because default handles carry generation 0 and Resolve rejects it.
    if (++generation == 0) ++generation;
    return generation;
}

}  // namespace

TweenManager::TweenManager() {
    g_current = this;
}

TweenManager::~TweenManager() {
    // A manager constructed later may already have taken the place of this one.
    if (g_current == this) g_current = nullptr;
}

TweenManager& TweenManager::Get() {
    if (g_current) return *g_current;
    Runtime* runtime = Runtime::Current();
    if (!runtime) throw std::logic_error("TweenManager: tweens need a running Runtime");
    return runtime->Service<TweenManager>();
}

TweenManager* TweenManager::Current() {
    return g_current;
}

void TweenManager::AfterRoutines() {
    Update(Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenManager::EndOfFrame() {
    // A record killed and reused since it was listed has another generation and is left alone.
    for (const ActiveEntry& entry : _fresh)
        if (State(entry.index).generation == entry.generation) State(entry.index).Set(Fresh, false);
    _fresh.clear();
    _endedFrame = Time::frameCount();
}

bool TweenManager::InFrame() const {
    // Once EndOfFrame has stored frame 7, tweens made before the counter moves on are not marked
    // Fresh.
    return Time::frameCount() != _endedFrame;
}

void TweenManager::Shutdown() {
    // Keeps records from being freed until the loop over _active is over. Release is used rather
    // than Kill, so no OnComplete runs.
    BusyScope busy(*this);
    for (const ActiveEntry& entry : _active)
        if (State(entry.index).generation == entry.generation) Release(entry.index);
}

uint32_t TweenManager::NewSlot() {
    // Slots 0 to 511 share the first chunk and slot 512 adds the second. Growing _chunks moves
    // only the owning pointers, so references to records stay valid.
    if (_size % ChunkSize == 0)
        _chunks.push_back(
            {std::make_unique<TweenState[]>(ChunkSize), std::make_unique<TweenExtras[]>(ChunkSize)});
    return _size++;
}

uint32_t TweenManager::Create(ValueKind kind, float duration) {
    uint32_t index;
    if (_free.empty()) {
        index = NewSlot();
    } else {
        index = _free.back();
        _free.pop_back();
    }
    // A reused record still holds its former values, so they are reset here; the writer, reader,
    // callback and items were cleared by Free.
    TweenState& s = State(index);
    s.position = 0.0;
    s.delay = 0.0f;
    s.duration = std::max(duration, 0.0f);
    s.inverseDuration = 0.0f;
    s.generation = NextGeneration();
    s.loops = 1;
    s.flags = Alive | Playing | AutoKill;
    s.ease = DefaultEase;
    s.kind = kind;
    s.target = {};
    std::fill(std::begin(s.from), std::end(s.from), 0.0f);
    std::fill(std::begin(s.to), std::end(s.to), 0.0f);
    TweenExtras& x = Extras(index);
    x.loopType = LoopType::Restart;
    x.jumpPower = 0.0f;
    x.jumpCount = 0;
    x.rendered = -1.0;
    x.loopIndex = 0;
    x.lastInsertTime = 0.0;
    _active.push_back({index, s.generation});
    _cold.push_back({index, s.generation});
    if (InFrame()) {
        s.Set(Fresh, true);
        _fresh.push_back({index, s.generation});
    }
    return index;
}

TweenState* TweenManager::Resolve(uint32_t index, uint32_t generation) {
    if (index >= _size || generation == 0) return nullptr;
    TweenState& s = State(index);
    return s.generation == generation && s.Has(Alive) ? &s : nullptr;
}

TweenState* TweenManager::Edit(uint32_t index, uint32_t generation) {
    TweenState* s = Resolve(index, generation);
    if (s) Cool(index);
    return s;
}

double TweenManager::Position(uint32_t index) const {
    const TweenState& s = State(index);
    // With a delay of 0.5 and 1.25 s played in the batch, the position is 1.75.
    return s.Has(Hot) ? s.delay + _batches[s.batch]->Played(s.lane) : s.position;
}

void TweenManager::Kill(uint32_t index, bool complete) {
    BusyScope busy(*this);
    // Completing may already release the record through auto-kill or a callback, which changes its
    // generation; the comparison below then prevents a second release.
    const uint32_t generation = State(index).generation;
    if (complete) Complete(index);
    if (State(index).generation == generation && State(index).Has(Alive)) Release(index);
}

void TweenManager::Complete(uint32_t index) {
    BusyScope busy(*this);
    TweenState& s = State(index);
    if (!s.Has(Alive) || s.Has(Completed)) return;
    Cool(index);
    // Must precede FullDuration, because a speed-based tween holds a speed as its duration until
    // it starts.
    if (!s.Has(Started)) Begin(index);
    if (s.loops < 0) {
        double played = std::max(s.position - s.delay, 0.0);
        // Ends an endless tween with its current loop: 5 s played at 2 s per loop gives 2 + 1 = 3
        // loops, so the end lies at 6 s plus the delay.
        s.loops = s.duration > 0.0f ? static_cast<int32_t>(played / s.duration) + 1 : 1;
    }
    Goto(index, FullDuration(s));
}

int TweenManager::KillTarget(ObjectHandle target, bool complete) {
    BusyScope busy(*this);
    int killed = 0;
    // Loops by index over copied entries, because a callback may create tweens and reallocate
    // _active. The BusyScope holds off Compact, which would shift the entries.
    for (size_t i = 0; i < _active.size(); ++i) {
        const ActiveEntry entry = _active[i];
        const TweenState& s = State(entry.index);
        if (s.generation != entry.generation || !s.Has(Alive) || s.Has(Nested) || !(s.target == target))
            continue;
        Kill(entry.index, complete);
        ++killed;
    }
    return killed;
}

bool TweenManager::IsTweening(ObjectHandle target) const {
    for (const ActiveEntry& entry : _active) {
        const TweenState& s = State(entry.index);
        if (s.generation == entry.generation && s.Has(Alive) && !s.Has(Nested) && s.target == target)
            return true;
    }
    return false;
}

bool TweenManager::Insert(uint32_t sequence, double time, uint32_t child) {
    TweenState& seq = State(sequence);
    TweenState& c = State(child);
    if (child == sequence || c.Has(Nested) || c.Has(Started) || seq.Has(Started)) {
        Log::Warning("TweenManager: a tween joins one sequence, before either has started; ignored");
        return false;
    }
    if (c.loops < 0) {
        Log::Warning("TweenManager: endless loops inside a sequence play once");
        c.loops = 1;
    }
    c.Set(Nested, true);
    c.Set(Playing, false);
    // The sequence length below is computed in seconds, so the child's duration has to count as
    // seconds.
    c.Set(SpeedBased, false);
    // The child's entry in _active is now dead weight; Release therefore does not count nested
    // tweens again.
    ++_stale;
    TweenExtras& x = Extras(sequence);
    x.items.push_back({time, child, {}});
    x.lastInsertTime = time;
    // A child at 1.5 with delay 0.5 and two 1 s loops ends at 4, so a 2 s sequence grows to 4 s; a
    // longer one keeps its length.
    seq.duration = static_cast<float>(std::max<double>(seq.duration, time + FullDuration(c)));
    return true;
}

void TweenManager::InsertCallback(uint32_t sequence, double time, std::function<void()> callback) {
    // NoSlot as child marks the item as a callback, and Release skips it.
    Extras(sequence).items.push_back({time, NoSlot, std::move(callback)});
    TweenState& seq = State(sequence);
    seq.duration = static_cast<float>(std::max<double>(seq.duration, time));
}

void TweenManager::AppendInterval(uint32_t sequence, double seconds) {
    TweenState& seq = State(sequence);
    seq.duration = static_cast<float>(seq.duration + std::max(seconds, 0.0));
}

double TweenManager::FullDuration(const TweenState& state) {
    if (state.loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(state.delay) + static_cast<double>(state.duration) * state.loops;
}

size_t TweenManager::ActiveCount() const {
    size_t count = 0;
    for (const ActiveEntry& entry : _active) {
        const TweenState& s = State(entry.index);
        if (s.generation == entry.generation && s.Has(Alive) && !s.Has(Nested)) ++count;
    }
    return count;
}

void TweenManager::Release(uint32_t index) {
    TweenState& s = State(index);
    if (!s.Has(Alive)) return;
    if (!s.Has(Nested)) ++_stale;
    // Leaves the batch before the flags are cleared, since Hot is one of them.
    if (s.Has(Hot)) _batches[s.batch]->Remove(s.lane);
    s.flags = 0;
    // Handles go inactive here, even when the record itself is freed later.
    s.generation = NextGeneration();
    for (const SequenceItem& item : Extras(index).items)
        if (item.child != NoSlot) Release(item.child);
    if (_busy > 0) {
        _pendingFree.push_back(index);
    } else {
        Free(index);
    }
}

// Dropping the callbacks destroys whatever they captured, which can run other code; the index
// joins _free last, so the record is not reused half cleared.
void TweenManager::Free(uint32_t index) {
    State(index).write.Reset();
    TweenExtras& x = Extras(index);
    x.read = nullptr;
    x.onComplete = nullptr;
    x.items.clear();
    _free.push_back(index);
}

void TweenManager::Leave() {
    if (--_busy > 0) return;
    ++_busy;  // callbacks of freed records may not free again while this runs
    // Indexed, with the size read on each pass, because destroying a callback may append more
    // records to the list.
    for (size_t i = 0; i < _pendingFree.size(); ++i) Free(_pendingFree[i]);
    _pendingFree.clear();
    --_busy;
    // Compacts once half the entries are stale, such as 5 of 10, so the cost is spread over many
    // kills.
    if (_stale > 0 && _stale * 2 >= _active.size()) Compact();
}

void TweenManager::Compact() {
    auto gone = [this](const ActiveEntry& entry) {
        const TweenState& s = State(entry.index);
        return s.generation != entry.generation || !s.Has(Alive) || s.Has(Nested);
    };
    // remove_if keeps the remaining entries in the order the tweens were made.
    _active.erase(std::remove_if(_active.begin(), _active.end(), gone), _active.end());
    _stale = 0;
}

}  // namespace Engine
