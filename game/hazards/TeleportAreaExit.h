#pragma once
// The exit side of a teleport pair: touching it sends the player to the paired entry.
//
//   teleport->targetTeleport = pairedObject;
#include "game/hazards/TeleportArea.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class TeleportAreaExit final : public TeleportArea {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::GameObject> targetTeleport;  ///< the paired entry

protected:
    /// The paired entry's scene object.
    Engine::GameObject* Target() const override { return targetTeleport.get(); }
};

}  // namespace Brisklet::Game
