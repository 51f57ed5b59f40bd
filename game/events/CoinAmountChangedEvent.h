#pragma once
// Emitted by the coin manager whenever the coin balance changes.
#include <tuple>

#include "framework/utility/ObjectSummary.h"

namespace Brisklet::Game {

class CoinAmountChangedEvent {
public:
    /// The balance after the change.
    explicit CoinAmountChangedEvent(int coinAmountAfterChange);

    /// The coin balance after the change.
    int CoinAmountAfterChange() const { return _coinAmountAfterChange; }

    /// Members printed by the bus's argument log.
    static constexpr auto SummaryMembers() {
        return std::tuple(Tavoro::Common::Utility::Summary::Property(
            "CoinAmountAfterChange", &CoinAmountChangedEvent::CoinAmountAfterChange));
    }

private:
    int _coinAmountAfterChange;
};

}  // namespace Brisklet::Game
