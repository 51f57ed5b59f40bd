#pragma once
// Copies the player object's world position and rotation every frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class FollowPlayer final : public Engine::Behaviour {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::GameObject> player;  ///< the object to follow

protected:
    /// Own world position and rotation = the player's.
    void Update() override;
};

}  // namespace Brisklet::Game
