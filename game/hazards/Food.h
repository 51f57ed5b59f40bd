#pragma once
// A piece of food the player eats when it is big enough and has room: eating announces
// EatenFoodEvent, hands the piece to the player's food point and flies it in (a jump and a
// shrink over 1 s, then the piece is destroyed). A player who is already full opens the sell
// panel instead (SellCanvasOpenedEvent).
#include "engine/core/Behaviour.h"
#include "game/interaction/IFoodInteractable.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class Food final : public Engine::Behaviour, public IFoodInteractable {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    int price = 10;     ///< the food's value, carried in EatenFoodEvent
    float size = 1.0f;  ///< the player must be at least this big to eat it
    int capacity = 1;   ///< how much of the player's capacity the food fills

    /// Eats the food if it is still edible, size <= playerFoodMaxAmount and both collectedFood and capacity
    /// are below playerCapacityMaxAmount; then opens the sell panel if collectedFood had reached the
    /// capacity.
    void GetFoodTrigger(Engine::Transform* playerFoodTransform, float playerFoodMaxAmount,
                        int playerCapacityMaxAmount, int collectedFood, int totalFoodPrice) override;
    /// Jumps the food to its parent's centre while scaling it to zero over 1 s, then destroys it.
    void PlayFoodAnimation();

private:
    bool _isTrigger = true;  // the food can still be eaten
};

}  // namespace Brisklet::Game
