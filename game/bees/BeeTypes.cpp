/*
 * Passes one registry to both components, each of which describes its own fields.
 */
#include "game/bees/BeeTypes.h"

#include "game/bees/Bee.h"
#include "game/bees/BeeSpawnManager.h"

namespace Brisklet::Game {

void RegisterBeeTypes(Engine::TypeRegistry& registry) {
    Bee::RegisterType(registry);
    BeeSpawnManager::RegisterType(registry);
}

}  // namespace Brisklet::Game
