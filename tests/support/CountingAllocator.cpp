/*
 * Replaces the global new and delete operators so that heap allocations can be counted per thread.
 * The new forms end in one of two helpers, which raise a thread-local total before asking the C
 * heap for memory; the delete forms hand the block to free and leave the total alone. A counter
 * object stores the total at its construction and reports the growth since, so counters can nest
 * without resetting each other.
 */
#include "tests/support/CountingAllocator.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t t_allocations = 0;

void* Allocate(size_t size) {
    ++t_allocations;
    // malloc(0) may return null, which would be taken for exhaustion here.
    if (size == 0) size = 1;
    if (void* p = std::malloc(size)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(size_t size, std::align_val_t alignment) {
    ++t_allocations;
    size_t a = static_cast<size_t>(alignment);
    // Rounds up to a multiple of the alignment, as aligned_alloc expects: 20 bytes at alignment 16
    // become 32. Zero stays zero, so the call below asks for one full alignment unit instead.
    size = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, size == 0 ? a : size)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(size_t size) {
    return Allocate(size);
}
void* operator new[](size_t size) {
    return Allocate(size);
}
void* operator new(size_t size, std::align_val_t a) {
    return AllocateAligned(size, a);
}
void* operator new[](size_t size, std::align_val_t a) {
    return AllocateAligned(size, a);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        // A noexcept operator must turn bad_alloc into null; an escaping exception would terminate
        // the program.
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void* operator new(size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, a);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t size, std::align_val_t a, const std::nothrow_t& tag) noexcept {
    return operator new(size, a, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace HoneyTest {

AllocationCounter::AllocationCounter() : _start(t_allocations) {}
AllocationCounter::~AllocationCounter() = default;
// Must run on the constructing thread, since _start came from that thread's total.
size_t AllocationCounter::count() const {
    return t_allocations - _start;
}

}  // namespace HoneyTest
