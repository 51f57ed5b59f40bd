#pragma once
// Emitted as the vacuum collects honey.
#include <tuple>

#include "framework/utility/ObjectSummary.h"

namespace Brisklet::Game {

struct CollectedHoneyEvent {
    /// The members in declaration order.
    CollectedHoneyEvent(int honeyMaxCapacity, int collectedHoneyAmount)
        : HoneyMaxCapacity(honeyMaxCapacity), CollectedHoneyAmount(collectedHoneyAmount) {}

    int HoneyMaxCapacity;      ///< the vacuum's honey capacity
    int CollectedHoneyAmount;  ///< the amount collected so far

    /// Members printed by the bus's argument log.
    static constexpr auto SummaryMembers() {
        namespace Summary = Tavoro::Common::Utility::Summary;
        return std::tuple(Summary::Field("HoneyMaxCapacity", &CollectedHoneyEvent::HoneyMaxCapacity),
                          Summary::Field("CollectedHoneyAmount", &CollectedHoneyEvent::CollectedHoneyAmount));
    }
};

}  // namespace Brisklet::Game
