/*
 * Forwards the registry to the one world component's own registration.
 */
#include "game/world/WorldTypes.h"

#include "game/world/LevelTheme.h"

namespace Brisklet::Game {

void RegisterWorldTypes(Engine::TypeRegistry& registry) {
    LevelTheme::RegisterType(registry);
}

}  // namespace Brisklet::Game
