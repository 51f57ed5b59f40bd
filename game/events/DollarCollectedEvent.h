#pragma once
// Emitted when a dollar reaches the money marker.
#include <tuple>

#include "framework/utility/ObjectSummary.h"

namespace Brisklet::Game {

struct DollarCollectedEvent {
    /// The members in declaration order.
    explicit DollarCollectedEvent(int dollarPrice) : DollarPrice(dollarPrice) {}

    int DollarPrice;  ///< the value of the collected dollar

    /// Members printed by the bus's argument log.
    static constexpr auto SummaryMembers() {
        namespace Summary = Tavoro::Common::Utility::Summary;
        return std::tuple(Summary::Field("DollarPrice", &DollarCollectedEvent::DollarPrice));
    }
};

}  // namespace Brisklet::Game
