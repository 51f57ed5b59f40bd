#pragma once
// Routines: C++20 coroutines resumed by the engine once per frame.
//
//   Routine WaitAndOpenDieCanvas() {
//       co_await WaitForSeconds(3.0f);      // game time
//       Menu<DieCanvas>::Open();
//   }
//   StartRoutine(WaitAndOpenDieCanvas());  // on a Behaviour
//
// Waits, each naming its time source:
//   WaitForSeconds(s)          scaled game time (Time::time)
//   WaitForSecondsRealtime(s)  real time (Time::realtimeSinceStartup)
//   NextFrame()                the next frame
//   WaitUntil(pred)            at once if pred() holds, else the first frame it does
//   WaitFor(asyncOperation)    until the operation is done
//   another Routine            runs it now; the caller resumes the moment it ends
//                              (a child that ends without waiting costs no frame)
// An exception thrown in a routine ends it (and the routines waiting on it) and
// is logged as an error; the frame goes on.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class AsyncOperation;

/// Identifies a started routine; 0 is none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    enum class WaitKind : uint8_t { None, GameTime, RealTime, Frame, Condition, Child };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double waitUntil = 0.0;           // time or frame number
        std::function<bool()> condition;  // WaitKind::Condition
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> continuation;
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct FinalAwaiter {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                    auto next = h.promise().continuation;
                    return next ? std::coroutine_handle<>(next) : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return FinalAwaiter{};
        }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(_handle); }
    bool done() const { return !_handle || _handle.done(); }
    /// Hands the coroutine to the scheduler.
    Handle Release() { return std::exchange(_handle, {}); }

    // Awaiting a routine runs it as a child of the awaiting routine.
    bool await_ready();
    void await_suspend(Handle parent);
    void await_resume();

private:
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

/// Resumes after s seconds of scaled game time.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes after s seconds of real time.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Goes on at once when the predicate is already true, else on the first frame it is.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

/// Waits until an asynchronous operation is done.
WaitUntil WaitFor(std::shared_ptr<AsyncOperation> operation);

}  // namespace Engine
