#pragma once
// A list of listeners a UI control calls (a button's click, a dropdown's change).
// Member listeners are (object, method) pairs compared by both, so the same pair
// built again removes it; function listeners are removed by the id they return.
// Listeners run in the order they were added; one added during a call runs from
// the next call on, one removed during a call does not run after its removal.
// A listener whose object was destroyed is skipped. Calling allocates nothing.
//
//   button->onClick.AddListener<&WinCanvas::OnNextLevelButtonClicked>(this);
//   button->onClick.RemoveListener<&WinCanvas::OnNextLevelButtonClicked>(this);
//   auto id = dropdown->onValueChanged.AddListener([](int value) { ... });
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

template <class... Args>
class UIEvent {
public:
    /// Identifies a function listener for RemoveListener.
    using ListenerId = uint64_t;

    /// Adds target->Method as a listener.
    template <auto Method, class T>
    void AddListener(T* target) {
        Entry entry;
        entry.instance = target;
        entry.thunk = &Call<Method, T>;
        if constexpr (std::is_base_of_v<Object, T>) entry.liveness = static_cast<Object*>(target)->handle();
        _entries.push_back(std::move(entry));
        ++_count;
    }
    /// Removes the first listener equal to (target, Method); does nothing when there is none.
    template <auto Method, class T>
    void RemoveListener(T* target) {
        for (Entry& entry : _entries)
            if (!entry.removed && entry.instance == target && entry.thunk == &Call<Method, T>)
                return Remove(entry);
    }
    /// Adds a function listener and returns its id.
    ListenerId AddListener(std::function<void(Args...)> call) {
        Entry entry;
        entry.call = std::move(call);
        entry.id = _nextId++;
        _entries.push_back(std::move(entry));
        ++_count;
        return _entries.back().id;
    }
    /// Removes the function listener with this id.
    void RemoveListener(ListenerId id) {
        for (Entry& entry : _entries)
            if (!entry.removed && entry.id == id) return Remove(entry);
    }
    /// Removes every listener.
    void RemoveAllListeners() {
        for (Entry& entry : _entries) entry.removed = true;
        _holes += _count;
        _count = 0;
        CompactUnlessInvoking();
    }
    /// Number of listeners.
    size_t listenerCount() const { return _count; }

    /// Calls every listener with args.
    void Invoke(Args... args) {
        ++_invoking;
        size_t end = _entries.size();
        for (size_t i = 0; i < end; ++i) {
            Entry& entry = _entries[i];
            if (entry.removed) continue;
            if (entry.thunk) {
                if (entry.liveness.index != 0 && !Object::Resolve(entry.liveness)) continue;
                entry.thunk(entry.instance, args...);
            } else {
                entry.call(args...);
            }
        }
        --_invoking;
        CompactUnlessInvoking();
    }

private:
    struct Entry {
        void* instance = nullptr;
        void (*thunk)(void*, Args...) = nullptr;
        ObjectHandle liveness;
        std::function<void(Args...)> call;
        ListenerId id = 0;
        bool removed = false;
    };

    template <auto Method, class T>
    static void Call(void* instance, Args... args) {
        (static_cast<T*>(instance)->*Method)(args...);
    }

    void Remove(Entry& entry) {
        entry.removed = true;
        --_count;
        ++_holes;
        CompactUnlessInvoking();
    }
    void CompactUnlessInvoking() {
        if (_invoking > 0 || _holes == 0) return;
        std::erase_if(_entries, [](const Entry& e) { return e.removed; });
        _holes = 0;
    }

    std::vector<Entry> _entries;
    size_t _count = 0;
    size_t _holes = 0;
    int _invoking = 0;
    ListenerId _nextId = 1;
};

}  // namespace Engine
