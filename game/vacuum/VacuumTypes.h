#pragma once
// Registers the vacuum and honey components with the content type registry.
//
//   Brisklet::Game::RegisterVacuumTypes(Engine::TypeRegistry::Global());
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

/// Registers ParticleKiller, HoneyBackPackController, Emitter, PourOnLevelStart.
void RegisterVacuumTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Game
