#pragma once
// Emitted when the speed upgrade is bought.
#include <tuple>

#include "framework/utility/ObjectSummary.h"

namespace Brisklet::Game {

struct ChangedSpeedEvent {
    /// The members in declaration order.
    explicit ChangedSpeedEvent(int speedButtonPrice) : SpeedButtonPrice(speedButtonPrice) {}

    int SpeedButtonPrice;  ///< the price paid

    /// Members printed by the bus's argument log.
    static constexpr auto SummaryMembers() {
        namespace Summary = Tavoro::Common::Utility::Summary;
        return std::tuple(Summary::Field("SpeedButtonPrice", &ChangedSpeedEvent::SpeedButtonPrice));
    }
};

}  // namespace Brisklet::Game
