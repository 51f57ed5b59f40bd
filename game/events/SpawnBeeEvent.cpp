/*
 * Registers the two references a spawn carries, the bee and its target's transform, in declaration
 * order.
 */
#include "game/events/SpawnBeeEvent.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Game {

void SpawnBeeEvent::RegisterType(Engine::TypeRegistry& registry) {
    using E = SpawnBeeEvent;
    registry.Record<E>("SpawnBeeEvent").Field("Bee", &E::Bee).Field("Player", &E::Player);
}

}  // namespace Brisklet::Game
