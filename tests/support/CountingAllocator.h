#pragma once
// Counts heap allocations made by the calling thread while a scope is open.
// Linked into every test program: the global operator new counts.
//
//   AllocationCounter counter;
//   runtime.StepFrames(100);
//   EXPECT_EQ(counter.count(), 0u);
#include <cstddef>

namespace HoneyTest {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    /// Allocations on this thread since the counter was made.
    size_t count() const;

private:
    size_t _start;
};

}  // namespace HoneyTest
