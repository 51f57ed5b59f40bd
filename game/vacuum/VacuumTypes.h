#pragma once
// Registers the honey vacuum's components (ParticleKiller, HoneyBackPackController, Emitter) with
// their designer fields, so that level templates can place them.
//
//   Brisklet::Game::RegisterVacuumTypes(Engine::TypeRegistry::Global());
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

/// Registers every component of the vacuum library.
void RegisterVacuumTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Game
