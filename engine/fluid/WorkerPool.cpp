#include "engine/fluid/WorkerPool.h"

#include <sched.h>

#include <algorithm>
#include <chrono>

#ifdef __EMSCRIPTEN_PTHREADS__
#include <emscripten/threading.h>
#endif

namespace Engine::Fluid {

namespace {
// A thread waiting for a loop to start or end spins this long before it sleeps (or, the caller,
// yields). Most of a step's loops follow each other within the short spin; the long one also covers
// a loop's uneven end, which pays on an idle machine, while on a busy one a spinner holds a core
// that other work then takes from a thread of the team in the middle of a loop.
constexpr std::chrono::microseconds kShortSpin{5};
constexpr std::chrono::microseconds kLongSpin{50};
constexpr int kPausesPerClockRead = 32;
constexpr int kMaxDefaultThreads = 16;
constexpr std::uint64_t kChunkMask = 0xFFFFFFFFull;

/// Tells the processor this thread is spinning, so it yields the core's resources to the thread
/// being waited for.
void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

/// Spins until done() holds or `spin` passes; returns done().
template <typename Done>
bool SpinUntil(std::chrono::microseconds spin, Done&& done) {
    const auto deadline = std::chrono::steady_clock::now() + spin;
    for (;;) {
        for (int i = 0; i < kPausesPerClockRead; ++i) {
            if (done()) return true;
            Pause();
        }
        if (std::chrono::steady_clock::now() > deadline) return done();
    }
}

std::uint32_t Generation(std::uint64_t next) {
    return static_cast<std::uint32_t>(next >> 32);
}

// Threads of a pool asked for threadCount (0: the default), the caller included.
int PoolThreads(int threadCount) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    (void)threadCount;
    return 1;  // a web build without threads: the caller is the whole team, whatever the content asks
#elif defined(__EMSCRIPTEN_PTHREADS__)
    // The page starts a fixed set of web workers; a thread beyond them would start only once the
    // main thread returned to the browser, and the main thread waits for the team.
    return std::min(threadCount > 0 ? threadCount : WorkerPool::DefaultThreadCount(), HONEY_WEB_POOL_THREADS);
#else
    return threadCount > 0 ? threadCount : WorkerPool::DefaultThreadCount();
#endif
}
}  // namespace

WorkerPool::WorkerPool(int threadCount)
    : _shares(static_cast<size_t>(PoolThreads(threadCount))), _teamLimit(static_cast<int>(_shares.size())) {
    int total = static_cast<int>(_shares.size());
    _threads.reserve(static_cast<size_t>(total - 1));
    for (int i = 1; i < total; ++i) _threads.emplace_back([this, i] { WorkerLoop(i); });
}

WorkerPool::~WorkerPool() {
    _stop.store(true);
    _generation.fetch_add(1);
    _generation.notify_all();
    _teamLimit.store(ThreadCount() + 1);  // a value no sleeping worker waits on
    _teamLimit.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

int WorkerPool::DefaultThreadCount() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    const int cores = 1;  // a web build without threads: the caller is the whole team
#elif defined(__EMSCRIPTEN_PTHREADS__)
    const int cores = std::min(emscripten_num_logical_cores(), HONEY_WEB_POOL_THREADS);
#else
    // The cores this process may run on (taskset, cgroups), not the machine's: more threads than
    // that only wait for each other.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int cores = sched_getaffinity(0, sizeof(allowed), &allowed) == 0
                          ? CPU_COUNT(&allowed)
                          : static_cast<int>(std::thread::hardware_concurrency());
#endif
    return std::clamp(cores, 1, kMaxDefaultThreads);
}

void WorkerPool::LimitTeam(int threads) {
    const int limit = std::clamp(threads, 1, ThreadCount());
    if (_teamLimit.exchange(limit, std::memory_order_acq_rel) != limit) _teamLimit.notify_all();
}

void WorkerPool::SetLongSpin(bool longSpin) {
    _longSpin.store(longSpin, std::memory_order_relaxed);
}

std::chrono::microseconds WorkerPool::SpinTime() const {
    return _longSpin.load(std::memory_order_relaxed) ? kLongSpin : kShortSpin;
}

