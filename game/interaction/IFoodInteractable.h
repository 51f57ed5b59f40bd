#pragma once
// What the player character calls on food whose collider enters its trigger.
//
//   food->GetFoodTrigger(playerFoodTransform, playerFoodMaxAmount, capacity, collectedFood, totalFoodPrice);
namespace Engine {
class Transform;
}

namespace Brisklet::Game {

class IFoodInteractable {
public:
    virtual ~IFoodInteractable() = default;
    /// The player touched the food: its food point, its largest edible size, its capacity, its eaten amount
    /// and its load value.
    virtual void GetFoodTrigger(Engine::Transform* playerFoodTransform, float playerFoodMaxAmount,
                                int playerCapacityMaxAmount, int collectedFood, int totalFoodPrice) = 0;
};

}  // namespace Brisklet::Game
