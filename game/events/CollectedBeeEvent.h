#pragma once
// Emitted when a vacuumed bee is removed.
#include <tuple>

#include "framework/utility/ObjectSummary.h"

namespace Brisklet::Game {

struct CollectedBeeEvent {
    /// The members in declaration order.
    explicit CollectedBeeEvent(int collectedBeeAmount) : CollectedBeeAmount(collectedBeeAmount) {}

    int CollectedBeeAmount;  ///< the vacuum's total collected amount at that moment

    /// Members printed by the bus's argument log.
    static constexpr auto SummaryMembers() {
        namespace Summary = Tavoro::Common::Utility::Summary;
        return std::tuple(Summary::Field("CollectedBeeAmount", &CollectedBeeEvent::CollectedBeeAmount));
    }
};

}  // namespace Brisklet::Game
