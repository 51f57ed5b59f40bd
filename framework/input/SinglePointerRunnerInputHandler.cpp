/*
 * Passes the base class's press, drag and release on to the listeners, with the drag computed once
 * per event for all of them. Dispatch goes through ForEachListener, while AddListener and
 * RemoveListener edit the same list, even from inside a call. The base forgets its pointer before
 * the release arrives here, so a listener removing itself during that dispatch gets OnInputEnd
 * only once.
 */
#include "framework/input/SinglePointerRunnerInputHandler.h"

#include <algorithm>

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Screen.h"

namespace Brisklet::Common::Input {

ISinglePointerRunnerInputListener* SinglePointerRunnerInputHandler::Entry::get() const {
    // A null owner alone cannot tell a destroyed engine object from a plain listener, which never
    // had one. Plain listeners must therefore stay alive until removed.
    if (isObject && !owner) return nullptr;
    return listener;
}

void SinglePointerRunnerInputHandler::AddListener(ISinglePointerRunnerInputListener* listener) {
    if (!listener) return;
    if (Input()) listener->OnInputStart();
    auto* object = dynamic_cast<Engine::Object*>(listener);
    // Duplicates are kept: a listener added twice is called twice per event until it is removed
    // twice.
    _listeners.push_back({listener, object, object != nullptr});
}

void SinglePointerRunnerInputHandler::RemoveListener(ISinglePointerRunnerInputListener* listener) {
    if (!listener) return;
    if (Input()) listener->OnInputEnd();
    auto found = std::find_if(_listeners.begin(), _listeners.end(),
                              [listener](const Entry& entry) { return entry.listener == listener; });
    if (found != _listeners.end()) _listeners.erase(found);
}

template <class F>
void SinglePointerRunnerInputHandler::ForEachListener(F&& call) {
    // Going backwards, a listener in slot 1 of three that removes itself shifts only slot 2,
    // already called, so none is skipped or repeated.
    for (size_t i = _listeners.size(); i-- > 0;) {
        if (i >= _listeners.size()) continue;  // listeners removed themselves meanwhile
        if (ISinglePointerRunnerInputListener* listener = _listeners[i].get()) call(*listener);
    }
}

void SinglePointerRunnerInputHandler::OnSinglePointerDown(Engine::PointerEventData&) {
    ForEachListener([](ISinglePointerRunnerInputListener& listener) { listener.OnInputStart(); });
}

void SinglePointerRunnerInputHandler::OnSinglePointerDrag(Engine::PointerEventData& eventData) {
    const Engine::Vector2 drag = CalculateCumulativeDrag(eventData);
    ForEachListener([drag](ISinglePointerRunnerInputListener& listener) { listener.OnDrag(drag); });
}

void SinglePointerRunnerInputHandler::OnSinglePointerUp(Engine::PointerEventData& eventData) {
    const Engine::Vector2 drag = CalculateCumulativeDrag(eventData);
    ForEachListener([drag](ISinglePointerRunnerInputListener& listener) {
        listener.OnDrag(drag);
        listener.OnInputEnd();
    });
}

Engine::Vector2 SinglePointerRunnerInputHandler::CalculateCumulativeDrag(
    const Engine::PointerEventData& eventData) {
    const float reported = Engine::Screen::dpi();
    const float dpi = reported > 0.0f ? reported : Engine::Screen::DefaultDpi;  // keeps the drag finite
    // A pointer 150 pixels right of its press point at 300 dpi gives x = 0.5.
    return (eventData.position - eventData.pressPosition) / dpi;
}

void SinglePointerRunnerInputHandler::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<SinglePointerRunnerInputHandler>("SinglePointerRunnerInputHandler")
        .Inherit<SinglePointerInputHandler>();
}

}  // namespace Brisklet::Common::Input
