#pragma once
// Adds or removes one bus listener built from a component and its handler, so that OnEnable and
// OnDisable walk one list in one order and the removal finds an equal listener.
//
//   void Player::Listen(bool add) {
//       ListenerSwitch::Toggle<FullEvent, &Player::OnFull>(this, add);
//   }
#include "framework/events/EventBus.h"

namespace Brisklet::Game {

class ListenerSwitch {
public:
    /// Adds (add true) or removes the listener of TEvent that calls target->Handler (any class).
    template <class TEvent, auto Handler, class C>
    static void Toggle(C* target, bool add) {
        namespace Bus = Tavoro::Common::EventBus;
        const auto listener = Bus::EventListener<TEvent>::template Of<Handler>(target);
        if (add) {
            Bus::EventBus<TEvent>::AddListener(listener);
        } else {
            Bus::EventBus<TEvent>::RemoveListener(listener);
        }
    }
};

}  // namespace Brisklet::Game
