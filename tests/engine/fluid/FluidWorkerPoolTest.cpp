// The fluid's worker pool: every item of every loop runs exactly once, whatever the team size, the
// loop sizes back to back and the chunk that a descheduled thread holds, and a worker that fell
// asleep between loops joins the next.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/fluid/WorkerPool.h"

namespace Engine::Fluid {
namespace {

TEST(FluidWorkerPool, EveryItemOfLoopsOfChangingSizesRunsExactlyOnceForAnyTeamSize) {
    // Sizes around the chunk size and the team size, so shares are empty, partial and uneven, and a
    // loop follows one whose workers may still be looking for chunks.
    const int sizes[] = {1, 5, 63, 64, 65, 200, 1000, 3, 4097};
    for (int threads : {1, 2, 3, 7}) {
        WorkerPool pool(threads);
        ASSERT_EQ(pool.ThreadCount(), threads);
        std::vector<std::atomic<int>> visits(4097);
        for (int round = 0; round < 300; ++round) {
            const int count = sizes[round % std::size(sizes)];
            for (int i = 0; i < count; ++i) visits[static_cast<size_t>(i)].store(0);
            pool.ParallelFor(count, 16, [&](int begin, int end) {
                ASSERT_LE(end - begin, 16);
                for (int i = begin; i < end; ++i) visits[static_cast<size_t>(i)].fetch_add(1);
            });
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(visits[static_cast<size_t>(i)].load(), 1)
                    << "item " << i << " of " << count << ", round " << round << ", " << threads
                    << " threads";
        }
    }
}

TEST(FluidWorkerPool, TheOtherThreadsTakeTheShareOfAThreadThatIsHeldUp) {
    WorkerPool pool(4);
    // Whichever thread takes the first chunk is held there until every other chunk has run, so the
    // loop only ends (rather than hangs) if the others take the rest of that thread's share.
    std::vector<std::atomic<int>> visits(64);
    std::atomic<int> others{0};
    pool.ParallelFor(64, 1, [&](int begin, int) {
        if (begin == 0) {
            while (others.load() != 63) std::this_thread::yield();
        } else {
            others.fetch_add(1);
        }
        visits[static_cast<size_t>(begin)].fetch_add(1);
    });
    for (int i = 0; i < 64; ++i) EXPECT_EQ(visits[static_cast<size_t>(i)].load(), 1) << "chunk " << i;
}

TEST(FluidWorkerPool, AWorkerAsleepBetweenLoopsWakesForTheNext) {
    // The chunk that runs first waits for the other, which only another thread can run: a worker
    // that slept through the pause (idle threads sleep after a short spin) and missed the wake-up
    // leaves the wait to time out.
    WorkerPool pool(2);
    for (int round = 0; round < 20; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(round % 2 == 0 ? 5 : 0));
        std::atomic<int> started{0};
        bool bothRan = true;
        pool.ParallelFor(2, 1, [&](int, int) {
            if (started.fetch_add(1) == 1) return;
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (started.load() < 2 && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
            bothRan = started.load() == 2;
        });
        EXPECT_TRUE(bothRan) << "round " << round;
    }
}

TEST(FluidWorkerPool, ALimitedTeamRunsEveryItemOnItsFirstThreadsOnly) {
    WorkerPool pool(4);
    for (auto [limit, mostThreads] : {std::pair{1, 1}, {2, 2}, {0, 1}, {9, 4}}) {
        pool.LimitTeam(limit);
        const int count = 5000;
        std::mutex lock;
        std::set<std::thread::id> seen;
        std::vector<std::atomic<int>> visits(static_cast<size_t>(count));
        pool.ParallelFor(count, 1, [&](int begin, int) {
            visits[static_cast<size_t>(begin)].fetch_add(1);
            std::lock_guard guard(lock);
            seen.insert(std::this_thread::get_id());
        });
        EXPECT_LE(static_cast<int>(seen.size()), mostThreads) << "limit " << limit;
        for (int i = 0; i < count; ++i) ASSERT_EQ(visits[static_cast<size_t>(i)].load(), 1) << "item " << i;
    }
    // Threads left out of the team sleep; a pool ending then still wakes and joins them.
    WorkerPool idle(4);
    idle.LimitTeam(1);
    int sum = 0;
    idle.ParallelFor(10, 1, [&](int begin, int) { sum += begin; });
    EXPECT_EQ(sum, 45);
}

}  // namespace
}  // namespace Engine::Fluid
