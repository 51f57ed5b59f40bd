#pragma once
// Marks a staircase that the player can touch; touching it does nothing (the safe zone on
// the stairs comes from the player's navigation-area sampling).
#include "engine/core/Behaviour.h"
#include "game/interaction/IPlayerInteractable.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class Stair final : public Engine::Behaviour, public IPlayerInteractable {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    /// Does nothing.
    void GetTrigger(int totalFoodPrice, Engine::Transform* moneyAnimationTransform, Engine::Transform* player,
                    Engine::GameObject* collObject) override;
    /// Does nothing.
    void ExitTrigger() override;
};

}  // namespace Brisklet::Game
