#pragma once
// A designer-wired list of calls: each entry names a target (an object or a
// component of the same template, or an asset) and one of its registered
// methods, with an optional argument stored in the content. Code may add
// listeners too; Invoke calls the wired entries in list order, then the
// listeners in order of addition.
//
//   Engine::EventList<Engine::Collider&> onEnter;   // a field of a component
//   onEnter.Invoke(other);                          // wired methods get `other` unless they store an
//   argument onEnter.AddListener([](Engine::Collider& c) { ... });
//
// In content:  "onEnter": [{"target": "#door/Door", "method": "Open"},
//                          {"target": "#lamp", "method": "SetActive", "arg": true}]
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/EventArgument.h"
#include "engine/content/MethodInfo.h"

namespace Engine {

/// The part of every event list that does not depend on its argument type.
class EventListBase {
public:
    /// One wired entry.
    struct Call {
        Ref<Object> target;
        const MethodInfo* method = nullptr;
        bool hasArgument = false;  ///< the content stores the argument
        EventArgument argument;
    };

    /// Replaces the wired entries (the loader does this).
    void SetCalls(std::vector<Call> calls) { _calls = std::move(calls); }
    const std::vector<Call>& calls() const { return _calls; }
    /// Number of wired entries.
    int GetPersistentEventCount() const { return static_cast<int>(_calls.size()); }

protected:
    /// Calls every wired entry whose target is alive; dynamic is the Invoke argument or nullptr.
    void InvokeCalls(const EventArgument* dynamic) const;

private:
    std::vector<Call> _calls;
};

template <class... A>
class EventList : public EventListBase {
    static_assert(sizeof...(A) <= 1, "an event list passes at most one argument");

public:
    /// Calls the wired entries, then the listeners added from code.
    void Invoke(A... args) {
        if constexpr (sizeof...(A) == 0) {
            InvokeCalls(nullptr);
        } else {
            EventArgument argument = MakeEventArgument<A...>(args...);
            InvokeCalls(&argument);
        }
        for (size_t i = 0; i < _listeners.size(); ++i) {
            auto listener = _listeners[i].second;
            listener(args...);
        }
    }
    /// Adds a listener from code; the id removes it again.
    int AddListener(std::function<void(A...)> listener) {
        _listeners.emplace_back(_nextId, std::move(listener));
        return _nextId++;
    }
    /// Removes the listener with that id.
    void RemoveListener(int id) {
        for (size_t i = 0; i < _listeners.size(); ++i)
            if (_listeners[i].first == id) {
                _listeners.erase(_listeners.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    /// Removes every listener added from code (wired entries stay).
    void RemoveAllListeners() { _listeners.clear(); }
    int listenerCount() const { return static_cast<int>(_listeners.size()); }

private:
    std::vector<std::pair<int, std::function<void(A...)>>> _listeners;
    int _nextId = 1;
};

}  // namespace Engine
