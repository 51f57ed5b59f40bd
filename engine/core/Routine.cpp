/*
 * Each wait only records on the coroutine's promise what it waits for; the runtime tests that
 * record once per frame and resumes the coroutine when it is met. Awaiting a child Routine links
 * the two promises both ways, so the scheduler can walk down to the innermost routine and the
 * child's end can continue its parent.
 */
#include "engine/core/Routine.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Time.h"

namespace Engine {

bool Routine::await_ready() {
    if (!_handle) return true;
    _handle.resume();  // a child runs at once until its first wait
    return _handle.done();
}

void Routine::await_suspend(Handle parent) {
    _handle.promise().continuation = parent;
    parent.promise().waitKind = WaitKind::Child;
    parent.promise().child = _handle;
}

void Routine::await_resume() {
    if (!_handle) return;
    if (std::exception_ptr error = _handle.promise().exception) {
        _handle.promise().exception = nullptr;
        std::rethrow_exception(error);
    }
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    h.promise().waitKind = Routine::WaitKind::GameTime;
    h.promise().waitUntil = static_cast<double>(Time::time()) + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    h.promise().waitKind = Routine::WaitKind::RealTime;
    h.promise().waitUntil = static_cast<double>(Time::realtimeSinceStartup()) + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().waitKind = Routine::WaitKind::Frame;
    // Stores the current frame number; the runtime asks for a strictly greater one, so a wait
    // begun in frame 10 ends in frame 11.
    h.promise().waitUntil = static_cast<double>(Time::frameCount());
}

void WaitUntil::await_suspend(Routine::Handle h) {
    h.promise().waitKind = Routine::WaitKind::Condition;
    h.promise().condition = std::move(predicate);
}

WaitUntil WaitFor(std::shared_ptr<AsyncOperation> operation) {
    return WaitUntil{[operation = std::move(operation)] { return !operation || operation->isDone(); }};
}

}  // namespace Engine
