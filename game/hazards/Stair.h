#pragma once
// Marks a staircase that the player can touch; touching it does nothing (the safe zone on
// the stairs comes from the player's navigation-area sampling).
#include "engine/core/Behaviour.h"
#include "game/interaction/IPlayerInteractable.h"

namespace Brisklet::Game {

class Stair final : public Engine::Behaviour, public IPlayerInteractable {
public:
    /// Does nothing.
    void GetTrigger(int totalFoodPrice, Engine::Transform* moneyAnimationTransform, Engine::Transform* player,
                    Engine::GameObject* collObject) override;
    /// Does nothing.
    void ExitTrigger() override;
};

}  // namespace Brisklet::Game
