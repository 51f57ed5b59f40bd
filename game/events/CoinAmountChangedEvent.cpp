/*
 * Stores the balance once at construction and registers it through its getter, as a Property,
 * because the int itself is private and has no setter.
 */
#include "game/events/CoinAmountChangedEvent.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Game {

CoinAmountChangedEvent::CoinAmountChangedEvent(int coinAmountAfterChange)
    : _coinAmountAfterChange(coinAmountAfterChange) {}

void CoinAmountChangedEvent::RegisterType(Engine::TypeRegistry& registry) {
    using E = CoinAmountChangedEvent;
    registry.Record<E>("CoinAmountChangedEvent").Property("CoinAmountAfterChange", &E::CoinAmountAfterChange);
}

}  // namespace Brisklet::Game
