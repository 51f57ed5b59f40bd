#pragma once
// One dollar pickup. When the player touches it (or the sell area hands it over), it pays dollarPrice
// coins (DollarCollectedEvent) once, stops taking part in physics, flies into the player's money marker
// over 1 s, is destroyed and pulses the coin icon (UIAnimationEvent).
#include "engine/core/Behaviour.h"
#include "game/interaction/IMoneyInteactable.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class Dollar : public Engine::Behaviour, public IMoneyInteactable {
public:
    int dollarPrice = 0;  ///< coins paid when this dollar is collected (designer-set on the template)

    /// Pays the price, re-parents under moneyAnimationTransform keeping the world position and flies to it;
    /// nothing on a dollar already collected.
    void GetCollisionMoney(Engine::Transform* moneyAnimationTransform) override;

    /// Registers the component and dollarPrice with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool _collected = false;
};

}  // namespace Brisklet::Game