void WorkerPool::Run(int count, int chunkSize, ChunkFunction function, void* context) {
    if (count <= 0) return;
    chunkSize = std::max(chunkSize, 1);
    int chunkCount = (count + chunkSize - 1) / chunkSize;
    long long threads = _teamLimit.load(std::memory_order_relaxed);
    if (threads == 1 || chunkCount == 1) {
        for (int begin = 0; begin < count; begin += chunkSize) {
            function(context, begin, std::min(count, begin + chunkSize));
        }
        return;
    }
    // Every chunk of the previous loop is done, so no worker is inside one; a worker still trying
    // to take one fails, as each share is re-tagged before its new end is published.
    std::uint32_t generation = _generation.load(std::memory_order_relaxed) + 1;
    for (long long t = 0; t < threads; ++t) {
        Share& share = _shares[static_cast<size_t>(t)];
        std::uint64_t first = static_cast<std::uint64_t>(chunkCount * t / threads);
        share.next.store((static_cast<std::uint64_t>(generation) << 32) | first, std::memory_order_relaxed);
        share.end.store(static_cast<int>(chunkCount * (t + 1) / threads), std::memory_order_release);
    }
    _function.store(function, std::memory_order_relaxed);
    _context.store(context, std::memory_order_relaxed);
    _count.store(count, std::memory_order_relaxed);
    _chunkSize.store(chunkSize, std::memory_order_relaxed);
    _team.store(static_cast<int>(threads), std::memory_order_relaxed);
    _doneChunks.store(0, std::memory_order_relaxed);
    // Sequentially consistent with a worker's going to sleep: either it sees the new generation
    // or this sees it counted among the sleepers. A wake-up costs a system call, so only then.
    _generation.store(generation, std::memory_order_seq_cst);
    if (_sleepers.load(std::memory_order_seq_cst) > 0) _generation.notify_all();
    RunChunks(0, generation);
    auto done = [&] { return _doneChunks.load(std::memory_order_acquire) == chunkCount; };
    while (!SpinUntil(SpinTime(), done)) std::this_thread::yield();
}

void WorkerPool::RunChunks(int self, std::uint32_t generation) {
    int threads = _team.load(std::memory_order_relaxed);
    if (self >= threads) return;  // not in this loop's team
    // Chunks done are counted once per thread, not per chunk: the whole team would otherwise
    // contend for the counter's cache line after every chunk.
    int done = 0;
    for (int k = 0; k < threads; ++k) {
        while (TakeChunk((self + k) % threads, generation)) ++done;
    }
    if (done > 0) _doneChunks.fetch_add(done, std::memory_order_release);
}

bool WorkerPool::TakeChunk(int shareIndex, std::uint32_t generation) {
    Share& share = _shares[static_cast<size_t>(shareIndex)];
    std::uint64_t next = share.next.load(std::memory_order_acquire);
    for (;;) {
        // An end read from a newer loop was published after that loop re-tagged the share, so the
        // exchange below then fails.
        int end = share.end.load(std::memory_order_acquire);
        if (Generation(next) != generation || static_cast<int>(next & kChunkMask) >= end) return false;
        if (share.next.compare_exchange_weak(next, next + 1, std::memory_order_acq_rel)) break;
    }
    // The chunk is taken, so its loop cannot end before it is done: the description is this loop's.
    int chunkSize = _chunkSize.load(std::memory_order_relaxed);
    int begin = static_cast<int>(next & kChunkMask) * chunkSize;
    int end = std::min(_count.load(std::memory_order_relaxed), begin + chunkSize);
    _function.load(std::memory_order_relaxed)(_context.load(std::memory_order_relaxed), begin, end);
    return true;
}

void WorkerPool::WorkerLoop(int self) {
    std::uint32_t seen = 0;
    while (!_stop.load(std::memory_order_acquire)) {
        // A worker outside the team sleeps until the team grows: spinning on every loop's start, it
        // would take a core from the team's threads and from the rest of the machine.
        const int team = _teamLimit.load(std::memory_order_acquire);
        if (self >= team) {
            _teamLimit.wait(team, std::memory_order_acquire);
            continue;
        }
        std::uint32_t generation = _generation.load(std::memory_order_acquire);
        if (generation != seen) {
            seen = generation;
            RunChunks(self, generation);
            continue;
        }
        if (SpinUntil(SpinTime(), [&] { return _generation.load(std::memory_order_relaxed) != seen; }))
            continue;
        _sleepers.fetch_add(1, std::memory_order_seq_cst);
        _generation.wait(seen, std::memory_order_seq_cst);
        _sleepers.fetch_sub(1, std::memory_order_relaxed);
    }
}

}  // namespace Engine::Fluid
