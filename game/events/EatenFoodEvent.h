#pragma once
// Sent by Food when the player eats it. Heard by Player and GameAudioListener.

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

struct EatenFoodEvent {
    /// The members in declaration order.
    EatenFoodEvent(int price, float foodSize, int capacity)
        : Price(price), FoodSize(foodSize), Capacity(capacity) {}

    int Price;       ///< the food's price
    float FoodSize;  ///< its size
    int Capacity;    ///< its capacity

    /// Describes the record's members to the type registry (the bus's argument log prints them).
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Brisklet::Game
