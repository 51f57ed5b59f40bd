#pragma once
// Registers the hazard, food, teleport and health bar components with the content type registry.
//
//   Brisklet::Game::RegisterHazardTypes(Engine::TypeRegistry::Global());
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

/// Registers Food, Cake, Stair, TeleportAreaEntry, TeleportAreaExit, HealthBarController.
void RegisterHazardTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Game
