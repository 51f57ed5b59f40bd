#pragma once
// Keeps the money marker beside the player: 2.7 to its +x, at the player's z, at its own height.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class FollowMoneyTransform final : public Engine::Behaviour {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::GameObject> player;  ///< the object to follow

protected:
    /// Own world position = (player x + 2.7, own y, player z).
    void Update() override;
};

}  // namespace Brisklet::Game
