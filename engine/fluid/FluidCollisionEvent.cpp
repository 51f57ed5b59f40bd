/*
 * Keeps the listener list usable while its own callbacks change it. A removal during a report only
 * nulls the function, so indices stay put, and Raise erases the nulled entries at the end.
 */
#include "engine/fluid/FluidCollisionEvent.h"

#include <algorithm>

namespace Engine {

int FluidCollisionEvent::Count() const {
    return static_cast<int>(std::count_if(_listeners.begin(), _listeners.end(),
                                          [](const Listener& l) { return l.function != nullptr; }));
}

bool FluidCollisionEvent::RemoveListener(void* target, Function function) {
    for (Listener& listener : _listeners) {
        if (listener.target != target || listener.function != function) continue;
        listener.function = nullptr;  // compacted after a report in progress
        if (!_raising) std::erase_if(_listeners, [](const Listener& l) { return l.function == nullptr; });
        return true;
    }
    return false;
}

void FluidCollisionEvent::Raise(FluidSolver& solver, std::span<const Fluid::Contact> contacts) {
    _raising = true;
    // The count is fixed up front, so listeners added by a callback wait for the next report.
    size_t count = _listeners.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied because a callback that adds a listener can reallocate the vector.
        Listener listener = _listeners[i];
        if (listener.function) listener.function(listener.target, solver, contacts);
    }
    _raising = false;
    std::erase_if(_listeners, [](const Listener& l) { return l.function == nullptr; });
}

}  // namespace Engine
