/*
 * Registers the staircase component and gives both touch callbacks empty bodies, since the
 * interface declares them pure virtual.
 */
#include "game/hazards/Stair.h"
#include "engine/content/TypeRegistry.h"

namespace Brisklet::Game {

void Stair::GetTrigger(int, Engine::Transform*, Engine::Transform*, Engine::GameObject*) {}

void Stair::ExitTrigger() {}

void Stair::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<Stair>("Stair");
}

}  // namespace Brisklet::Game
