#pragma once
// A listener of an event bus: a target object and one of its methods, compared by both.
//
//   auto listener = EventListener<LevelStartEvent>::Of<&BeeSpawnManager::OnLevelStart>(this);
//   EventBus<LevelStartEvent>::AddListener(listener);
//   ...
//   EventBus<LevelStartEvent>::RemoveListener(EventListener<LevelStartEvent>::Of<&BeeSpawnManager::OnLevelStart>(this));
//
// A handler takes the sender and the record: void OnLevelStart(Engine::Object* sender, LevelStartEvent e)
// (or const LevelStartEvent&, or LevelStartEvent&). Each call gets its own copy of the
// record, so a handler that changes it does not change what the next handler sees.
// The listener is two pointers: the target and a call stub made per method, so
// building it again from the same target and method gives an equal listener.
// (Linking with identical-code folding would merge stubs of methods with the same body.)
#include <functional>
#include <type_traits>

namespace Engine {
class Object;
}

namespace Brisklet::Tavoro::Common::EventBus {

namespace ListenerDetail {
template <class M>
struct MethodClass;
template <class C, class R, class... A>
struct MethodClass<R (C::*)(A...)> {
    using type = C;
};
template <class C, class R, class... A>
struct MethodClass<R (C::*)(A...) const> {
    using type = const C;
};
}  // namespace ListenerDetail

template <class TEvent>
class EventListener {
public:
    /// Signature of the call stub: target, sender, record.
    using Stub = void (*)(void* target, Engine::Object* sender, const TEvent& e);

    /// An empty listener (never added by the framework).
    constexpr EventListener() = default;

    /// A listener that calls (target->*Method)(sender, e).
    template <auto Method>
    static EventListener Of(typename ListenerDetail::MethodClass<decltype(Method)>::type* target) {
        using C = typename ListenerDetail::MethodClass<decltype(Method)>::type;
        return EventListener(const_cast<std::remove_const_t<C>*>(target), &CallMethod<Method, C>);
    }
    /// A listener without a target that calls Function(sender, e).
    template <auto Function>
    static EventListener Of() {
        return EventListener(nullptr, &CallFunction<Function>);
    }

    /// The placeholder of a slot removed during an emission: calling it does nothing.
    static constexpr EventListener Removed() { return EventListener(nullptr, &Ignore); }

    /// Calls the handler with sender and its own copy of e.
    void operator()(Engine::Object* sender, const TEvent& e) const { _stub(_target, sender, e); }
    /// Whether it holds a handler (neither empty nor Removed()).
    explicit operator bool() const { return _stub != nullptr && _stub != &Ignore; }
    /// Equal when both the target and the method are the same.
    bool operator==(const EventListener&) const = default;
    /// The target object, or nullptr for a free function.
    void* Target() const { return _target; }

private:
    constexpr EventListener(void* target, Stub stub) : _target(target), _stub(stub) {}

    template <class F, class... Prefix>
    static void Invoke(F&& call, Engine::Object* sender, const TEvent& e, Prefix&&... prefix) {
        if constexpr (std::is_invocable_v<F, Prefix..., Engine::Object*, const TEvent&>) {
            std::invoke(call, prefix..., sender, e);
        } else {
            TEvent copy = e;
            std::invoke(call, prefix..., sender, copy);
        }
    }
    template <auto Method, class C>
    static void CallMethod(void* target, Engine::Object* sender, const TEvent& e) {
        Invoke(Method, sender, e, static_cast<C*>(target));
    }
    template <auto Function>
    static void CallFunction(void*, Engine::Object* sender, const TEvent& e) {
        Invoke(Function, sender, e);
    }
    static void Ignore(void*, Engine::Object*, const TEvent&) {}

    void* _target = nullptr;
    Stub _stub = nullptr;
};

}  // namespace Brisklet::Tavoro::Common::EventBus
