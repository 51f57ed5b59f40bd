/*
 * Registers the three values of an eaten food in declaration order; FoodSize is the one float
 * between two ints.
 */
#include "game/events/EatenFoodEvent.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Game {

void EatenFoodEvent::RegisterType(Engine::TypeRegistry& registry) {
    using E = EatenFoodEvent;
    registry.Record<E>("EatenFoodEvent")
        .Field("Price", &E::Price)
        .Field("FoodSize", &E::FoodSize)
        .Field("Capacity", &E::Capacity);
}

}  // namespace Brisklet::Game
