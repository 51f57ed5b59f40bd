#pragma once
// A fixed-size, lock-free queue for one producer thread and one consumer thread: the game
// thread pushes, the audio thread pops. Neither side ever blocks or allocates; a push to a
// full queue fails and the caller decides what to drop.
//
//   Engine::SpscQueue<Command, 256> queue;
//   queue.TryPush(command);             // producer
//   while (queue.TryPop(command)) ...;  // consumer
#include <array>
#include <atomic>
#include <cstddef>

namespace Engine {

template <class T, size_t Capacity>
class SpscQueue {
    static_assert(Capacity >= 2 && (Capacity & (Capacity - 1)) == 0, "Capacity must be a power of two");

public:
    /// Appends value; false when the queue is full. Producer thread only.
    bool TryPush(const T& value) {
        const size_t tail = _tail.load(std::memory_order_relaxed);
        if (tail - _head.load(std::memory_order_acquire) == Capacity) return false;
        _slots[tail & (Capacity - 1)] = value;
        _tail.store(tail + 1, std::memory_order_release);
        return true;
    }
    /// Takes the oldest value into out; false when the queue is empty. Consumer thread only.
    bool TryPop(T& out) {
        const size_t head = _head.load(std::memory_order_relaxed);
        if (head == _tail.load(std::memory_order_acquire)) return false;
        out = _slots[head & (Capacity - 1)];
        _head.store(head + 1, std::memory_order_release);
        return true;
    }
    /// Number of values waiting (exact only when both sides are idle).
    size_t size() const {
        return _tail.load(std::memory_order_acquire) - _head.load(std::memory_order_acquire);
    }

private:
    std::array<T, Capacity> _slots{};
    alignas(64) std::atomic<size_t> _head{0};  // next slot to pop, written by the consumer
    alignas(64) std::atomic<size_t> _tail{0};  // next slot to push, written by the producer
};

}  // namespace Engine
