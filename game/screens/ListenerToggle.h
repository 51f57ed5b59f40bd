#pragma once
// Adds or removes one bus listener built from a component and its handler, so that a component's
// OnEnable and OnDisable walk the same list in the same order and the removal finds an equal listener.
//
//   void CoinText::Listen(bool add) {
//       ListenerToggle::Toggle<CoinAmountChangedEvent, &CoinText::OnCoinAmountChanged>(this, add);
//   }
//   void CoinText::OnEnable() { Listen(true); }
//   void CoinText::OnDisable() { Listen(false); }
#include "framework/events/EventBus.h"

namespace Brisklet::Game {

class ListenerToggle {
public:
    /// Adds (add true) or removes the listener of TEvent that calls target->Handler.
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
