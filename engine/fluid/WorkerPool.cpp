#include "engine/fluid/WorkerPool.h"

#include <algorithm>

namespace Engine::Fluid {

namespace {
constexpr int kSpinRounds = 4000;
constexpr std::uint64_t kChunkMask = 0xFFFFFFFFull;

std::uint64_t Generation(std::uint64_t state) {
    return state >> 32;
}
int ChunkOf(std::uint64_t state) {
    return static_cast<int>(std::min<std::uint64_t>(state & kChunkMask, 0x7FFFFFFF));
}
}  // namespace

WorkerPool::WorkerPool(int threadCount) {
    int total = threadCount > 0 ? threadCount : DefaultThreadCount();
    _threads.reserve(static_cast<size_t>(total - 1));
    for (int i = 1; i < total; ++i) _threads.emplace_back([this] { WorkerLoop(); });
}

WorkerPool::~WorkerPool() {
    _stop.store(true);
    _state.fetch_add(1ull << 32);
    _state.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

int WorkerPool::DefaultThreadCount() {
    int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores / 2, 1, 8);
}

void WorkerPool::Run(int count, int chunkSize, ChunkFunction function, void* context) {
    if (count <= 0) return;
    chunkSize = std::max(chunkSize, 1);
    int chunkCount = (count + chunkSize - 1) / chunkSize;
    if (_threads.empty() || chunkCount == 1) {
        for (int begin = 0; begin < count; begin += chunkSize) {
            function(context, begin, std::min(count, begin + chunkSize));
        }
        return;
    }
    std::uint64_t generation = Generation(_state.load(std::memory_order_relaxed)) + 1;
    _state.store((generation << 32) | kChunkMask, std::memory_order_seq_cst);  // closed while written
    _function.store(function, std::memory_order_relaxed);
    _context.store(context, std::memory_order_relaxed);
    _count.store(count, std::memory_order_relaxed);
    _chunkSize.store(chunkSize, std::memory_order_relaxed);
    _chunkCount.store(chunkCount, std::memory_order_relaxed);
    _doneChunks.store(0, std::memory_order_relaxed);
    _state.store(generation << 32, std::memory_order_release);
    _state.notify_all();
    while (TakeChunk(_state.load(std::memory_order_acquire))) {
    }
    for (int spin = 0; _doneChunks.load(std::memory_order_acquire) != chunkCount; ++spin) {
        if (spin > kSpinRounds) std::this_thread::yield();
    }
}

bool WorkerPool::TakeChunk(std::uint64_t state) {
    for (;;) {
        int chunk = ChunkOf(state);
        if (chunk >= _chunkCount.load(std::memory_order_relaxed)) return false;
        if (_state.compare_exchange_weak(state, state + 1, std::memory_order_acq_rel)) break;
    }
    // state was loaded with acquire, so the bound read above is this loop's or a newer one's;
    // a newer loop would have changed state and failed the exchange.
    int chunk = ChunkOf(state);
    int chunkSize = _chunkSize.load(std::memory_order_relaxed);
    int begin = chunk * chunkSize;
    int end = std::min(_count.load(std::memory_order_relaxed), begin + chunkSize);
    _function.load(std::memory_order_relaxed)(_context.load(std::memory_order_relaxed), begin, end);
    _doneChunks.fetch_add(1, std::memory_order_acq_rel);
    return true;
}

void WorkerPool::WorkerLoop() {
    while (!_stop.load(std::memory_order_acquire)) {
        std::uint64_t state = _state.load(std::memory_order_acquire);
        if (TakeChunk(state)) continue;
        bool changed = false;
        for (int spin = 0; spin < kSpinRounds && !changed; ++spin) {
            changed = _state.load(std::memory_order_relaxed) != state;
        }
        if (!changed) _state.wait(state, std::memory_order_acquire);
    }
}

}  // namespace Engine::Fluid
