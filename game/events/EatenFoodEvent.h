#pragma once
// Emitted when the player eats food.
#include <tuple>

#include "framework/utility/ObjectSummary.h"

namespace Brisklet::Game {

struct EatenFoodEvent {
    /// The members in declaration order.
    EatenFoodEvent(int price, float foodSize, int capacity)
        : Price(price), FoodSize(foodSize), Capacity(capacity) {}

    int Price;       ///< the food's price
    float FoodSize;  ///< its size
    int Capacity;    ///< its capacity

    /// Members printed by the bus's argument log.
    static constexpr auto SummaryMembers() {
        namespace Summary = Tavoro::Common::Utility::Summary;
        return std::tuple(Summary::Field("Price", &EatenFoodEvent::Price),
                          Summary::Field("FoodSize", &EatenFoodEvent::FoodSize),
                          Summary::Field("Capacity", &EatenFoodEvent::Capacity));
    }
};

}  // namespace Brisklet::Game
