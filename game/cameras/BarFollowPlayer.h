#pragma once
// Keeps a world-space marker (the health bar) on the player object's position; its rotation stays.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class BarFollowPlayer final : public Engine::Behaviour {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::GameObject> player;  ///< the object to follow

protected:
    /// Own world position = the player's.
    void Update() override;
};

}  // namespace Brisklet::Game
