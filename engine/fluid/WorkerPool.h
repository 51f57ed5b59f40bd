#pragma once
// A fixed team of worker threads that runs chunked loops for the fluid step.
//
//   Engine::Fluid::WorkerPool pool(3);            // the caller plus 2 threads
//   pool.ParallelFor(count, 256, [&](int begin, int end) { ... });
//
// Work is split into chunks of a fixed size that any worker (the calling thread
// included) takes from a shared counter, so a worker descheduled by the system
// delays at most the chunk it holds. Chunk boundaries never depend on the team
// size, so code that writes only its own items gives identical results for any
// thread count. Threads are created once; a loop allocates nothing.
#include <atomic>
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

    /// Default team size: below the machine's core count, so a busy core cannot stall every loop.
    static int DefaultThreadCount();
    /// Threads taking part in a loop, the caller included.
    int ThreadCount() const { return static_cast<int>(_threads.size()) + 1; }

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
    void WorkerLoop();
    /// Takes and runs one chunk of the loop open in state (loaded with acquire); false when none is left.
    bool TakeChunk(std::uint64_t state);

    std::vector<std::thread> _threads;
    // The loop description is written only while the state is closed; atomics let a late
    // worker read a newer value, which its then failing compare-exchange discards.
    std::atomic<ChunkFunction> _function{nullptr};
    std::atomic<void*> _context{nullptr};
    std::atomic<int> _count{0};
    std::atomic<int> _chunkSize{1};
    std::atomic<int> _chunkCount{0};
    /// Loop generation (high 32 bits) and next chunk to hand out (low 32 bits).
    alignas(64) std::atomic<std::uint64_t> _state{0};
    alignas(64) std::atomic<int> _doneChunks{0};
    std::atomic<bool> _stop{false};
};

}  // namespace Engine::Fluid
