#pragma once
// Registers the bee and spawner components with the content type registry.
//
//   Brisklet::Game::RegisterBeeTypes(Engine::TypeRegistry::Global());
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

/// Registers Bee, BeeSpawnManager.
void RegisterBeeTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Game
