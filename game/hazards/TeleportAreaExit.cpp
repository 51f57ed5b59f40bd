/*
 * Registers the exit teleport with its one designer field, the entry that Target() hands to the
 * shared teleport code.
 */
#include "game/hazards/TeleportAreaExit.h"
#include "engine/content/TypeRegistry.h"

namespace Brisklet::Game {

void TeleportAreaExit::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<TeleportAreaExit>("TeleportAreaExit")
        .Field("targetTeleport", &TeleportAreaExit::targetTeleport);
}

}  // namespace Brisklet::Game
