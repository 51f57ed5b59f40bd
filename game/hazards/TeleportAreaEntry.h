#pragma once
// The entry side of a teleport pair: touching it sends the player to the paired exit.
//
//   teleport->targetTeleportExit = pairedObject;
#include "game/hazards/TeleportArea.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class TeleportAreaEntry final : public TeleportArea {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::GameObject> targetTeleportExit;  ///< the paired exit

protected:
    /// The paired exit's scene object.
    Engine::GameObject* Target() const override { return targetTeleportExit.get(); }
};

}  // namespace Brisklet::Game
