/*
 * Registers the entry teleport with its one designer field, the exit that Target() hands to the
 * shared teleport code.
 */
#include "game/hazards/TeleportAreaEntry.h"
#include "engine/content/TypeRegistry.h"

namespace Brisklet::Game {

void TeleportAreaEntry::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<TeleportAreaEntry>("TeleportAreaEntry")
        .Field("targetTeleportExit", &TeleportAreaEntry::targetTeleportExit);
}

}  // namespace Brisklet::Game
