#pragma once
// A fixed team of worker threads that runs chunked loops for the fluid step.
//
//   Engine::Fluid::WorkerPool pool(3);            // the caller plus 2 threads
//   pool.ParallelFor(count, 256, [&](int begin, int end) { ... });
//
// Work is split into chunks of a fixed size. Each thread (the caller included) owns an equal,
// contiguous share of a loop's chunks and takes its own first, so from one loop to the next a
// thread mostly touches the particles it touched before, which are still in its cache; then it
// takes what is left of the others' shares, so a worker descheduled by the system delays at most
// the chunk it holds. The owner may limit the team for the loops that follow (a small step does
// not pay for waking threads whose share costs less than waking them). Chunk boundaries never depend on the
// team size, so code that writes only its own items gives identical results for any thread count. Threads are
// created once; a loop allocates nothing. Between loops the team spins for a few microseconds (the
// loops of a step follow each other closely), or some tens when the owner asks, and then sleeps; a
// loop makes a system call to wake it only when one of its threads does sleep.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace Engine::Fluid {

class WorkerPool {
public:
    /// A pool running loops on `threadCount` threads in total (the caller counts as one); 0 picks the
    /// default.
    explicit WorkerPool(int threadCount = 0);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Default team size: the cores this process may run on (its affinity), at most 16.
    static int DefaultThreadCount();
    /// Threads taking part in a loop, the caller included.
    int ThreadCount() const { return static_cast<int>(_threads.size()) + 1; }
    /// Runs the following loops on the first `threads` threads only (clamped to 1..ThreadCount()).
    void LimitTeam(int threads);
    /// Threads wait for a loop to start or end spinning 50 us before they sleep instead of 5 us: faster
    /// where the cores are free, slower where other work wants them.
    void SetLongSpin(bool longSpin);

    /// Calls body(begin, end) over [0, count) in chunks of chunkSize and returns when all are done.
    template <typename Body>
    void ParallelFor(int count, int chunkSize, Body&& body) {
        Run(count, chunkSize, &Invoke<Body>, &body);
    }

private:
    using ChunkFunction = void (*)(void* context, int begin, int end);

    template <typename Body>
    static void Invoke(void* context, int begin, int end) {
        (*static_cast<Body*>(context))(begin, end);
    }

    void Run(int count, int chunkSize, ChunkFunction function, void* context);
    std::chrono::microseconds SpinTime() const;
    void WorkerLoop(int self);
    /// Runs chunks of loop `generation`: those of share `self` first, then what is left of the others;
    /// then adds how many it ran to the loop's done count.
    void RunChunks(int self, std::uint32_t generation);
    /// Takes and runs the next chunk of one share of loop `generation`; false when the share is empty.
    bool TakeChunk(int share, std::uint32_t generation);

    /// One thread's contiguous run of a loop's chunks.
    struct alignas(64) Share {
        std::atomic<std::uint64_t> next{0};  ///< loop generation (high 32 bits) and next chunk (low 32 bits)
        std::atomic<int> end{0};             ///< one past the share's last chunk
    };

    std::vector<std::thread> _threads;
    std::vector<Share> _shares;  ///< one per thread; share 0 is the caller's
    // The loop description is written only while no chunk of a loop is left; atomics let a late
    // worker read a newer value, which its then failing compare-exchange discards.
    std::atomic<ChunkFunction> _function{nullptr};
    std::atomic<void*> _context{nullptr};
    std::atomic<int> _count{0};
    std::atomic<int> _chunkSize{1};
    std::atomic<int> _team{1};  ///< threads taking part in the open loop, shares [0, _team)
    /// Generation of the loop last opened; workers wait on it.
    alignas(64) std::atomic<std::uint32_t> _generation{0};
    /// Workers asleep on _generation: the caller wakes them only when there are any.
    std::atomic<int> _sleepers{0};
    alignas(64) std::atomic<int> _doneChunks{0};
    std::atomic<bool> _stop{false};
    std::atomic<bool> _longSpin{false};
    /// Threads the next loops use, the caller included; workers beyond it sleep on it.
    alignas(64) std::atomic<int> _teamLimit;
};

}  // namespace Engine::Fluid
