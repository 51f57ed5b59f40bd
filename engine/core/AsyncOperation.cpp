/*
 * Delivers one result: handlers added early wait for the first Complete call, later ones run at
 * once, and further Complete calls change nothing.
 */
#include "engine/core/AsyncOperation.h"

namespace Engine {

void AsyncOperation::AddCompletedHandler(std::function<void(AsyncOperation&)> handler) {
    if (_done) {
        handler(*this);
        return;
    }
    _handlers.push_back(std::move(handler));
}

void AsyncOperation::Complete(bool succeeded) {
    if (_done) return;
    _done = true;
    _succeeded = succeeded;
    auto handlers = std::move(_handlers);
    _handlers.clear();
    for (auto& handler : handlers) handler(*this);
}

}  // namespace Engine
