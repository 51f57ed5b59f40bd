#pragma once
// The bus listeners of one owner, one per handler, added and removed together: the one way a
// component listens. Each handler's record type (its second parameter) picks its bus.
//
//   class Player : public Engine::Behaviour {
//       void OnEnable() override { _subscriptions.Enable(); }
//       void OnDisable() override { _subscriptions.Disable(); }
//       void OnFull(Engine::Object* sender, const FullEvent& e);
//       void OnDieState(Engine::Object* sender, const DieStateEvent& e);
//       Bus::Subscriptions<&Player::OnFull, &Player::OnDieState> _subscriptions{this};
//   };
//
// Enable adds the listeners in the order listed and Disable removes them in that same order,
// through EventBus::AddListener and RemoveListener, so the bus's rules hold unchanged (latest
// added runs first; a removal during an emission leaves the rest of it undisturbed). Enabling
// while enabled, or disabling while disabled, does nothing: an owner never hears an event twice.
// Free functions (static methods) work too; their set has no owner.
#include <type_traits>

#include "framework/events/EventBus.h"

namespace Brisklet::Tavoro::Common::EventBus {

namespace SubscriptionDetail {
template <class H>
struct Handler;
template <class C, class E>
struct Handler<void (C::*)(Engine::Object*, E)> {
    using Event = std::remove_cvref_t<E>;
    using Owner = C;
};
template <class C, class E>
struct Handler<void (C::*)(Engine::Object*, E) const> {
    using Event = std::remove_cvref_t<E>;
    using Owner = C;
};
template <class E>
struct Handler<void (*)(Engine::Object*, E)> {
    using Event = std::remove_cvref_t<E>;
    using Owner = void;
};

template <auto H>
inline constexpr bool IsFree = std::is_void_v<typename Handler<decltype(H)>::Owner>;

template <auto First, auto...>
struct FirstOwner {
    using type = typename Handler<decltype(First)>::Owner;
};
}  // namespace SubscriptionDetail

template <auto... Handlers>
class Subscriptions {
    static_assert(sizeof...(Handlers) > 0, "a subscription set needs at least one handler");
    using Owner = typename SubscriptionDetail::FirstOwner<Handlers...>::type;
    static_assert((SubscriptionDetail::IsFree<Handlers> && ...) ||
                      (!SubscriptionDetail::IsFree<Handlers> && ...),
                  "methods and free functions go in separate sets");

public:
    /// A set of free-function handlers.
    Subscriptions() requires std::is_void_v<Owner>
    = default;
    /// A set that calls the handler methods on owner (which outlives every Enable).
    explicit Subscriptions(Owner* owner) requires(!std::is_void_v<Owner>) : _owner(owner) {}
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    /// Adds one listener per handler, in the order listed; does nothing while enabled.
    void Enable() {
        if (_enabled) return;
        (EventBus<EventOf<Handlers>>::AddListener(ListenerOf<Handlers>()), ...);
        _enabled = true;
    }
    /// Removes those listeners, in the same order; does nothing while disabled.
    void Disable() {
        if (!_enabled) return;
        (EventBus<EventOf<Handlers>>::RemoveListener(ListenerOf<Handlers>()), ...);
        _enabled = false;
    }
    /// Whether the listeners are added.
    bool IsEnabled() const { return _enabled; }

private:
    template <auto H>
    using EventOf = typename SubscriptionDetail::Handler<decltype(H)>::Event;

    template <auto H>
    EventListener<EventOf<H>> ListenerOf() const {
        if constexpr (std::is_void_v<Owner>) {
            return EventListener<EventOf<H>>::template Of<H>();
        } else {
            return EventListener<EventOf<H>>::template Of<H>(_owner);
        }
    }

    Owner* _owner = nullptr;
    bool _enabled = false;
};

}  // namespace Brisklet::Tavoro::Common::EventBus
