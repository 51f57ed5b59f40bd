#pragma once
// The exit side of a teleport pair: touching it sends the player to the paired entry.
//
//   teleport->targetTeleport = pairedObject;
#include "game/hazards/TeleportArea.h"

namespace Brisklet::Game {

class TeleportAreaExit final : public TeleportArea {
public:
    Engine::Ref<Engine::GameObject> targetTeleport;  ///< the paired entry

protected:
    /// The paired entry's scene object.
    Engine::GameObject* Target() const override { return targetTeleport.get(); }
};

}  // namespace Brisklet::Game
