#pragma once
// Emitted when the capacity upgrade is bought.
#include <tuple>

#include "framework/utility/ObjectSummary.h"

namespace Brisklet::Game {

struct ChangedCapacityEvent {
    /// The members in declaration order.
    explicit ChangedCapacityEvent(int capacityButtonPrice) : CapacityButtonPrice(capacityButtonPrice) {}

    int CapacityButtonPrice;  ///< the price paid

    /// Members printed by the bus's argument log.
    static constexpr auto SummaryMembers() {
        namespace Summary = Tavoro::Common::Utility::Summary;
        return std::tuple(Summary::Field("CapacityButtonPrice", &ChangedCapacityEvent::CapacityButtonPrice));
    }
};

}  // namespace Brisklet::Game
