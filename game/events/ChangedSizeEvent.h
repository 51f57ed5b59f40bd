#pragma once
// Emitted when the size upgrade is bought.
#include <tuple>

#include "framework/utility/ObjectSummary.h"

namespace Brisklet::Game {

struct ChangedSizeEvent {
    /// The members in declaration order.
    explicit ChangedSizeEvent(int sizeButtonPrice) : SizeButtonPrice(sizeButtonPrice) {}

    int SizeButtonPrice;  ///< the price paid

    /// Members printed by the bus's argument log.
    static constexpr auto SummaryMembers() {
        namespace Summary = Tavoro::Common::Utility::Summary;
        return std::tuple(Summary::Field("SizeButtonPrice", &ChangedSizeEvent::SizeButtonPrice));
    }
};

}  // namespace Brisklet::Game
