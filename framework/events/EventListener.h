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
// Besides the target and a call stub made per method, a listener keeps what it
// compares by: the function the call reaches after virtual dispatch and the object
// that function receives. So a listener built through a base method and one built
// through its override compare equal on the same target: both call the override.
// So build a listener while its target is whole: inside a base class's destructor a
// virtual method resolves to the base's version, and the removal would miss.
// (Linking with identical-code folding would merge methods with the same body.)
#include <cstddef>
#include <cstdint>
#include <cstring>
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

/// The function a member pointer calls on an object and the object address that function receives.
struct CalledMethod {
    std::uintptr_t function = 0;
    const void* self = nullptr;
    bool operator==(const CalledMethod&) const = default;
};

/// Resolves method on target as a call would: the this-adjustment, then the vtable slot of a virtual method.
/// Member pointers are read in the Itanium C++ ABI layout of g++ and clang (the ARM variant keeps the
/// virtual flag in the adjustment).
template <class M, class C>
CalledMethod Resolve(M method, C* target) {
    struct Layout {
        std::uintptr_t ptr;
        std::ptrdiff_t adj;
    };
    static_assert(sizeof(M) == sizeof(Layout), "member pointers are expected in the Itanium ABI layout");
    Layout raw;
    std::memcpy(&raw, &method, sizeof raw);
#if defined(__arm__) || defined(__aarch64__)
    const bool isVirtual = (raw.adj & 1) != 0;
    const std::ptrdiff_t adjust = raw.adj >> 1;
    const std::uintptr_t slot = raw.ptr;
#else
    const bool isVirtual = (raw.ptr & 1) != 0;
    const std::ptrdiff_t adjust = raw.adj;
    const std::uintptr_t slot = raw.ptr - 1;
#endif
    const auto* self = reinterpret_cast<const std::byte*>(target) + adjust;
    // Only a class with virtual methods has a vtable to read (and only its methods can be virtual).
    if constexpr (std::is_polymorphic_v<C>) {
        if (isVirtual && target != nullptr) {
            const auto* vtable = *reinterpret_cast<const std::byte* const*>(self);
            return {*reinterpret_cast<const std::uintptr_t*>(vtable + slot), self};
        }
    }
    static_cast<void>(isVirtual);
    static_cast<void>(slot);
    return {raw.ptr, self};
}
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
        return EventListener(const_cast<std::remove_const_t<C>*>(target), &CallMethod<Method, C>,
                             ListenerDetail::Resolve(Method, target));
    }
    /// A listener without a target that calls Function(sender, e).
    template <auto Function>
    static EventListener Of() {
        return EventListener(nullptr, &CallFunction<Function>, {reinterpret_cast<std::uintptr_t>(Function)});
    }

    /// The placeholder of a slot removed during an emission: calling it does nothing.
    static EventListener Removed() {
        return EventListener(nullptr, &Ignore, {reinterpret_cast<std::uintptr_t>(&Ignore)});
    }

    /// Calls the handler with sender and its own copy of e.
    void operator()(Engine::Object* sender, const TEvent& e) const { _stub(_target, sender, e); }
    /// Whether it holds a handler (neither empty nor Removed()).
    explicit operator bool() const { return _stub != nullptr && _stub != &Ignore; }
    /// Equal when both call the same function on the same object (after virtual dispatch).
    bool operator==(const EventListener& other) const { return _called == other._called; }
    /// The target object, or nullptr for a free function.
    void* Target() const { return _target; }

private:
    EventListener(void* target, Stub stub, ListenerDetail::CalledMethod called)
        : _target(target), _stub(stub), _called(called) {}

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
    ListenerDetail::CalledMethod _called;
};

}  // namespace Brisklet::Tavoro::Common::EventBus
