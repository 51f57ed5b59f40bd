#pragma once
// The runtime service that owns and steps every tween. Tween records live in a
// pool of fixed chunks, so creating and killing tweens reuses memory and a record
// never moves while callbacks run. Tween, Sequence and Tweens are the public face;
// this class is what they call.
//
// Timing: the service steps tweens after routines, before LateUpdate. A tween made
// during a frame is first advanced in the next frame (one made between frames in the
// next one too), so a 1 s tween ends exactly 1 s of game time after it was made, on
// its end value.
//
// Speed: a running one-loop tween of a value with a built-in ease is "hot": after its
// first step it moves into the batch (TweenBatch.h) of its ease, value kind and clock,
// which steps it with the others in tight loops. Everything else (delays still running,
// loops, sequences, curves, snapping, hops, paused tweens) is stepped one by one.
// Changing a hot tween through its handle takes it out of its batch first; stepping it
// one by one puts it back. Batches step before the others in a frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/RuntimeService.h"
#include "engine/tween/TweenBatch.h"
#include "engine/tween/TweenSlot.h"

namespace Engine {

class TweenManager final : public RuntimeService {
public:
    TweenManager();
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// The running runtime's manager, made on first use; throws std::logic_error without a runtime.
    static TweenManager& Get();
    /// The live manager, or nullptr.
    static TweenManager* Current();

    void AfterRoutines() override;
    void EndOfFrame() override;
    void Shutdown() override;
    /// Advances every playing tween by game time (deltaTime) or unscaled time.
    void Update(float deltaTime, float unscaledDeltaTime);

    /// A new playing, auto-killed tween record of the given kind; returns its index.
    uint32_t Create(TweenDetail::ValueKind kind, float duration);
    /// The state of a handle's tween, or nullptr once that tween has been killed.
    TweenDetail::TweenState* Resolve(uint32_t index, uint32_t generation);
    /// Resolve for a change: takes the tween out of its batch, so the change applies from now on.
    TweenDetail::TweenState* Edit(uint32_t index, uint32_t generation);
    /// Seconds a tween has played, delay included.
    double Position(uint32_t index) const;
    TweenDetail::TweenState& State(uint32_t index) {
        return _chunks[index / ChunkSize].states[index % ChunkSize];
    }
    const TweenDetail::TweenState& State(uint32_t index) const {
        return _chunks[index / ChunkSize].states[index % ChunkSize];
    }
    TweenDetail::TweenExtras& Extras(uint32_t index) {
        return _chunks[index / ChunkSize].extras[index % ChunkSize];
    }

    /// Stops a tween; with complete it first jumps to its end and runs OnComplete.
    void Kill(uint32_t index, bool complete);
    /// Jumps to the end values (the end of the current loop for endless loops) and runs OnComplete.
    void Complete(uint32_t index);
    /// Kills every tween whose target is target; returns how many.
    int KillTarget(ObjectHandle target, bool complete);
    /// True while a live tween has target as its target.
    bool IsTweening(ObjectHandle target) const;

    /// Places child at time (seconds) inside sequence; false if child cannot join.
    bool Insert(uint32_t sequence, double time, uint32_t child);
    /// Places a callback at time inside sequence.
    void InsertCallback(uint32_t sequence, double time, std::function<void()> callback);
    /// Lengthens sequence by seconds of nothing.
    void AppendInterval(uint32_t sequence, double seconds);
    /// Delay plus every loop, in seconds (infinity for endless loops).
    static double FullDuration(const TweenDetail::TweenState& state);

    /// Tweens alive outside sequences (sequences count once).
    size_t ActiveCount() const;
    /// Records in the pool, alive or free.
    size_t PoolSize() const { return _size; }

private:
    static constexpr uint32_t ChunkSize = 512;
    struct Chunk {
        std::unique_ptr<TweenDetail::TweenState[]> states;
        std::unique_ptr<TweenDetail::TweenExtras[]> extras;
    };
    struct ActiveEntry {
        uint32_t index;
        uint32_t generation;
    };
    /// Defers freeing records while callbacks may still be running on them.
    class BusyScope {
    public:
        explicit BusyScope(TweenManager& manager) : _manager(manager) { ++_manager._busy; }
        ~BusyScope() { _manager.Leave(); }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        TweenManager& _manager;
    };

    /// Steps the batches: drops tweens of dead targets, writes the rest, completes those due.
    void StepBatches(float deltaTime, float unscaledDeltaTime);
    /// Moves a tween into its batch (it leaves the one-by-one list).
    void Heat(uint32_t index);
    /// Takes a hot tween out of its batch, keeping its position, back into the one-by-one list.
    void Cool(uint32_t index);
    /// Whether the tween of entry may be stepped by a batch from now on.
    bool CanHeat(const ActiveEntry& entry) const;
    void Goto(uint32_t index, double position);
    void Begin(uint32_t index);
    void Apply(uint32_t index, TweenDetail::TweenState& state, float t);
    bool RenderSequence(uint32_t index, int loop, double inLoop);
    bool MovePlayhead(uint32_t index, double from, double to);
    void Rewind(uint32_t index);
    void Finish(uint32_t index);
    void Release(uint32_t index);
    void Free(uint32_t index);
    void Leave();
    void Compact();
    uint32_t NewSlot();

    bool InFrame() const;

    std::vector<Chunk> _chunks;
    uint32_t _size = 0;
    std::vector<uint32_t> _free;
    std::vector<uint32_t> _pendingFree;
    std::vector<ActiveEntry> _active;  // every tween outside sequences, in the order made
    std::vector<ActiveEntry> _cold;    // those stepped one by one: alive and not hot
    std::vector<ActiveEntry> _fresh;   // made during this frame
    std::vector<std::unique_ptr<TweenDetail::TweenBatch>> _batches;  // by BatchKey, made on first use
    std::vector<uint16_t> _liveBatches;                              // keys of the made ones, in that order
    TweenDetail::TidyBuffers _tidy;
    std::vector<TweenDetail::DueTween> _due;
    std::vector<uint32_t> _dead;
    int64_t _endedFrame = 0;  // last frame whose end was reached
    size_t _stale = 0;
    int _busy = 0;
};

}  // namespace Engine
