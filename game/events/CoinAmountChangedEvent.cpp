/*
 * Stores the new balance, which listeners can read through the getter.
 */
#include "game/events/CoinAmountChangedEvent.h"

namespace Brisklet::Game {

CoinAmountChangedEvent::CoinAmountChangedEvent(int coinAmountAfterChange)
    : _coinAmountAfterChange(coinAmountAfterChange) {}

}  // namespace Brisklet::Game
