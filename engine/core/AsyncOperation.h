#pragma once
// Progress of work that completes on a later frame (scene loads and unloads).
// Routines can wait for one: co_await WaitFor(operation).
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class AsyncOperation {
public:
    bool isDone() const { return _done; }
    float progress() const { return _done ? 1.0f : 0.0f; }
    /// Whether the work succeeded (false for a missing scene or bad content).
    bool succeeded() const { return _succeeded; }
    /// Called on the main thread when the operation completes; at once if it already has.
    void AddCompletedHandler(std::function<void(AsyncOperation&)> handler);

    /// Marks the operation complete and calls its handlers (the engine calls this).
    void Complete(bool succeeded);

private:
    std::vector<std::function<void(AsyncOperation&)>> _handlers;
    bool _done = false;
    bool _succeeded = false;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace Engine
